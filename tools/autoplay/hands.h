#pragma once
// A player's hands on the headless backend: the pointer moved over a control
// or a point of a window, a button pressed and let go there. Tools and tests
// drive the game with these and nothing else, so they go through the same
// hit tests and handlers as a player at the real window.
#include <string>

#include "core/engine.h"
#include "platform/headless_backend.h"

namespace morak::autoplay {

class Hands {
 public:
  Hands(Engine& game, plat::HeadlessBackend& backend) : game_(game), backend_(backend) {}

  // Queues a move to the point and, with a button, a press and release there;
  // the game sees it at its next look at the input.
  void queueClick(const plat::Window& window, int x, int y, int button = 1);
  // The same at the middle of a control.
  void queueClick(const plat::Control& control, int button = 1);
  // Clicks a control of a window by name and lets the game handle it at once
  // (for menus, outside any wait).
  void click(const std::string& window, const std::string& control, int index = 0, int button = 1);

 private:
  Engine& game_;
  plat::HeadlessBackend& backend_;
};

}  // namespace morak::autoplay
