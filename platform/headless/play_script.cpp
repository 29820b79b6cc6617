/*
 * Parses a test script into numbered command lines and plays them from HeadlessBackend's onIdle
 * hook, so the script acts only while the game waits with no input queued. Each idle call either
 * finishes a pending wait or runs one step. Input commands queue events and move on at once, while
 * wait, waitfor and answer may stay on a line across several idle calls. A step returning false
 * lets the clock jump to the game's next timer; with no timer pending it becomes a failure naming
 * the script line.
 */
#include "platform/play_script.h"

#include <sstream>
#include <stdexcept>

#include "platform/text_file.h"

namespace plat {

namespace {

std::vector<std::string> words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> out;
  std::string w;
  while (in >> w) out.push_back(w);
  return out;
}

int keyCode(const std::string& name) {
  static const std::pair<const char*, int> names[] = {
      {"Up", key::Up},         {"Down", key::Down},           {"Left", key::Left},
      {"Right", key::Right},   {"Space", key::Space},         {"Enter", key::Enter},
      {"Escape", key::Escape}, {"Backspace", key::Backspace},
  };
  for (const auto& [n, k] : names) {
    if (name == n) return k;
  }
  // "F10" gives 112 - 1 + 10 = 121; any other name is read as a decimal key code, and std::stoi
  // throws when it is not one.
  if (name.size() >= 2 && name[0] == 'F') return key::F1 - 1 + std::stoi(name.substr(1));
  return std::stoi(name);
}

}  // namespace

PlayScript::PlayScript(std::string fileName, const std::string& text) : file_(std::move(fileName)) {
  int n = 0;
  for (const std::string& raw : splitLines(text)) {
    // Counted before blanks and comments are skipped, so stored numbers are the file's own line
    // numbers.
    ++n;
    const auto w = words(raw);
    if (w.empty() || w[0][0] == '#') continue;
    static const char* known[] = {"click",   "rclick", "hover", "key",      "type",  "wait",
                                  "waitfor", "expect", "close", "snapshot", "answer"};
    bool ok = false;
    for (const char* k : known) ok = ok || w[0] == k;
    if (!ok) throw DataError(file_, n, "unknown command \"" + w[0] + "\"");
    lines_.emplace_back(n, raw);
  }
}

std::string PlayScript::where() const {
  if (next_ >= lines_.size()) return file_ + ": at the end";
  return file_ + ", line " + std::to_string(lines_[next_].first) + ": " + lines_[next_].second;
}

void PlayScript::attach(Ui& ui, HeadlessBackend& backend) {
  backend.onIdle = [this, &ui](HeadlessBackend& b, std::optional<std::uint64_t> deadline) {
    if (waiting_) {
      // A game timer due before the wait ends goes first: false lets the clock jump to it, and the
      // wait resumes on a later idle call.
      if (deadline && *deadline < waitUntil_) return false;
      b.advance(waitUntil_ - b.nowMs());
      waiting_ = false;
      ++next_;
      return true;
    }
    if (finished()) return false;
    const bool acted = step(ui, b);
    // With a deadline, false lets time reach the game's next timer and the same line is tried
    // again; without one nothing could ever change.
    if (!acted && !deadline) throw std::runtime_error(where() + ": nothing more happens");
    return acted;
  };
}

