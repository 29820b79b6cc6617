// The view composed from sheets whose every element has a flat colour of its
// own, so each check says which element landed in which rectangle.
#include "field/renderer.h"

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "field/field_view.h"
#include "support/fixture_map.h"
#include "support/game_harness.h"
#include "support/golden.h"
#include "window/field_window.h"

namespace morak {
namespace {

using plat::Rect;
using plat::Surface;

constexpr std::uint32_t kTop3 = 0x3050A0, kBottom3 = 0x6A4020;
constexpr std::uint32_t kTop2 = 0x20C0E0, kBottom2 = 0x90E020;
constexpr std::uint32_t kLeftFace = 0xD02080, kRightFace = 0x8020D0;
constexpr std::uint32_t kFrontEdge = 0xC0C000, kFront = 0x808080;
constexpr std::uint32_t kUnused = 0xFF00FF;
constexpr std::uint32_t kLeftWall[3] = {0xE03030, 0xE07030, 0xE0B030};
constexpr std::uint32_t kRightWall[3] = {0x30E030, 0x30E070, 0x30E0B0};
constexpr std::uint32_t kWhite = 0xFFFFFF, kBlack = 0x000000;

// The far background in 3 x 3 blocks of 100 pixels, so a shrunk copy can be
// told from the full one.
std::uint32_t farColour(int bx, int by) {
  return 0x101010u * static_cast<unsigned>(3 * by + bx + 1);
}

std::uint32_t objectColour(int key) { return 0x0040C0u + static_cast<unsigned>(key) * 0x080800u; }

// The wall columns and the objects are see-through in their top 10 rows
// (walls) or everywhere outside a centre square (objects).
constexpr int kSeeThroughRows = 10;

struct Sheets {
  Surface src1{400, 600, kUnused}, src2{300, 100}, src3{300, 300}, src4{300, 300};
  std::map<int, Surface> src5;

  Sheets() {
    src2.fillRect({0, 0, 300, 50}, kTop2);
    src2.fillRect({0, 50, 300, 50}, kBottom2);
    src3.fillRect({0, 0, 300, 50}, kTop3);
    src3.fillRect({0, 250, 300, 50}, kBottom3);
    src3.fillRect({0, 50, 50, 200}, kLeftFace);
    src3.fillRect({250, 50, 50, 200}, kRightFace);
    src3.fillRect({50, 50, 200, 200}, kFront);
    src3.fillRect({50, 50, 50, 200}, kFrontEdge);
    for (int by = 0; by < 3; ++by) {
      for (int bx = 0; bx < 3; ++bx) {
        src4.fillRect({bx * 100, by * 100, 100, 100}, farColour(bx, by));
      }
    }
    for (int k = 0; k < 3; ++k) {
      wallColumn(k, kLeftWall[k]);
      wallColumn(k + 4, kRightWall[k]);
    }
    for (int key : {0, 1, 4, 7, 11, 12, 101}) src5[key] = objectPicture(objectColour(key));
  }

  void wallColumn(int column, std::uint32_t colour) {
    const int x = column * 50;
    src1.fillRect({x, 0, 50, 300}, colour);
    src1.fillRect({x, 0, 50, kSeeThroughRows}, kWhite);
    src1.fillRect({x, 300, 50, 300}, kBlack);
    src1.fillRect({x, 300, 50, kSeeThroughRows}, kWhite);
  }

  static Surface objectPicture(std::uint32_t colour) {
    Surface s(300, 600, kWhite);
    s.fillRect({100, 100, 100, 100}, colour);
    s.fillRect({100, 400, 100, 100}, kBlack);
    return s;
  }

