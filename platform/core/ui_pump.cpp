/*
 * Runs the event loop: pump takes queued and polled input events, dispatches each to its window
 * and control, fires due timers and repaints dirty windows. waitForEvents blocks in the backend
 * until the next event or the earliest timer deadline, and waitForTick combines the two to wait
 * for one tick of a timer. Timers register with both the Ui and their Window and leave on
 * destruction. Handlers may pump again or destroy windows and timers, so the loops over these
 * lists work on a copy and recheck membership.
 */
#include <algorithm>

#include "platform/ui.h"

namespace plat {

Timer::Timer(Window& window) : ui_(window.ui()), window_(&window) {
  // Registered in both lists so the Ui can fire it and the Window can stop or detach it.
  ui_.timers_.push_back(this);
  window.timers_.push_back(this);
}

Timer::~Timer() {
  auto& ts = ui_.timers_;
  ts.erase(std::remove(ts.begin(), ts.end(), this), ts.end());
  // window_ is null when the window was destroyed first, which already dropped the timer from its
  // list.
  if (window_) {
    auto& ws = window_->timers_;
    ws.erase(std::remove(ws.begin(), ws.end(), this), ws.end());
  }
}

void Timer::setInterval(int ms) {
  interval_ = ms;
  // A new interval restarts the wait from now only on an enabled timer; negative values count as
  // 0.
  if (enabled_) deadline_ = ui_.backend().nowMs() + static_cast<std::uint64_t>(std::max(ms, 0));
}

void Timer::setEnabled(bool e) {
  // Only turning the timer on restarts the countdown, so enabling it again while it is on does not
  // postpone the next tick.
  if (e && !enabled_) {
    deadline_ = ui_.backend().nowMs() + static_cast<std::uint64_t>(std::max(interval_, 0));
  }
  enabled_ = e;
}

bool Timer::canFire() const {
  // A hidden or destroyed window, a handler still running or an interval of 0 or less keeps the
  // timer from firing.
  return enabled_ && !running_ && interval_ > 0 && window_ && window_->visible();
}

WaitResult Ui::waitForTick(Timer& timer, int ms, const WaitScope* scope) {
  const auto cancelled = scope ? scope->token() : nullptr;
  // Completion is judged by the tick count moving, so a tick counts whether or not the timer has a
  // handler. The timer is left enabled on return.
  const std::uint64_t before = timer.ticks_;
  timer.setInterval(ms);
  timer.setEnabled(true);
  pump();
  for (;;) {
    if (cancelled && *cancelled) return WaitResult::Cancelled;
    if (timer.ticks_ != before) return WaitResult::Done;
    // Stopped, or on a hidden window: it will never tick for this wait.
    if (!timer.enabled_ || !timer.window_ || !timer.window_->visible()) {
      return WaitResult::Cancelled;
    }
    waitForEvents();
    pump();
  }
}

Ui::Ui(Backend& backend) : backend_(backend) {}

Ui::~Ui() = default;

Window* Ui::findWindow(const std::string& name) const {
  for (Window* w : windows_) {
    if (w->name() == name) return w;
  }
  return nullptr;
}

void Ui::pump() {
  // Events already taken from the backend come first, then whatever else is
  // pending. Handlers may wait (and so pump) themselves.
  for (;;) {
    InputEvent ev;
    if (!pending_.empty()) {
      ev = std::move(pending_.front());
      pending_.erase(pending_.begin());
    } else if (auto polled = backend_.pollEvent()) {
      ev = std::move(*polled);
    } else {
      break;
    }
    dispatch(ev);
  }
  fireTimers();
  // Iterates a copy and repaints only windows still registered, since handlers may have destroyed
  // some.
  for (Window* w : std::vector<Window*>(windows_)) {
    if (std::find(windows_.begin(), windows_.end(), w) != windows_.end()) w->paint();
  }
}

std::optional<std::uint64_t> Ui::nextDeadline() const {
  std::optional<std::uint64_t> best;
  for (const Timer* t : timers_) {
    if (!t->canFire()) continue;
    // Earliest deadline among timers that can fire; with none, the wait has no deadline.
    if (!best || t->deadline_ < *best) best = t->deadline_;
  }
  return best;
}

void Ui::waitForEvents() {
  if (!pending_.empty()) return;
  // Repaints before blocking so the screen is current while waiting.
  for (Window* w : windows_) w->paint();
  const auto deadline = nextDeadline();
  // A deadline already passed returns at once, so the next pump fires the timer.
  if (deadline && *deadline <= backend_.nowMs()) return;
  // An event received is queued in pending_, which the next pump dispatches first.
  if (auto ev = backend_.waitEvent(deadline)) pending_.push_back(std::move(*ev));
}

void Ui::fireTimers() {
  const std::uint64_t now = backend_.nowMs();
  for (Timer* t : std::vector<Timer*>(timers_)) {
    if (std::find(timers_.begin(), timers_.end(), t) == timers_.end()) continue;
    if (!t->canFire() || t->deadline_ > now) continue;
    // The next deadline counts from now, not from the missed one, so late ticks are not made up:
    // due at 1000 with interval 100 and fired at 1250, it is next due at 1350.
    t->deadline_ = now + static_cast<std::uint64_t>(t->interval_);
    ++t->ticks_;
    if (!t->onTick) continue;
    // A timer never re-enters its own handler, even when that handler waits.
    t->running_ = true;
    // Clears running_ on every way out of onTick, exceptions included, unless the handler
    // destroyed the timer.
    struct Done {
      Ui& ui;
      Timer* t;
      ~Done() {
        if (std::find(ui.timers_.begin(), ui.timers_.end(), t) != ui.timers_.end()) {
          t->running_ = false;
        }
      }
    } done{*this, t};
    t->onTick();
  }
}

void Ui::dispatch(const InputEvent& ev) {
  if (ev.type == EventType::Quit) throw ProgramExit{0};
  Window* w = nullptr;
  for (Window* c : windows_) {
    if (c->id() == ev.window) w = c;
  }
  if (!w) return;
  if (ev.type == EventType::CloseWindow) {
    // A close request to a window other than the top modal one is ignored.
    if (!modal_.empty() && modal_.back() != w) return;
    if (w->onClose) {
      w->onClose();
    } else {
      w->hide();
    }
    return;
  }
  // While a modal window is up, the others get no input.
  if (!modal_.empty() && modal_.back() != w) return;
  if (!w->visible()) return;

  switch (ev.type) {
    case EventType::MouseMove:
    case EventType::MouseDown:
    case EventType::MouseUp: {
      Control* c = w->controlAt(ev.x, ev.y);
      MouseArgs args{ev.button, 0, 0};
      if (c) {
        const Rect r = c->windowRect();
        args.x = ev.x - r.x;
        args.y = ev.y - r.y;
      }
      if (ev.type == EventType::MouseMove) {
        if (c && c->onMouseMove) c->onMouseMove(args);
      } else if (ev.type == EventType::MouseDown) {
        // pressed_ records the mouse-down target; a click fires on mouse-up only over that same
        // control.
        w->pressed_ = c;
        w->pressedButton_ = ev.button;
        // Text boxes and picture boxes take focus when pressed.
        if (c && (c->acceptsTextInput() || dynamic_cast<PictureBox*>(c))) w->setFocus(c);
        if (c && c->onMouseDown) c->onMouseDown(args);
      } else {
        Control* pressed = w->pressed_;
        w->pressed_ = nullptr;
        if (c && c->onMouseUp) c->onMouseUp(args);
        if (c && c == pressed && c->onClick) c->onClick(args);
      }
      break;
    }
    case EventType::KeyDown: {
      // The window's key handler sees keys first; returning true consumes the key.
      if (w->onKeyDown && w->onKeyDown(ev.key, ev)) break;
      Control* f = w->focus_;
      if (!f || !f->shownOnScreen()) break;
      if (auto* tb = dynamic_cast<TextBox*>(f)) {
        if (ev.key == key::Backspace) tb->backspace();
        if (ev.key == key::Enter && tb->onEnter) tb->onEnter();
      } else if (f->onKeyDown) {
        f->onKeyDown(ev.key);
      }
      break;
    }
    case EventType::TextInput:
    case EventType::TextEditing: {
      auto* tb = dynamic_cast<TextBox*>(w->focus_);
      if (!tb || !tb->shownOnScreen()) break;
      if (ev.type == EventType::TextInput) {
        tb->insertText(ev.text);
      } else {
        tb->setComposition(ev.text);
      }
      break;
    }
    default:
      break;
  }
}

const AlphaMask& Ui::textMask(const std::string& utf8, int pixelSize) {
  auto key = std::make_pair(pixelSize, utf8);
  auto it = textCache_.find(key);
  if (it != textCache_.end()) return it->second;
  // Captions change slowly; a generous bound only guards against growth
  // from long sessions of changing messages.
  if (textCache_.size() > 4096) textCache_.clear();
  return textCache_.emplace(std::move(key), backend_.text().render(utf8, pixelSize)).first->second;
}

int Ui::textWidth(const std::string& utf8, int pixelSize) {
  return backend_.text().textWidth(utf8, pixelSize);
}

int Ui::lineHeight(int pixelSize) { return backend_.text().lineHeight(pixelSize); }

}  // namespace plat
