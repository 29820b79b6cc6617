#include "field/movement.h"

#include "battle/battle_entry.h"
#include "events/run_event.h"
#include "field/automap.h"
#include "field/renderer.h"
#include "menus/field_window.h"
#include "shell/game.h"

namespace morak {

namespace {

constexpr int kOffsets[4] = {-50, 1, 50, -1};

void forward(Game& game) {
  GameState& s = game.state;
  // A facing outside the compass (from damaged data) cannot walk anywhere.
  if (s.HeroFacing < 0 || s.HeroFacing > 3) return;
  const CellEvent& here = s.CellEvents[s.HeroPos];
  if (wallToward(s.MapCells[s.HeroPos], s.HeroFacing) != 0) {
    // A bump: only a cell whose script waits for it reacts.
    if (here.trigger == 1 && here.script != 0) RunEvent(game, here.script, 0);
    return;
  }
  s.HeroPos += kOffsets[s.HeroFacing];
  s.Visited[s.HeroPos] = 1;
  game.playSound("walk.wav");
  RedrawView(game);
  const CellEvent& arrived = s.CellEvents[s.HeroPos];
  if (arrived.trigger == 0 && arrived.script != 0) {
    RunEvent(game, arrived.script, 0);
    return;
  }
  if (auto code = RollEncounter(game.edition, s, game.random)) OpenBattle(game, *code);
}

}  // namespace

void Step(Game& game, int index) {
  FieldWindow& f = game.field();
  GameState& s = game.state;
  // The click itself already reset the labels and played the click.
  f.frmMenu(7).hide();
  switch (index) {
    case 0:
      forward(game);
      break;
    case 1:
    case 2:
    case 3:
      s.HeroFacing = (s.HeroFacing + index) % 4;
      RedrawView(game);
      break;
    case 4:
      f.frmMenu(4).show();
      return;
    case 5:
      game.automap().ShowMap();
      game.automap().show();
      break;
    default:
      break;
  }
  if (s.HeroPos != kHomeBase && anyoneJoined(s)) f.frmMenu(7).show();
}

}  // namespace morak
