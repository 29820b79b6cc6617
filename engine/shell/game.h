#pragma once
// The engine object: the one game state, the tables, the random service, the
// widget layer and the game's windows. Windows are created on first use and
// then live for the whole run; "closing" one hides it.
#include <functional>
#include <memory>
#include <string>

#include "platform/backend.h"
#include "platform/ui.h"
#include "shell/edition.h"
#include "state/game_state.h"
#include "state/random.h"
#include "state/tables.h"

namespace morak {

class TitleWindow;
class FieldWindow;
class GameOverWindow;
class AutomapWindow;
class Interpreter;

// Colours shared by every command label.
constexpr std::uint32_t kHoverColour = plat::fromBgr(8065023);
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kBlack = 0x000000;

class Game {
 public:
  Game(plat::Backend& backend, const Edition& edition, std::string folder);
  ~Game();

  plat::Backend& backend;
  plat::Ui ui;
  const Edition& edition;
  const std::string folder;  // the program's own folder
  GameState state;
  Tables tables;
  Random random;

  // folder + sub + the edition prefix + name, found case-insensitively.
  std::string file(const std::string& sub, const std::string& name) const;
  // Plays snd/<prefix><name>; asynchronous, replacing the sound playing.
  void playSound(const std::string& name);
  void playClick() { playSound("click.wav"); }
  // Opens the help page with the desktop's default handler.
  void openHelp();

  TitleWindow& title();
  // The field window; its first creation loads the tables.
  FieldWindow& field();
  bool fieldCreated() const { return field_ != nullptr; }
  GameOverWindow& gameOver();
  // The automap window, made when first needed.
  AutomapWindow& automap();
  bool automapOpen() const;
  void closeAutomap();

  // The event script interpreter and its one script channel.
  Interpreter& interpreter();

  // The formation code of the latest battle opened.
  std::string lastFormation;

  // Ends the program from anywhere (unwinds every nested wait).
  [[noreturn]] void quit(int code = 0);

 private:
  std::unique_ptr<TitleWindow> title_;
  std::unique_ptr<FieldWindow> field_;
  std::unique_ptr<GameOverWindow> gameOver_;
  std::unique_ptr<AutomapWindow> automap_;
  std::unique_ptr<Interpreter> interpreter_;
};

// Runs the program: shows the title and handles events until the program
// ends. A data error ends it with a message box naming the file, the same
// text on standard error and exit code 1. `started` (for tests and replays)
// sees the game once it exists, before the title opens.
int runGame(plat::Backend& backend, const Edition& edition, const std::string& folder,
            const std::function<void(Game&)>& started = {});

}  // namespace morak