  ViewSheets view() const { return {&src1, &src2, &src3, &src4, &src5}; }
};

const Sheets& sheets() {
  static const Sheets s;
  return s;
}

// Every pixel of `r` has colour `c`.
::testing::AssertionResult filled(const Surface& s, Rect r, std::uint32_t c) {
  for (int y = r.y; y < r.y + r.h; ++y) {
    for (int x = r.x; x < r.x + r.w; ++x) {
      if (s.pixel(x, y) != c) {
        return ::testing::AssertionFailure()
               << "(" << x << ", " << y << ") is " << test::hexColour(s.pixel(x, y)) << ", not "
               << test::hexColour(c) << " like the rest of {" << r.x << ", " << r.y << ", " << r.w
               << ", " << r.h << "}";
      }
    }
  }
  return ::testing::AssertionSuccess();
}

struct Expect {
  Rect rect;
  std::uint32_t colour;
};

// The hero stands in the middle of the map unless a test says otherwise.
constexpr int kP = 1025;
constexpr int kNorth = -50, kEast = 1, kSouth = 50, kWest = -1;
constexpr int kStepOf[4] = {kNorth, kEast, kSouth, kWest};

class ViewTest : public ::testing::Test {
 protected:
  const Surface& draw(int pos, int facing) {
    renderer.compose(world(), sheets().view(), pos, map->cells[pos], facing, work);
    return work;
  }
  ViewWorld world() const { return {&map->cells, &map->events, objPicBase, area, side}; }
  void checkAll(std::initializer_list<Expect> expected) {
    for (const Expect& e : expected) EXPECT_TRUE(filled(work, e.rect, e.colour));
  }
  // Sets the side of `cell` that lies in direction `dir` (0 north .. 3 west).
  void setWall(int cell, int dir, int value) {
    MapCell& c = map->cells[cell];
    (dir == 0 ? c.wallN : dir == 1 ? c.wallE : dir == 2 ? c.wallS : c.wallW) = value;
  }

