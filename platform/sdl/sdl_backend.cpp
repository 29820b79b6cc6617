/*
 * Implements the game's Backend on SDL by passing window calls to SdlWindows, text to
 * SdlTextRenderer and sound to an SdlSound opened on first use. The constructor starts SdlSession
 * first, then builds the text renderer and the windows from the font and scale kept in the
 * settings file. Environment variables switch on replaying or recording an input log. Settings are
 * read and written through an IniFile, and failures only go to standard error.
 */
#include "sdl_backend.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <iostream>
#include <stdexcept>

#include "platform/child_process.h"
#include "platform/ini_file.h"
#include "platform/picture_io.h"
#include "platform/text_file.h"
#include "sdl_picture.h"
#include "sdl_sound.h"
#include "sdl_text.h"
#include "sdl_windows.h"

namespace plat {

// SDL itself: started first and shut down last, also when the backend's
// construction fails half-way.
class SdlSession {
 public:
  SdlSession() {
    // The engine decides when the program ends; closing the last window is
    // just a close request like any other.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    // A first click on a window that is not yet focused still counts.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // A failure here is the "no display" runtime_error the header promises; the backend is then
    // never built.
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
      throw std::runtime_error(std::string("cannot open the display: ") + SDL_GetError());
    }
    // Text input is turned on only while a text box has the focus, so typing
    // elsewhere never opens an input method.
    SDL_StopTextInput();
  }
  // Runs after text, sound and windows are gone, because session_ is declared before them and so
  // is destroyed after them.
  ~SdlSession() {
    IMG_Quit();
    SDL_Quit();
  }
  SdlSession(const SdlSession&) = delete;
  SdlSession& operator=(const SdlSession&) = delete;
};

namespace {

// Only a factor the player chose is ever stored; without one the windows
// pick what fits the desktop they open on.
std::optional<int> rememberedScale(const std::optional<std::string>& s) {
  // Only one digit from 1 to 3 counts: "2" gives 2, while "0", "4", "12" or an empty value give
  // nothing.
  if (s && s->size() == 1 && (*s)[0] >= '1' && (*s)[0] <= '3') return (*s)[0] - '0';
  return std::nullopt;
}

}  // namespace

SdlBackend::SdlBackend(const std::string& app)
    : app_(app), session_(std::make_unique<SdlSession>()) {
  // Built before the windows, which are handed a reference to it.
  text_ = std::make_unique<SdlTextRenderer>(
      findJapaneseFont(readSetting(app_, "display", "font"), settingsPath(app_)));
  // The callback stores the factor the player picks under display/scale, which rememberedScale
  // reads back on the next start.
  windows_ = std::make_unique<SdlWindows>(
      *text_, rememberedScale(readSetting(app_, "display", "scale")),
      [this](int scale) { writeSetting(app_, "display", "scale", std::to_string(scale)); });

  // An unset or empty variable turns replay off; readFileBytes throws a DataError, a
  // runtime_error, when the log cannot be opened.
  if (const char* replay = std::getenv("MORAK_REPLAY"); replay && *replay) {
    replay_ = parseInputLog(replay, readFileBytes(replay));
    replaying_ = true;
  }
  if (const char* record = std::getenv("MORAK_RECORD"); record && *record) {
    // Mode "w" empties any earlier log at this path.
    record_ = std::fopen(record, "w");
    if (!record_) throw std::runtime_error(std::string("cannot write the input log ") + record);
  }
  startMs_ = nowMs();
}

// The recording file is closed first, then windows, sound and text are released in that order, all
// while SDL is still running.
SdlBackend::~SdlBackend() {
  if (record_) std::fclose(record_);
  windows_.reset();
  sound_.reset();
  text_.reset();
}

int SdlBackend::openWindow(const std::string& caption, int w, int h) {
  return windows_->open(caption, w, h);
}

void SdlBackend::closeWindow(int id) { windows_->close(id); }

void SdlBackend::setWindowCaption(int id, const std::string& caption) {
  windows_->setCaption(id, caption);
}

void SdlBackend::showWindow(int id, bool visible) { windows_->show(id, visible); }

void SdlBackend::moveWindow(int id, int x, int y) { windows_->move(id, x, y); }

void SdlBackend::present(int id, const Surface& frame) { windows_->present(id, frame); }

Rect SdlBackend::screenBounds() { return windows_->screenBounds(); }

std::optional<Rect> SdlBackend::windowBounds(int id) { return windows_->bounds(id); }

void SdlBackend::setTextInput(int id, bool on, Rect area) { windows_->setTextInput(id, on, area); }

TextRenderer& SdlBackend::text() { return *text_; }

Surface SdlBackend::readPicture(const std::string& path) {
  return decodeWindowPicture(path, readPictureBytes(path));
}

void SdlBackend::openSound() {
  // The device opens on the first sound or an explicit openSound call; later calls reuse it.
  if (!sound_) sound_ = std::make_unique<SdlSound>();
}

void SdlBackend::playSound(const std::string& path) {
  openSound();
  sound_->play(path);
}

bool SdlBackend::shellOpen(const std::string& path) {
  // An empty string means success; otherwise it holds the reason, which is printed.
  const std::string failure = openDocument(path);
  if (failure.empty()) return true;
  std::cerr << app_ << ": " << failure << "\n";
  return false;
}

bool SdlBackend::startProgram(const std::string& path) {
  const ChildOutcome child = startChild(path, {}, 0);
  // Any state other than NotStarted counts as success, even a child that has already ended.
  if (child.state != ChildOutcome::State::NotStarted) return true;
  std::cerr << app_ << ": cannot start " << path << ": " << child.error << "\n";
  return false;
}

void SdlBackend::messageBox(const std::string& title, const std::string& text, MsgIcon icon) {
  showMessageBox(title, text, icon);
}

void SdlBackend::writeSetting(const std::string& app, const std::string& section,
                              const std::string& key, const std::string& value) {
  // Settings are a comfort: failing to keep one is reported, never fatal.
  const std::string path = settingsPath(app);
  try {
    // A load or save error is reported but never thrown, so a lost setting cannot stop the game.
    IniFile ini = IniFile::load(path);
    ini.set(section, key, value);
    if (!ini.save(path)) std::cerr << app << ": cannot save the settings file " << path << "\n";
  } catch (const std::exception& e) {
    std::cerr << app << ": " << e.what() << "\n";
  }
}

std::optional<std::string> SdlBackend::readSetting(const std::string& app,
                                                   const std::string& section,
                                                   const std::string& key) {
  try {
    // On error nothing is returned, so callers fall back to their defaults, as rememberedScale
    // does.
    return IniFile::load(settingsPath(app)).get(section, key);
  } catch (const std::exception& e) {
    std::cerr << app << ": " << e.what() << "\n";
    return std::nullopt;
  }
}

void showMessageBox(const std::string& title, const std::string& text, MsgIcon icon) {
  Uint32 flags = icon == MsgIcon::Error     ? SDL_MESSAGEBOX_ERROR
                 : icon == MsgIcon::Warning ? SDL_MESSAGEBOX_WARNING
                                            : SDL_MESSAGEBOX_INFORMATION;
  // Before SDL video is up (errors at start-up) the box has no parent window.
  SDL_Window* parent = SDL_WasInit(SDL_INIT_VIDEO) ? SDL_GetKeyboardFocus() : nullptr;
  // When SDL cannot show the box, the message still reaches standard error.
  if (SDL_ShowSimpleMessageBox(flags, title.c_str(), text.c_str(), parent) != 0) {
    std::cerr << title << ": " << text << "\n";
  }
}

}  // namespace plat
