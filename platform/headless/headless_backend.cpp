/*
 * Implements a backend with no display. Input comes only from a queue filled by push or by the
 * onIdle hook, and time is a counter that moves only through advance or a jump to the deadline
 * waitEvent was given. Windows, sounds, shell and program requests, message boxes and settings are
 * kept in memory for tests to read back. The file system is touched only to load pictures not
 * served from memory and to check shellOpen paths.
 */
#include "platform/headless_backend.h"

#include <stdexcept>

#include "platform/paths.h"
#include "platform/picture_io.h"

namespace plat {

AlphaMask BoxTextRenderer::render(const std::string& utf8, int pixelSize) {
  // The mask has only the size the text would take; every coverage byte stays zero.
  AlphaMask m;
  m.w = textWidth(utf8, pixelSize);
  m.h = lineHeight(pixelSize);
  m.a.assign(static_cast<std::size_t>(m.w) * m.h, 0);
  return m;
}

int BoxTextRenderer::textWidth(const std::string& utf8, int pixelSize) {
  // Wide characters take a full em, ASCII half of one.
  int w = 0;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto c = static_cast<unsigned char>(utf8[i]);
    // The lead byte gives the sequence length: below 0x80 one byte, below 0xE0 two, below 0xF0
    // three, else four. At size 16, "Aé" gives 8 for 'A' plus 16 for the two-byte 'é', so 24.
    const std::size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    w += n == 1 ? pixelSize / 2 : pixelSize;
    i += n;
  }
  return w;
}

// A quarter of the size is added as line spacing, so size 16 gives 20.
int BoxTextRenderer::lineHeight(int pixelSize) { return pixelSize + pixelSize / 4; }

HeadlessBackend::HeadlessBackend() = default;

void HeadlessBackend::push(InputEvent ev) { queue_.push_back(std::move(ev)); }

std::optional<InputEvent> HeadlessBackend::waitEvent(std::optional<std::uint64_t> deadlineMs) {
  for (;;) {
    // Queued input is delivered before the deadline is checked, so input pushed at an overdue
    // moment still arrives.
    if (!queue_.empty()) {
      InputEvent ev = std::move(queue_.front());
      queue_.pop_front();
      return ev;
    }
    if (deadlineMs && *deadlineMs <= now_) return std::nullopt;
    // A true return means the hook queued input or moved the clock, so the loop looks again before
    // any jump.
    if (onIdle && onIdle(*this, deadlineMs)) continue;
    if (deadlineMs) {
      // No one acted, so the clock jumps straight to the deadline; this is why waits cost no real
      // time.
      now_ = *deadlineMs;
      return std::nullopt;
    }
    throw std::runtime_error("the game waits for input, but no input and no timer is left");
  }
}

std::optional<InputEvent> HeadlessBackend::pollEvent() {
  if (queue_.empty()) return std::nullopt;
  InputEvent ev = std::move(queue_.front());
  queue_.pop_front();
  return ev;
}

int HeadlessBackend::openWindow(const std::string& caption, int w, int h) {
  // Ids start at 1 and only grow, so a closed window's id is not handed out again.
  const int id = nextId_++;
  WindowState& s = windows_[id];
  s.caption = caption;
  s.w = w;
  s.h = h;
  return id;
}

void HeadlessBackend::closeWindow(int id) { windows_.erase(id); }

void HeadlessBackend::setWindowCaption(int id, const std::string& caption) {
  windows_[id].caption = caption;
}

void HeadlessBackend::showWindow(int id, bool visible) { windows_[id].visible = visible; }

void HeadlessBackend::moveWindow(int id, int x, int y) {
  windows_[id].x = x;
  windows_[id].y = y;
}

void HeadlessBackend::present(int id, const Surface& frame) { windows_[id].frame = &frame; }

void HeadlessBackend::setTextInput(int id, bool on, Rect) { windows_[id].textInput = on; }

Surface HeadlessBackend::readPicture(const std::string& path) {
  // A path registered in pictures() must match exactly; otherwise the PictureError from
  // loadPictureFile propagates.
  auto it = pictures_.find(path);
  if (it != pictures_.end()) return it->second;
  return loadPictureFile(path);
}

bool HeadlessBackend::shellOpen(const std::string& path) {
  shell_.push_back(path);
  // Every request is recorded, even failing ones; anything containing "://" counts as an opened
  // URL, and other paths succeed only when the file exists.
  return path.find("://") != std::string::npos || fileExists(path);
}

bool HeadlessBackend::startProgram(const std::string& path) {
  programs_.push_back(path);
  return true;
}

void HeadlessBackend::messageBox(const std::string& title, const std::string& text, MsgIcon icon) {
  boxes_.push_back({title, text, icon});
}

void HeadlessBackend::writeSetting(const std::string& app, const std::string& section,
                                   const std::string& key, const std::string& value) {
  // The three parts become one flat key, e.g. "game/Window/x".
  settings_[app + "/" + section + "/" + key] = value;
}

std::optional<std::string> HeadlessBackend::readSetting(const std::string& app,
                                                        const std::string& section,
                                                        const std::string& key) {
  auto it = settings_.find(app + "/" + section + "/" + key);
  if (it == settings_.end()) return std::nullopt;
  return it->second;
}

}  // namespace plat
