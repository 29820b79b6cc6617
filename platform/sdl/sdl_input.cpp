// The event pump of the real backend: SDL events become the game's input,
// the comfort keys are served on the way, and input is recorded or replayed.
#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>

#include "sdl_backend.h"
#include "sdl_windows.h"

namespace plat {

namespace {

// SDL key codes to the classic virtual-key numbers the game's rules use.
int virtualKey(SDL_Keycode k) {
  if (k >= SDLK_a && k <= SDLK_z) return 'A' + static_cast<int>(k - SDLK_a);
  if (k >= SDLK_0 && k <= SDLK_9) return '0' + static_cast<int>(k - SDLK_0);
  if (k >= SDLK_F1 && k <= SDLK_F12) return key::F1 + static_cast<int>(k - SDLK_F1);
  if (k >= SDLK_KP_1 && k <= SDLK_KP_9) return 97 + static_cast<int>(k - SDLK_KP_1);
  switch (k) {
    case SDLK_BACKSPACE:
      return key::Backspace;
    case SDLK_TAB:
      return key::Tab;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return key::Enter;
    case SDLK_ESCAPE:
      return key::Escape;
    case SDLK_SPACE:
      return key::Space;
    case SDLK_PAGEUP:
      return 33;
    case SDLK_PAGEDOWN:
      return 34;
    case SDLK_END:
      return 35;
    case SDLK_HOME:
      return 36;
    case SDLK_LEFT:
      return key::Left;
    case SDLK_UP:
      return key::Up;
    case SDLK_RIGHT:
      return key::Right;
    case SDLK_DOWN:
      return key::Down;
    case SDLK_INSERT:
      return 45;
    case SDLK_DELETE:
      return key::Delete;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
      return 16;
    case SDLK_LCTRL:
    case SDLK_RCTRL:
      return 17;
    case SDLK_LALT:
    case SDLK_RALT:
      return 18;
    case SDLK_KP_0:
      return 96;
    case SDLK_KP_MULTIPLY:
      return 106;
    case SDLK_KP_PLUS:
      return 107;
    case SDLK_KP_MINUS:
      return 109;
    case SDLK_KP_PERIOD:
      return 110;
    case SDLK_KP_DIVIDE:
      return 111;
    default:
      return 0;
  }
}

// SDL numbers the middle button 2 and the right one 3; the game the other
// way round.
int gameButton(Uint8 b) {
  switch (b) {
    case SDL_BUTTON_LEFT:
      return 1;
    case SDL_BUTTON_RIGHT:
      return 2;
    case SDL_BUTTON_MIDDLE:
      return 3;
    default:
      return 0;
  }
}

void setModifiers(InputEvent& ev, Uint16 mod) {
  ev.shift = mod & KMOD_SHIFT;
  ev.ctrl = mod & KMOD_CTRL;
  ev.alt = mod & KMOD_ALT;
}

// Long enough that a wait with a far deadline costs nothing, short enough to
// fit SDL's int milliseconds.
constexpr std::uint64_t kLongestWaitMs = 3'600'000;

// Long enough to read a path, short enough not to be in the way.
constexpr std::uint64_t kNoteMs = 3000;

// Paths in the home folder are shown from "~": the part that matters fits.
std::string shownPath(const std::string& path) {
  const char* home = std::getenv("HOME");
  const std::string h = home ? home : "";
  if (!h.empty() && path.rfind(h + "/", 0) == 0) return "~" + path.substr(h.size());
  return path;
}

}  // namespace

std::uint64_t SdlBackend::nowMs() { return SDL_GetTicks64(); }

std::optional<InputEvent> SdlBackend::waitEvent(std::optional<std::uint64_t> deadlineMs) {
  // The sound device takes a while to open; doing it once the first window
  // is up and the game waits keeps it out of the start-up time.
  openSound();
  for (;;) {
    std::optional<std::uint64_t> until = deadlineMs;
    if (replaying_) {
      if (auto ev = dueReplayEvent()) return deliver(std::move(*ev));
      if (replayNext_ < replay_.size()) {
        const std::uint64_t at = startMs_ + replay_[replayNext_].ms;
        if (!until || at < *until) until = at;
      }
    }
    if (auto ev = nextDeviceEvent(until)) {
      if (acceptDeviceEvent(*ev)) return deliver(std::move(*ev));
      continue;
    }
    if (deadlineMs && nowMs() >= *deadlineMs) {
      if (replaying_) {
        if (auto ev = dueReplayEvent()) return deliver(std::move(*ev));
      }
      return std::nullopt;
    }
  }
}

std::optional<InputEvent> SdlBackend::pollEvent() {
  windows_->expireNotes();
  if (replaying_) {
    if (auto ev = dueReplayEvent()) return deliver(std::move(*ev));
  }
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    auto ev = translate(e);
    if (ev && acceptDeviceEvent(*ev)) return deliver(std::move(*ev));
  }
  return std::nullopt;
}

std::optional<InputEvent> SdlBackend::nextDeviceEvent(std::optional<std::uint64_t> until) {
  for (;;) {
    // A note over a window goes when its time is up, whatever the game waits
    // for; a comfort key handled below may just have put one up.
    windows_->expireNotes();
    std::optional<std::uint64_t> wake = until;
    if (auto note = windows_->noteDeadline(); note && (!wake || *note < *wake)) wake = note;
    SDL_Event e;
    int got = 0;
    const std::uint64_t now = nowMs();
    if (!wake) {
      got = SDL_WaitEventTimeout(&e, static_cast<int>(kLongestWaitMs));
    } else if (now >= *wake) {
      got = SDL_PollEvent(&e);
    } else {
      got = SDL_WaitEventTimeout(&e, static_cast<int>(std::min(*wake - now, kLongestWaitMs)));
    }
    if (got) {
      if (auto ev = translate(e)) return ev;
    } else if (until && nowMs() >= *until) {
      return std::nullopt;
    }
  }
}

