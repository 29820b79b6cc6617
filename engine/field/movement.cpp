#include "field/movement.h"

#include "battle/battle_entry.h"
#include "events/run_event.h"
#include "field/automap.h"
#include "field/renderer.h"
#include "menus/field_window.h"
#include "shell/game.h"

namespace morak {

namespace {

int wallAhead(const MapCell& c, int facing) {
  switch (facing) {
    case 0: return c.wallN;
    case 1: return c.wallE;
    case 2: return c.wallS;
    default: return c.wallW;
  }
}

constexpr int kOffsets[4] = {-50, 1, 50, -1};

bool anyoneJoined(const GameState& s) {
  for (int k = 0; k < 3; ++k) {
    if (s.Party[k].joined == 1) return true;
  }
  return false;
}

void forward(Game& game) {
  GameState& s = game.state;
  // A facing outside the compass (from damaged data) cannot walk anywhere.
  if (s.HeroFacing < 0 || s.HeroFacing > 3) return;
  const CellEvent& here = s.CellEvents[s.HeroPos];
  if (wallAhead(s.MapCells[s.HeroPos], s.HeroFacing) != 0) {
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
