#pragma once
// A game whose field window is up with a new-game state, ready to run event
// scripts written by the test; messages are answered automatically and
// recorded.
#include <vector>

#include "events/run_event.h"
#include "field/map_loader.h"
#include "platform/text_file.h"
#include "shell/new_game.h"
#include "support/fixture_map.h"
#include "support/game_harness.h"
#include "window/field_window.h"

namespace morak::test {

struct EventHarness : GameHarness {
  explicit EventHarness(const Edition& edition = mainEdition()) : GameHarness(edition, false) {
    game->field().show();
    NewGameState(game->state, edition);
    game->state.Party[0].name = "デリンジャー";
    game->field().Setdata();
    backend.onIdle = [this](plat::HeadlessBackend& b, std::optional<std::uint64_t>) {
      FieldWindow& f = game->field();
      if (!f.lblNext().shownOnScreen()) return false;
      messages.push_back(f.lblMsg().caption());
      plat::InputEvent ev;
      ev.type = plat::EventType::KeyDown;
      ev.window = f.window().id();
      ev.key = plat::key::Space;
      b.push(ev);
      return true;
    };
  }

  GameState& s() { return game->state; }
  FieldWindow& f() { return game->field(); }

  // Writes dat2/<prefix><file> in CP932 from UTF-8 lines.
  void write(const std::string& file, const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& l : lines) text += l + "\r\n";
    ASSERT_TRUE(plat::writeCp932FileAtomic(overlay + "/dat2/" + game->edition.prefix + file, text));
  }
  // Writes script `number` of family 0 and runs it.
  void run(int number, const std::vector<std::string>& lines, int family = 0) {
    write(scriptFileName(number, family, game->edition.side()), lines);
    RunEvent(*game, number, family);
  }
  void run(const std::vector<std::string>& lines) { run(900, lines); }

  // Puts the party on map `map` built from the fixture, as going out does.
  void enter(const FixtureMap& map, int number = 1) {
    map.write(overlay + "/dat2", number, game->edition.prefix);
    s().MapLoaded = false;
    LoadMap(*game, number, kEnterFromBase);
    s().MapLoaded = true;
    f().show(MenuFrame::Movement);
  }

  std::vector<std::string> messages;
};

}  // namespace morak::test
