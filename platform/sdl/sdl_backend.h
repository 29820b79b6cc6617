#pragma once
// The real backend: SDL windows scaled by whole factors, SDL_ttf text with a
// Japanese font from fontconfig, SDL_image pictures, one SDL_mixer voice, the
// desktop's shell, and an INI settings file. Input can be recorded to and
// replayed from a timed event log (MORAK_RECORD, MORAK_REPLAY).
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/input_log.h"
#include "platform/screenshot.h"

union SDL_Event;

namespace plat {

class SdlSession;
class SdlWindows;
class SdlTextRenderer;
class SdlSound;

class SdlBackend : public Backend {
 public:
  // `app` names the settings file, which also keeps the display preferences
  // (section "display": "scale", "font"). Throws std::runtime_error when
  // there is no display, no Japanese font, or the replay log is unreadable.
  explicit SdlBackend(const std::string& app);
  ~SdlBackend() override;
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;

  std::uint64_t nowMs() override;
  std::optional<InputEvent> waitEvent(std::optional<std::uint64_t> deadlineMs) override;
  std::optional<InputEvent> pollEvent() override;

  int openWindow(const std::string& caption, int w, int h) override;
  void closeWindow(int id) override;
  void setWindowCaption(int id, const std::string& caption) override;
  void showWindow(int id, bool visible) override;
  void moveWindow(int id, int x, int y) override;
  void present(int id, const Surface& frame) override;
  Rect screenBounds() override;
  std::optional<Rect> windowBounds(int id) override;
  void setTextInput(int id, bool on, Rect area) override;

  TextRenderer& text() override;
  Surface readPicture(const std::string& path) override;
  void playSound(const std::string& path) override;
  // Opens the sound device if it is not open yet.
  void openSound();
  bool shellOpen(const std::string& path) override;
  bool startProgram(const std::string& path) override;
  void messageBox(const std::string& title, const std::string& text, MsgIcon icon) override;
  void writeSetting(const std::string& app, const std::string& section, const std::string& key,
                    const std::string& value) override;
  std::optional<std::string> readSetting(const std::string& app, const std::string& section,
                                         const std::string& key) override;

 private:
  // Turns one SDL event into game input; comfort keys and repaints are
  // handled here and give nothing.
  std::optional<InputEvent> translate(const SDL_Event& e);
  std::optional<InputEvent> handleKey(const SDL_Event& e, int window);
  // Says on standard error and over the window where a screenshot went.
  void reportScreenshot(int window, const SavedScreenshot& shot);
  // Device input until `until` (nothing once it has passed).
  std::optional<InputEvent> nextDeviceEvent(std::optional<std::uint64_t> until);
  // While replaying, device input other than closing is dropped.
  bool acceptDeviceEvent(const InputEvent& ev) const;
  std::optional<InputEvent> dueReplayEvent();
  InputEvent deliver(InputEvent ev);

  std::string app_;
  std::unique_ptr<SdlSession> session_;
  std::unique_ptr<SdlTextRenderer> text_;
  std::unique_ptr<SdlSound> sound_;
  std::unique_ptr<SdlWindows> windows_;
  std::uint64_t startMs_ = 0;

  std::FILE* record_ = nullptr;
  bool replaying_ = false;
  std::vector<TimedEvent> replay_;
  std::size_t replayNext_ = 0;
  bool replayQuitSent_ = false;
};

// A message box that needs no backend (errors at start-up, before or without
// one); prints to stderr when no display can show it.
void showMessageBox(const std::string& title, const std::string& text, MsgIcon icon);

}  // namespace plat