bool SdlBackend::acceptDeviceEvent(const InputEvent& ev) const {
  return !replaying_ || ev.type == EventType::CloseWindow || ev.type == EventType::Quit;
}

std::optional<InputEvent> SdlBackend::dueReplayEvent() {
  if (replayNext_ < replay_.size()) {
    if (startMs_ + replay_[replayNext_].ms > nowMs()) return std::nullopt;
    return replay_[replayNext_++].ev;
  }
  if (replayQuitSent_) return std::nullopt;
  replayQuitSent_ = true;
  InputEvent quit;
  quit.type = EventType::Quit;
  return quit;
}

InputEvent SdlBackend::deliver(InputEvent ev) {
  if (record_) {
    const std::string line = formatTimedEvent({nowMs() - startMs_, ev}) + "\n";
    std::fputs(line.c_str(), record_);
    // Flushed at once, so a session that ends in a crash still has its log.
    std::fflush(record_);
  }
  return ev;
}

std::optional<InputEvent> SdlBackend::translate(const SDL_Event& e) {
  InputEvent ev;
  switch (e.type) {
    case SDL_QUIT:
      ev.type = EventType::Quit;
      return ev;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      windows_->rebuildAll();
      return std::nullopt;
    case SDL_WINDOWEVENT: {
      auto id = windows_->idOf(e.window.windowID);
      if (!id) return std::nullopt;
      switch (e.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
          ev.type = EventType::CloseWindow;
          ev.window = *id;
          return ev;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          windows_->repaint(*id);
          return std::nullopt;
        default:
          return std::nullopt;
      }
    }
    case SDL_MOUSEMOTION: {
      auto id = windows_->idOf(e.motion.windowID);
      if (!id) return std::nullopt;
      ev.type = EventType::MouseMove;
      ev.window = *id;
      ev.x = e.motion.x;
      ev.y = e.motion.y;
      windows_->toLogical(*id, ev.x, ev.y);
      setModifiers(ev, static_cast<Uint16>(SDL_GetModState()));
      return ev;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      auto id = windows_->idOf(e.button.windowID);
      ev.button = gameButton(e.button.button);
      if (!id || ev.button == 0) return std::nullopt;
      ev.type = e.type == SDL_MOUSEBUTTONDOWN ? EventType::MouseDown : EventType::MouseUp;
      ev.window = *id;
      ev.x = e.button.x;
      ev.y = e.button.y;
      windows_->toLogical(*id, ev.x, ev.y);
      setModifiers(ev, static_cast<Uint16>(SDL_GetModState()));
      return ev;
    }
    case SDL_KEYDOWN: {
      auto id = windows_->idOf(e.key.windowID);
      if (!id) return std::nullopt;
      return handleKey(e, *id);
    }
    case SDL_TEXTINPUT: {
      auto id = windows_->idOf(e.text.windowID);
      if (!id) return std::nullopt;
      ev.type = EventType::TextInput;
      ev.window = *id;
      ev.text = e.text.text;
      return ev;
    }
    case SDL_TEXTEDITING:
    case SDL_TEXTEDITING_EXT: {
      const bool ext = e.type == SDL_TEXTEDITING_EXT;
      ev.text = ext ? (e.editExt.text ? e.editExt.text : "") : e.edit.text;
      // The long form hands over its text, which must be freed whatever
      // becomes of the event.
      if (ext) SDL_free(e.editExt.text);
      auto id = windows_->idOf(ext ? e.editExt.windowID : e.edit.windowID);
      if (!id) return std::nullopt;
      ev.type = EventType::TextEditing;
      ev.window = *id;
      return ev;
    }
    default:
      return std::nullopt;
  }
}

void SdlBackend::reportScreenshot(int window, const SavedScreenshot& shot) {
  if (!shot.path.empty()) {
    std::cerr << app_ << ": screenshot saved to " << shot.path << "\n";
    windows_->showNote(window, {"スクリーンショットを保存しました", shownPath(shot.path)}, kNoteMs);
  } else {
    std::cerr << app_ << ": the screenshot could not be saved: " << shot.error << "\n";
    windows_->showNote(window,
                       {"スクリーンショットを保存できませんでした", shownPath(screenshotFolder())},
                       kNoteMs);
  }
}

std::optional<InputEvent> SdlBackend::handleKey(const SDL_Event& e, int window) {
  const SDL_Keysym& ks = e.key.keysym;
  const bool alt = ks.mod & KMOD_ALT;
  const bool fullscreenKey =
      ks.sym == SDLK_F11 || (alt && (ks.sym == SDLK_RETURN || ks.sym == SDLK_KP_ENTER));
  // The comfort keys belong to the backend; the game never sees them.
  if (fullscreenKey || ks.sym == SDLK_F10 || ks.sym == SDLK_F12) {
    if (e.key.repeat) return std::nullopt;
    if (fullscreenKey) {
      windows_->toggleFullscreen(window);
    } else if (ks.sym == SDLK_F10) {
      windows_->cycleScale(window);
    } else {
      reportScreenshot(window, windows_->screenshot(window));
    }
    return std::nullopt;
  }
  InputEvent ev;
  ev.key = virtualKey(ks.sym);
  if (ev.key == 0) return std::nullopt;
  ev.type = EventType::KeyDown;
  ev.window = window;
  setModifiers(ev, ks.mod);
  return ev;
}

}  // namespace plat
