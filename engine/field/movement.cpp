#include "field/movement.h"

#include "field/automap.h"
#include "field/renderer.h"

namespace morak {

namespace {

void forward(Engine& e) {
  GameState& s = e.state;
  // A facing outside the compass (from damaged data) cannot walk anywhere.
  if (s.HeroFacing < 0 || s.HeroFacing > 3) return;
  const CellEvent& here = s.CellEvents[s.HeroPos];
  // The edge of the map is closed whatever its cells say: a border side that
  // a script or a saved game opened is bumped into, never walked through.
  const int ahead = cellToward(s.HeroPos, s.HeroFacing);
  if (wallToward(s.MapCells[s.HeroPos], s.HeroFacing) != 0 || ahead < 0) {
    // A bump: only a cell whose script waits for it reacts.
    if (here.trigger == 1 && here.script != 0) e.scripts().RunEvent(here.script, 0);
    return;
  }
  s.HeroPos = ahead;
  s.Visited[s.HeroPos] = 1;
  e.playSound("walk.wav");
  RedrawView(e);
  const CellEvent& arrived = s.CellEvents[s.HeroPos];
  if (arrived.trigger == 0 && arrived.script != 0) {
    e.scripts().RunEvent(arrived.script, 0);
    return;
  }
  if (auto code = RollEncounter(e.edition, s, e.random)) e.battles().StartBattle(*code);
}

}  // namespace

void Step(Engine& e, int index) {
  GameState& s = e.state;
  // The click itself already reset the labels and played the click.
  e.frames().hide(MenuFrame::Movement);
  switch (index) {
    case 0:
      forward(e);
      break;
    case 1:
    case 2:
    case 3:
      s.HeroFacing = (s.HeroFacing + index) % 4;
      RedrawView(e);
      break;
    case 4:
      e.frames().show(MenuFrame::FieldMenu);
      return;
    case 5: {
      AutomapWindow& map = e.part<AutomapWindow>();
      map.ShowMap();
      map.show();
      break;
    }
    default:
      break;
  }
  if (s.HeroPos != kHomeBase && anyoneJoined(s)) e.frames().show(MenuFrame::Movement);
}

}  // namespace morak
