#include "shell/game.h"

#include <iostream>

#include "events/interpreter.h"
#include "field/automap.h"
#include "menus/field_window.h"
#include "menus/menus.h"
#include "platform/paths.h"
#include "platform/text_file.h"
#include "shell/game_over_window.h"
#include "shell/title_window.h"

namespace morak {

Game::Game(plat::Backend& b, const Edition& e, std::string dir)
    : backend(b), ui(b), edition(e), folder(std::move(dir)) {}

Game::~Game() = default;

std::string Game::file(const std::string& sub, const std::string& name) const {
  return plat::resolvePath(folder, sub + "/" + edition.prefix + name);
}

void Game::playSound(const std::string& name) { backend.playSound(file("snd", name)); }

void Game::openHelp() {
  const std::string page = file("html", "index.html");
  if (!backend.shellOpen(page)) {
    backend.messageBox(edition.caption, "ヘルプを開けませんでした: " + page,
                       plat::MsgIcon::Warning);
  }
}

TitleWindow& Game::title() {
  if (!title_) title_ = std::make_unique<TitleWindow>(*this);
  return *title_;
}

FieldWindow& Game::field() {
  if (!field_) {
    field_ = std::make_unique<FieldWindow>(*this);
    installMenus(*this);
  }
  return *field_;
}

AutomapWindow& Game::automap() {
  if (!automap_) automap_ = std::make_unique<AutomapWindow>(*this);
  return *automap_;
}

Interpreter& Game::interpreter() {
  if (!interpreter_) interpreter_ = std::make_unique<Interpreter>(*this);
  return *interpreter_;
}

bool Game::automapOpen() const { return automap_ && automap_->window().visible(); }

void Game::closeAutomap() {
  if (automap_) automap_->close();
}

GameOverWindow& Game::gameOver() {
  if (!gameOver_) gameOver_ = std::make_unique<GameOverWindow>(*this);
  return *gameOver_;
}

void Game::quit(int code) { throw plat::ProgramExit{code}; }

namespace {

int report(plat::Backend& backend, const Edition& edition, const std::string& text) {
  std::cerr << edition.caption << ": " << text << '\n';
  backend.messageBox(edition.caption, text, plat::MsgIcon::Error);
  return 1;
}

}  // namespace

int runGame(plat::Backend& backend, const Edition& edition, const std::string& folder,
            const std::function<void(Game&)>& started) {
  try {
    Game game(backend, edition, folder);
    if (started) started(game);
    game.title().open();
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