bool PlayScript::step(Ui& ui, HeadlessBackend& b) {
  const auto w = words(lines_[next_].second);
  const std::string& cmd = w[0];
  auto fail = [&](const std::string& why) { throw std::runtime_error(where() + ": " + why); };
  auto window = [&](std::size_t i) -> Window& {
    if (w.size() <= i) fail("window name missing");
    Window* win = ui.findWindow(w[i]);
    if (!win) fail("no window " + w[i]);
    return *win;
  };
  auto control = [&](Window& win, std::size_t i) -> Control& {
    if (w.size() <= i) fail("control name missing");
    const int idx = w.size() > i + 1 ? std::stoi(w[i + 1]) : 0;
    Control* c = win.find(w[i], idx);
    if (!c) fail("no control " + w[i] + "(" + std::to_string(idx) + ")");
    return *c;
  };
  // Conditions of waitfor/expect, starting at word `at`.
  auto holdsAt = [&](std::size_t at) {
    Window& win = window(at + 1);
    Control& c = control(win, at + 2);
    if (w[at] == "visible") return c.shownOnScreen();
    if (w[at] == "hidden") return !c.shownOnScreen();
    if (w[at] == "caption") {
      std::string want;
      // The remaining words are joined by single spaces, so "caption Form1 lbl 0 Hello world"
      // wants "Hello world"; only a Label can match.
      for (std::size_t i = at + 4; i < w.size(); ++i) want += (i > at + 4 ? " " : "") + w[i];
      auto* l = dynamic_cast<Label*>(&c);
      return l && l->caption() == want;
    }
    fail("unknown condition " + w[at]);
    return false;
  };
  auto holds = [&]() { return holdsAt(1); };

  if (cmd == "answer") {
    if (w.size() < 6 || w[4] != "until")
      fail("answer <window> <control> <index> until <condition>");
    // The condition starts at word 5, so its window, control and index are words 6 to 8.
    if (holdsAt(5)) {
      ++next_;
      return true;
    }
    Window& win = window(1);
    // With no prompt on screen there is nothing to answer yet, so the game's timers run first.
    if (!control(win, 2).shownOnScreen()) return false;
    InputEvent space;
    space.type = EventType::KeyDown;
    space.window = win.id();
    space.key = key::Space;
    // The line stays current, so the next idle call checks the condition again after the game has
    // handled the key.
    b.push(space);
    return true;
  }

  if (cmd == "wait") {
    waitUntil_ = b.nowMs() + std::stoull(w.at(1));
    // The idle hook moves past this line once virtual time reaches waitUntil_.
    waiting_ = true;
    return true;
  }
  if (cmd == "waitfor" || cmd == "expect") {
    if (holds()) {
      ++next_;
      return true;
    }
    if (cmd == "expect") fail("does not hold");
    return false;
  }
  if (cmd == "snapshot") {
    Window& win = window(1);
    win.paint();
    snapshots_[w.at(2)] = win.frame();
    ++next_;
    return true;
  }
  InputEvent ev;
  if (cmd == "close") {
    ev.type = EventType::CloseWindow;
    ev.window = window(1).id();
    b.push(ev);
  } else if (cmd == "key") {
    ev.type = EventType::KeyDown;
    ev.window = window(1).id();
    ev.key = keyCode(w.at(2));
    b.push(ev);
  } else if (cmd == "type") {
    ev.type = EventType::TextInput;
    ev.window = window(1).id();
    const std::string& raw = lines_[next_].second;
    // The text runs from the third word to the end of the raw line, keeping inner spacing: "type
    // Form1 a  b" sends "a  b".
    const std::size_t at = raw.find(w.at(2), raw.find(w[1]) + w[1].size());
    ev.text = raw.substr(at);
    b.push(ev);
  } else {
    Window& win = window(1);
    Control& c = control(win, 2);
    if (!c.shownOnScreen()) fail("the control is not on screen");
    if (!c.enabled()) fail("the control is disabled");
    const Rect r = c.windowRect();
    ev.window = win.id();
    // Aims at the control's centre: a rect at x 10 with width 41 gives x 30.
    ev.x = r.x + r.w / 2;
    ev.y = r.y + r.h / 2;
    ev.type = EventType::MouseMove;
    b.push(ev);
    if (cmd != "hover") {
      ev.button = cmd == "rclick" ? 2 : 1;
      ev.type = EventType::MouseDown;
      b.push(ev);
      ev.type = EventType::MouseUp;
      b.push(ev);
    }
  }
  ++next_;
  return true;
}

}  // namespace plat
