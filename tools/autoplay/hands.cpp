/*
 * Turns clicks into backend input events. Each click queues a move to the point, then a button
 * down and up, unless the button is 0. A control is clicked at the centre of its window rectangle.
 * click() finds the control by window and name and pumps the UI, so the game handles the input
 * before the caller checks state.
 */
#include "autoplay/hands.h"

#include <stdexcept>

namespace morak::autoplay {

void Hands::queueClick(const plat::Window& window, int x, int y, int button) {
  plat::InputEvent ev;
  ev.window = window.id();
  ev.x = x;
  ev.y = y;
  ev.type = plat::EventType::MouseMove;
  backend_.push(ev);
  if (button == 0) return;
  ev.button = button;
  ev.type = plat::EventType::MouseDown;
  backend_.push(ev);
  ev.type = plat::EventType::MouseUp;
  backend_.push(ev);
}

void Hands::queueClick(const plat::Control& control, int button) {
  const plat::Rect r = control.windowRect();
  queueClick(control.window(), r.x + r.w / 2, r.y + r.h / 2, button);
}

void Hands::click(const std::string& window, const std::string& control, int index, int button) {
  const plat::Window* w = game_.ui.findWindow(window);
  const plat::Control* c = w ? w->find(control, index) : nullptr;
  // An unknown window or control throws rather than clicking nothing.
  if (!c)
    throw std::runtime_error("no control " + control + "(" + std::to_string(index) + ") in " +
                             window);
  queueClick(*c, button);
  game_.ui.pump();
}

}  // namespace morak::autoplay
