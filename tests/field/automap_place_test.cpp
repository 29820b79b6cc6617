// Where the automap opens: beside the field window where the desktop has
// room, and never over the party panel and the commands, whatever the
// factor the windows are shown at and wherever the player moved them.
#include <gtest/gtest.h>

#include "field/automap.h"
#include "shell/new_game.h"
#include "support/game_harness.h"
#include "window/field_window.h"

namespace morak {
namespace {

bool overlap(const plat::Rect& a, const plat::Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

bool inside(const plat::Rect& r, const plat::Rect& screen) {
  return r.x >= screen.x && r.y >= screen.y && r.x + r.w <= screen.x + screen.w &&
         r.y + r.h <= screen.y + screen.h;
}

// The field window's panel column starts 309 of its 424 pixels in.
plat::Rect controlsOf(const plat::Rect& f) {
  const int from = 309 * f.w / 424;
  return {f.x + from, f.y, f.w - from, f.h};
}

TEST(AutomapPlace, BesideTheFieldWhereThereIsRoomNeverOverTheControls) {
  struct Case {
    const char* what;
    plat::Rect screen, field;
    bool roomBeside;
  };
  const Case cases[] = {
      {"room on the right", {0, 0, 1920, 1080}, {100, 100, 424, 400}, true},
      {"room on the left only", {0, 0, 1920, 1080}, {1400, 100, 424, 400}, true},
      {"room below only", {0, 0, 600, 1000}, {50, 50, 424, 400}, true},
      {"a small desktop at factor 1", {0, 0, 1280, 1024}, {428, 312, 424, 400}, false},
      {"the same desktop at factor 2", {0, 0, 640, 512}, {108, 56, 424, 400}, false},
      {"the field at factor 2 on a desktop at 3", {0, 0, 640, 360}, {100, 20, 283, 267}, false},
  };
  for (const Case& c : cases) {
    const plat::Rect at = besideField(c.field, controlsOf(c.field), 500, 400, c.screen);
    EXPECT_FALSE(overlap(at, controlsOf(c.field))) << c.what;
    if (c.roomBeside) {
      EXPECT_FALSE(overlap(at, c.field)) << c.what;
      EXPECT_TRUE(inside(at, c.screen)) << c.what;
    }
  }
}

// A desktop where the player has dragged the field window away from where
// the game put it, as a real window system reports it.
class DraggedDesktop : public plat::HeadlessBackend {
 public:
  plat::Rect screenBounds() override { return {0, 0, 1920, 1080}; }
  std::optional<plat::Rect> windowBounds(int id) override {
    if (id == fieldId) return plat::Rect{900, 40, 424, 400};
    return std::nullopt;
  }
  int fieldId = -1;
};

TEST(AutomapPlace, FollowsTheFieldWindowWhereThePlayerMovedIt) {
  test::TempDir overlay;
  DraggedDesktop desktop;
  Game game(desktop, mainEdition(), test::builtFolder(mainEdition()), overlay.path());
  game.field().show();
  desktop.fieldId = game.field().window().id();
  NewGameState(game.state, game.edition);
  AutomapWindow& map = game.part<AutomapWindow>();
  map.show();
  EXPECT_EQ(map.window().x(), 900 + 424 + 12);
  EXPECT_EQ(map.window().y(), 40);
}

}  // namespace
}  // namespace morak
