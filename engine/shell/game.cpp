/*
 * Builds the game on the engine and points the engine's services at windows made on first use. It
 * creates the title, field and game-over windows, and the battle when the first fight starts.
 * runGame makes the game, opens the title and pumps events. The loop ends only through an
 * exception, which is turned into the exit code.
 */
#include "shell/game.h"

#include <iostream>

#include "battle/battle.h"
#include "events/interpreter.h"
#include "menus/menus.h"
#include "platform/text_file.h"
#include "shell/game_over_window.h"
#include "shell/new_game.h"
#include "shell/title_window.h"
#include "window/field_window.h"

namespace morak {

namespace {

// The battle window is made with the first fight, not at start-up.
class FirstFightStarter : public BattleStarter {
 public:
  explicit FirstFightStarter(Engine& engine) : engine_(engine) {}
  void StartBattle(const std::string& code) override {
    // Later fights reuse the same Battle.
    if (!battle_) battle_ = std::make_unique<Battle>(engine_);
    battle_->StartBattle(code);
  }

 private:
  Engine& engine_;
  std::unique_ptr<Battle> battle_;
};

}  // namespace

Game::Game(plat::Backend& b, const Edition& e, std::string dir, std::string overlay)
    : Engine(b, e, std::move(dir), std::move(overlay)),
      battles_(std::make_unique<FirstFightStarter>(*this)) {
  // Only services that need no window are set here; the field window's services are set when it is
  // first made.
  Services& s = services();
  s.windows = this;
  s.scripts = &part<Interpreter>();
  s.battles = battles_.get();
}

Game::~Game() = default;

TitleWindow& Game::title() {
  if (!title_) title_ = std::make_unique<TitleWindow>(*this);
  return *title_;
}

FieldWindow& Game::field() {
  // The block runs once, on the first call; later calls return the same window.
  if (!field_) {
    field_ = std::make_unique<FieldWindow>(*this);
    FieldWindow& f = *field_;
    Services& s = services();
    s.message = &f;
    s.view = &f;
    s.sceneText = &f;
    s.pause = &f;
    s.frames = &f;
    s.panel = &f;
    installMenus(*this, f);
    installNewGame(*this, f);
    LoadTables(*this);
    f.window().centreOnScreen();
  }
  return *field_;
}

GameOverWindow& Game::gameOver() {
  if (!gameOver_) gameOver_ = std::make_unique<GameOverWindow>(*this);
  return *gameOver_;
}

void Game::showFieldWindow() { field().show(); }

void Game::hideFieldWindow() { field().window().hide(); }

plat::Rect Game::fieldWindowRect() {
  plat::Window& w = field().window();
  // The player may have moved it, and it may be shown at another factor.
  return backend.windowBounds(w.id()).value_or(plat::Rect{w.x(), w.y(), w.width(), w.height()});
}

plat::Rect Game::fieldControlsRect() {
  FieldWindow& f = field();
  const plat::Rect real = fieldWindowRect();
  // The panel and the command frames fill the window right of the view.
  const int from = f.frmState(0).rect().x * real.w / f.window().width();
  return {real.x + from, real.y, real.w - from, real.h};
}

void Game::showGameOver() { gameOver().showModal(); }

namespace {

// Returns 1 so that runGame can hand it back as the exit code.
int report(plat::Backend& backend, const Edition& edition, const std::string& text) {
  std::cerr << edition.caption << ": " << text << '\n';
  backend.messageBox(edition.caption, text, plat::MsgIcon::Error);
  return 1;
}

}  // namespace

int runGame(plat::Backend& backend, const Edition& edition, const std::string& folder,
            const std::function<void(Game&)>& started, const std::string& overlay) {
  try {
    Game game(backend, edition, folder, overlay);
    if (started) started(game);
    game.title().open();
    // The loop has no exit of its own: ProgramExit returns its code, and a data or range error is
    // reported and returns 1.
    for (;;) {
      game.ui.waitForEvents();
      game.ui.pump();
    }
  } catch (const plat::ProgramExit& e) {
    return e.code;
  } catch (const plat::DataError& e) {
    return report(backend, edition, std::string("データファイルのエラー: ") + e.what());
  } catch (const RangeError& e) {
    return report(backend, edition, std::string("内部エラー: ") + e.what());
  }
}

}  // namespace morak
