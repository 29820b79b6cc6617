#pragma once
// The game as the shell builds it: the engine with its windows. Windows are
// created on first use and then live for the whole run; "closing" one hides
// it. The game wires the engine's services to them.
#include <functional>
#include <memory>
#include <string>

#include "core/engine.h"

namespace morak {

class TitleWindow;
class FieldWindow;
class GameOverWindow;

class Game : public Engine, private WindowHost {
 public:
  Game(plat::Backend& backend, const Edition& edition, std::string folder,
       std::string overlay = {});
  ~Game() override;

  TitleWindow& title();
  // The field window; its first creation loads the tables.
  FieldWindow& field();
  bool fieldCreated() const { return field_ != nullptr; }
  GameOverWindow& gameOver();

 private:
  void showFieldWindow() override;
  void hideFieldWindow() override;
  plat::Rect fieldWindowRect() override;
  plat::Rect fieldControlsRect() override;
  void showGameOver() override;

  std::unique_ptr<TitleWindow> title_;
  std::unique_ptr<FieldWindow> field_;
  std::unique_ptr<GameOverWindow> gameOver_;
  std::unique_ptr<BattleStarter> battles_;
};

// Runs the program: shows the title and handles events until the program
// ends. A data error ends it with a message box naming the file, the same
// text on standard error and exit code 1. `started` (for tests and replays)
// sees the game once it exists, before the title opens.
int runGame(plat::Backend& backend, const Edition& edition, const std::string& folder,
            const std::function<void(Game&)>& started = {}, const std::string& overlay = {});

}  // namespace morak
