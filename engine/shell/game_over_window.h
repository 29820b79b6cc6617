#pragma once
// The game-over window: LOAD START back to the slot chooser, or END.
#include <memory>
#include <vector>

#include "platform/ui.h"

namespace morak {

class Game;

class GameOverWindow {
 public:
  explicit GameOverWindow(Game& game);
  ~GameOverWindow();
  // Shown modal: returns once the player has chosen LOAD START.
  void showModal();
  plat::Window& window() { return *window_; }

 private:
  void hover(int index);
  void click(int index);

  Game& game_;
  std::unique_ptr<plat::Window> window_;
  std::vector<plat::Label*> entries_;
};

}  // namespace morak