  std::unique_ptr<test::FixtureMap> map = std::make_unique<test::FixtureMap>();
  int objPicBase = 5, area = 1;
  bool side = false;
  ViewRenderer renderer;
  Surface work{300, 300, 0};
};

TEST_F(ViewTest, OpenCorridorShowsThreeShrinkingBandsAndTheFarBackground) {
  map->corridor(kP, kNorth, 4);
  draw(kP, 0);
  checkAll({
      // near: strips between the walls, walls see-through at the top
      {{50, 0, 200, 50}, kTop3},
      {{50, 250, 200, 50}, kBottom3},
      {{0, 10, 50, 290}, kLeftWall[0]},
      {{0, 0, 50, 10}, kTop3},
      {{250, 10, 50, 290}, kRightWall[0]},
      {{250, 0, 50, 10}, kTop3},
      // one cell ahead
      {{83, 50, 134, 33}, kTop3},
      {{83, 217, 134, 33}, kBottom3},
      {{50, 57, 33, 193}, kLeftWall[0]},
      {{50, 50, 33, 7}, kTop3},
      {{217, 57, 33, 193}, kRightWall[0]},
      // two cells ahead
      {{105, 83, 89, 22}, kTop3},
      {{105, 195, 89, 21}, kBottom3},
      {{83, 88, 22, 128}, kLeftWall[0]},
      {{194, 88, 22, 128}, kRightWall[0]},
      // the far background shrunk into the opening
      {{105, 106, 30, 30}, farColour(0, 0)},
      {{135, 136, 30, 30}, farColour(1, 1)},
      {{165, 166, 29, 29}, farColour(2, 2)},
  });
}

TEST_F(ViewTest, FrontOfValueTwoDrawsNothingAndLooksNoFurther) {
  for (int facing = 0; facing < 4; ++facing) {
    SCOPED_TRACE("facing " + std::to_string(facing));
    setWall(kP, facing, 2);
    // Behind it lies an open corridor that must not show.
    map->corridor(kP + kStepOf[facing], kStepOf[facing], 3);
    draw(kP, facing);
    for (int y = 50; y < 250; ++y) {
      for (int x = 50; x < 250; ++x) {
        ASSERT_EQ(work.pixel(x, y), sheets().src4.pixel(x, y)) << x << "," << y;
      }
    }
    setWall(kP, facing, 1);
  }
}

// Every facing, each side: the wall-relative table decides which side of the
// cell is the left and which the right.
struct SideCase {
  int facing;
  bool left;
};

class SideOpeningTest : public ViewTest, public ::testing::WithParamInterface<SideCase> {};

TEST_P(SideOpeningTest, ShowsTheFacePieceOfTheNeighbour) {
  const auto [facing, left] = GetParam();
  const int dir = left ? (facing + 3) % 4 : (facing + 1) % 4;
  map->open(kP, kP + kStepOf[dir]);  // the neighbour's own front stays a wall
  draw(kP, facing);
  const int faceX = left ? 0 : 250, wallX = left ? 250 : 0;
  checkAll({
      {{faceX, 50, 50, 200}, left ? kLeftFace : kRightFace},
      {{faceX, 0, 50, 50}, kTop3},
      {{faceX, 250, 50, 50}, kBottom3},
      {{wallX, 10, 50, 290}, left ? kRightWall[0] : kLeftWall[0]},
      {{100, 50, 150, 200}, kFront},
      {{50, 50, 50, 200}, kFrontEdge},
  });
}

INSTANTIATE_TEST_SUITE_P(AllFacings, SideOpeningTest,
                         ::testing::Values(SideCase{0, true}, SideCase{0, false}, SideCase{1, true},
                                           SideCase{1, false}, SideCase{2, true},
                                           SideCase{2, false}, SideCase{3, true},
                                           SideCase{3, false}));

TEST_F(ViewTest, FacePiecesOneCellAheadBorrowTheFrontWallsEdge) {
  map->corridor(kP, kNorth, 2);
  map->open(kP - 50, kP - 51);
  map->open(kP - 50, kP - 49);
  draw(kP, 0);
  checkAll({{{50, 83, 33, 133}, kFrontEdge}, {{217, 83, 33, 133}, kRightFace}});
}

TEST_F(ViewTest, SideColumnsOneCellAheadAreDrawnThroughOpenSides) {
  // Left: the side cell opens north, so the cell beyond it shows in column 1.
  map->open(kP, kP - 1);
  map->open(kP - 1, kP - 51);
  map->open(kP, kP + 1);
  map->open(kP + 1, kP - 49);
  draw(kP, 0);
  checkAll({
      {{0, 50, 50, 33}, kTop3},          // column 1's top strip, band from x -117
      {{0, 83, 49, 133}, kFront},        // its front, x -84..48
      {{250, 50, 50, 33}, kTop3},        // column 3's top strip, band from x 217
      {{250, 83, 34, 133}, kFrontEdge},  // its front from x 250
      {{284, 83, 16, 133}, kFront},
  });
}

struct StripCase {
  int depth;  // 0 the hero's cell, 1 the cell ahead
  int ceilCode, floorCode;
  std::uint32_t top, bottom, leftWall, rightWall;
};

class StripTest : public ViewTest, public ::testing::WithParamInterface<StripCase> {};

TEST_P(StripTest, CodesChooseStripsAndWallVariant) {
  const StripCase& c = GetParam();
  map->corridor(kP, kNorth, 3);
  MapCell& cell = map->cells[kP - 50 * c.depth];
  cell.ceilCode = c.ceilCode;
  cell.floorCode = c.floorCode;
  draw(kP, 0);
  if (c.depth == 0) {
    checkAll({{{50, 0, 200, 50}, c.top},
              {{50, 250, 200, 50}, c.bottom},
              {{0, 10, 50, 290}, c.leftWall},
              {{0, 0, 50, 10}, c.top},
              {{250, 10, 50, 290}, c.rightWall}});
  } else {
    checkAll({{{83, 50, 134, 33}, c.top},
              {{83, 217, 134, 33}, c.bottom},
              {{50, 57, 33, 193}, c.leftWall},
              {{217, 57, 33, 193}, c.rightWall}});
  }
}

INSTANTIATE_TEST_SUITE_P(
    Codes, StripTest,
    ::testing::Values(StripCase{0, 0, 0, kTop3, kBottom3, kLeftWall[0], kRightWall[0]},
                      StripCase{0, 1, 0, kTop2, kBottom3, kLeftWall[1], kRightWall[1]},
                      StripCase{0, 0, 1, kTop3, kBottom2, kLeftWall[2], kRightWall[2]},
                      StripCase{0, 1, 1, kTop2, kBottom2, kLeftWall[0], kRightWall[0]},
                      StripCase{0, 2, 1, kTop3, kBottom2, kLeftWall[0], kRightWall[0]},
                      StripCase{1, 1, 0, kTop2, kBottom3, kLeftWall[1], kRightWall[1]},
                      StripCase{1, 0, 1, kTop3, kBottom2, kLeftWall[2], kRightWall[2]},
                      StripCase{1, 1, 1, kTop2, kBottom2, kLeftWall[0], kRightWall[0]}));

// The opaque centre square of an object picture, as it lands at each depth.
constexpr Rect kObjectAt[3] = {{100, 100, 100, 100}, {117, 117, 67, 67}, {128, 128, 44, 44}};

TEST_F(ViewTest, ObjectWithItsNorthFieldSetIsSeenOnlyFacingNorth) {
  CellEvent& e = map->events[kP];
  e.showN = 1;
  e.object = 1;
  for (int facing = 0; facing < 4; ++facing) {
    SCOPED_TRACE("facing " + std::to_string(facing));
    draw(kP, facing);
    EXPECT_TRUE(filled(work, kObjectAt[0], facing == 0 ? objectColour(0) : kFront));
    // Outside its mask the object leaves the front wall as it was.
    EXPECT_TRUE(filled(work, {100, 60, 150, 40}, kFront));
  }
}

TEST_F(ViewTest, ObjectsAheadShrinkWithTheirCells) {
  map->corridor(kP, kNorth, 3);
  map->events[kP - 50] = CellEvent{1, 0, 0, 0, 2, 0, 0};
  map->events[kP - 100] = CellEvent{1, 0, 0, 0, 8, 0, 0};  // area 1: picture 7
  draw(kP, 0);
  // The farther object lies behind the nearer one.
  EXPECT_TRUE(filled(work, kObjectAt[1], objectColour(1)));
  map->events[kP - 50] = CellEvent{};
  draw(kP, 0);
  EXPECT_TRUE(filled(work, kObjectAt[2], objectColour(7)));
}

struct MissingObjectCase {
  const char* what;
  int v, area, objPicBase;
  bool side;
};

class MissingObjectTest : public ViewTest,
                          public ::testing::WithParamInterface<MissingObjectCase> {};

TEST_P(MissingObjectTest, DrawsNothing) {
  const MissingObjectCase& c = GetParam();
  area = c.area;
  objPicBase = c.objPicBase;
  side = c.side;
  map->events[kP] = CellEvent{1, 1, 1, 1, c.v, 0, 0};
  draw(kP, 0);
  EXPECT_TRUE(filled(work, {100, 50, 150, 200}, kFront));
}

INSTANTIATE_TEST_SUITE_P(
    Objects, MissingObjectTest,
    ::testing::Values(MissingObjectCase{"object 8 in area 4", 8, 4, 28, false},
                      MissingObjectCase{"object 12 in area 5", 12, 5, 49, false},
                      MissingObjectCase{"a picture the map did not load", 9, 1, 5, false},
                      MissingObjectCase{"a number below the area's pictures", 6, 4, 28, false},
                      MissingObjectCase{"side story, 1 to 4 have no picture", 1, 1, 6, true}),
    [](const auto& info) {
      std::string n = info.param.what;
      for (char& ch : n) ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
      return n;
    });

struct PictureIndexCase {
  int v, objPicBase, area;
  bool side;
  int key;
};

TEST(ObjectPictureIndex, FollowsTheEditionsNumbering) {
  const PictureIndexCase cases[] = {
      // main game: 1..4 shared, the rest counted from the area's base
      {0, 5, 1, false, -1},
      {1, 5, 1, false, 0},
      {4, 28, 4, false, 3},
      {5, 5, 1, false, 4},
      {8, 5, 1, false, 7},
      {12, 5, 1, false, 11},
      {13, 13, 2, false, 4},
      {19, 13, 2, false, 10},
      {8, 13, 2, false, 11},
      {12, 13, 2, false, 12},
      {21, 21, 3, false, 4},
      {8, 21, 3, false, 12},
      {12, 21, 3, false, 13},
      {28, 28, 4, false, 4},
      {48, 28, 4, false, 24},
      {8, 28, 4, false, -1},
      {12, 28, 4, false, -1},
      {8, 49, 5, false, -1},
      {12, 49, 5, false, -1},
      {59, 49, 5, false, 14},
      {6, 28, 4, false, -1},
      // side story: 101 and above as they are, no shared 1..4, no exceptions
      {101, 6, 1, true, 101},
      {114, 20, 2, true, 114},
      {6, 6, 1, true, 6},
      {17, 6, 1, true, 17},
      {20, 20, 2, true, 6},
      {44, 38, 3, true, 12},
      {8, 6, 2, true, 8},
      {12, 6, 3, true, 12},
      {1, 6, 1, true, -1},
      {4, 6, 1, true, -1},
      {8, 20, 2, true, -1},
      {0, 6, 1, true, -1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(objectPictureIndex(c.v, c.objPicBase, c.area, c.side), c.key)
        << "v " << c.v << " base " << c.objPicBase << " area " << c.area << (c.side ? " side" : "");
  }
}

TEST_F(ViewTest, NeighbourArraysFollowTheFacing) {
  struct Case {
    int facing;
    int side0, side2;
    std::array<int, 3> depth1, depth2;
  };
  const Case cases[] = {
      {0, kP - 1, kP + 1, {kP - 51, kP - 50, kP - 49}, {kP - 101, kP - 100, kP - 99}},
      {1, kP - 50, kP + 50, {kP - 49, kP + 1, kP + 51}, {kP - 48, kP + 2, kP + 52}},
      {2, kP + 1, kP - 1, {kP + 51, kP + 50, kP + 49}, {kP + 101, kP + 100, kP + 99}},
      {3, kP + 50, kP - 50, {kP + 49, kP - 1, kP - 51}, {kP + 48, kP - 2, kP - 52}},
  };
  // Turning in place: one renderer, the same cell, each facing in turn.
  for (const Case& c : cases) {
    SCOPED_TRACE("facing " + std::to_string(c.facing));
    draw(kP, c.facing);
    EXPECT_EQ(renderer.SideCells[0], c.side0);
    EXPECT_EQ(renderer.SideCells[2], c.side2);
    EXPECT_EQ(renderer.Depth1Cells, c.depth1);
    EXPECT_EQ(renderer.Depth2Cells, c.depth2);
  }
}

TEST_F(ViewTest, FacingOutsideTheFourIsRefused) {
  draw(kP, 0);
  const auto before = renderer.Depth1Cells;
  EXPECT_THROW(draw(kP, 4), RangeError);
  EXPECT_EQ(renderer.Depth1Cells, before);
}

struct BorderCase {
  const char* what;
  int pos, facing;
  std::vector<std::array<int, 3>> opened;  // cell, direction, value
  Expect edge;                             // the wall the edge of the map shows as
};

void PrintTo(const BorderCase& c, std::ostream* os) { *os << c.what; }

class BorderTest : public ViewTest, public ::testing::WithParamInterface<BorderCase> {};

// A border opened by a script or a saved game is seen as a wall of rock; the
// cells across it (or round the side onto the next row) are never read.
TEST_P(BorderTest, LookingOffTheMapSeesRock) {
  const BorderCase& c = GetParam();
  for (const auto& [cell, dir, value] : c.opened) setWall(cell, dir, value);
  // The next row's first cells are open all round, so reading them would show.
  for (int k : {550, 551, 599}) map->cells[k] = MapCell{0, 0, 0, 0, 1, 1};
  ASSERT_NO_THROW(draw(c.pos, c.facing));
  checkAll({c.edge});
}

constexpr Rect kFrontAhead{120, 90, 90, 100};     // the front one cell ahead
constexpr Rect kFrontTwoAhead{135, 110, 50, 80};  // two cells ahead
constexpr Rect kFrontAheadLeft{0, 90, 45, 100};   // one cell ahead in the left column
constexpr Rect kNearRightFace{250, 50, 50, 200};

INSTANTIATE_TEST_SUITE_P(
    Edges, BorderTest,
    ::testing::Values(
        BorderCase{"front_open_on_the_top_row", 25, 0, {{25, 0, 0}}, {kFrontAhead, kFront}},
        BorderCase{"front_open_on_the_bottom_row", 1975, 2, {{1975, 2, 0}}, {kFrontAhead, kFront}},
        BorderCase{"left_side_open_on_the_top_row",
                   25,
                   0,
                   {{25, 3, 0}, {24, 0, 0}},
                   {kFrontAheadLeft, kFront}},
        BorderCase{"right_side_open_on_the_bottom_row",
                   1980,
                   1,
                   {{1980, 2, 0}},
                   {kNearRightFace, kRightFace}},
        BorderCase{"two_cells_ahead_off_the_top",
                   75,
                   0,
                   {{75, 0, 0}, {25, 0, 0}},
                   {kFrontTwoAhead, kFront}},
        BorderCase{"east_open_on_the_last_column", 549, 1, {{549, 1, 0}}, {kFrontAhead, kFront}},
        BorderCase{"west_open_on_the_first_column", 600, 3, {{600, 3, 0}}, {kFrontAhead, kFront}}),
    [](const auto& info) { return std::string(info.param.what); });

// A typical view: a corridor three deep with openings on both sides at
// several depths, a face piece, wall variants and objects.
void buildTypicalView(test::FixtureMap& m) {
  m.corridor(kP, kNorth, 4);
  m.open(kP, kP - 1);  // near left: the side cell's front is a wall
  m.open(kP, kP + 1);  // near right: open beyond, column 3 at depth 1
  m.open(kP + 1, kP - 49);
  m.open(kP - 50, kP - 51);  // depth 1 left: open beyond, column 1 at depth 2
  m.open(kP - 51, kP - 101);
  m.open(kP - 100, kP - 99);  // depth 2 right: a face piece
  m.cells[kP - 50].floorCode = 1;
  m.cells[kP - 100].ceilCode = 1;
  m.events[kP - 50] = CellEvent{1, 0, 0, 0, 5, 0, 0};
  m.events[kP - 100] = CellEvent{1, 0, 0, 0, 2, 0, 0};
}

TEST_F(ViewTest, TypicalViewMatchesItsReferencePicture) {
  buildTypicalView(*map);
  draw(kP, 0);
  test::expectMatchesGolden(work, "field_typical_view");
}

TEST(DrawViewInGame, ShowsTheComposedViewAndKeepsTheNeighbours) {
  test::GameHarness h(mainEdition(), false);
  Game& game = *h.game;
  FieldWindow& f = game.field();
  FieldView& v = game.part<FieldView>();
  v.src1 = sheets().src1;
  v.src2 = sheets().src2;
  v.src3 = sheets().src3;
  v.src4 = sheets().src4;
  v.src5 = sheets().src5;
  auto map = std::make_unique<test::FixtureMap>();
  buildTypicalView(*map);
  game.state.MapCells = map->cells;
  game.state.CellEvents = map->events;
  game.state.Area = 1;
  game.state.ObjPicBase = 5;
  game.state.HeroPos = kP;
  game.state.HeroFacing = 0;
  f.main().setPicture(Surface(120, 80, kWhite));  // a loading picture of its own size

  RedrawView(game);

  Surface expected(300, 300, 0);
  ViewRenderer r;
  r.compose({&map->cells, &map->events, 5, 1, false}, sheets().view(), kP, map->cells[kP], 0,
            expected);
  EXPECT_TRUE(f.work() == expected);
  EXPECT_TRUE(f.main().picture() == expected);
  EXPECT_EQ(v.renderer.Depth2Cells, (std::array<int, 3>{kP - 101, kP - 100, kP - 99}));
}

}  // namespace
}  // namespace morak
