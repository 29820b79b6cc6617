#include "field/renderer.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "core/engine.h"
#include "field/field_view.h"
#include "platform/sheet.h"
#include "state/numbers.h"

namespace morak {

namespace {

using plat::Rect;
using plat::Rop;
using plat::Surface;

// The perspective steps: each cell deeper shrinks the view by these.
constexpr double kD1 = 100.0 / 3.0;
constexpr double kD2 = 200.0 / 9.0;

int px(double v) { return static_cast<int>(roundHalfEven(v)); }

// Where the pieces of one cell land in `work` for one depth and column.
struct CellLayout {
  Rect top, bottom, leftWall, rightWall, leftFace, rightFace, front, object;
  // The near face has a piece of its own; deeper ones borrow the front
  // wall's left edge.
  int leftFaceSrcX = 0;
};

struct Layouts {
  CellLayout near;
  CellLayout depth1[3];  // columns 1, 2, 3
  CellLayout depth2[3];
};

CellLayout depth1Layout(int x0) {
  const int rightX = px(x0 + 200 - kD1);
  CellLayout l;
  l.top = {x0, 50, 200, 33};
  l.bottom = {x0, 217, 200, 33};
  l.leftWall = {x0, 50, 33, 200};
  l.rightWall = {rightX, 50, 33, 200};
  l.leftFace = {x0, 83, 33, 133};
  l.rightFace = {rightX, 83, 33, 133};
  l.front = {px(x0 + kD1), 83, 133, 133};
  l.object = {x0, 50, 200, 200};
  l.leftFaceSrcX = 50;
  return l;
}

CellLayout depth2Layout(int x0) {
  const int rightX = px(x0 + 300 - 2 * (50 + kD1) - kD2);
  CellLayout l;
  l.top = {x0, 83, 133, 22};
  l.bottom = {x0, 194, 133, 22};
  l.leftWall = {x0, 83, 22, 133};
  l.rightWall = {rightX, 83, 22, 133};
  l.leftFace = {x0, 106, 22, 89};
  l.rightFace = {rightX, 106, 22, 89};
  l.front = {px(x0 + kD2), 106, 89, 89};
  l.object = {x0, 83, 133, 133};
  l.leftFaceSrcX = 50;
  return l;
}

Layouts makeLayouts() {
  Layouts t;
  t.near.top = {0, 0, 300, 50};
  t.near.bottom = {0, 250, 300, 50};
  t.near.leftWall = {0, 0, 50, 300};
  t.near.rightWall = {250, 0, 50, 300};
  t.near.leftFace = {0, 50, 50, 200};
  t.near.rightFace = {250, 50, 50, 200};
  t.near.front = {50, 50, 200, 200};
  t.near.object = {0, 0, 300, 300};
  const int x1[3] = {px(kD1 - 150), 50, px(250 - kD1)};
  const int x2[3] = {px(-50 + kD2), px(50 + kD1), px(250 - kD1 - kD2)};
  for (int c = 0; c < 3; ++c) {
    t.depth1[c] = depth1Layout(x1[c]);
    t.depth2[c] = depth2Layout(x2[c]);
  }
  return t;
}

const Layouts& layouts() {
  static const Layouts table = makeLayouts();
  return table;
}

// Source rectangles in the sheets.
constexpr Rect kTopStrip3{0, 0, 300, 50};
constexpr Rect kBottomStrip3{0, 250, 300, 50};
constexpr Rect kTopStrip2{0, 0, 300, 50};
constexpr Rect kBottomStrip2{0, 50, 300, 50};
constexpr Rect kRightFace{250, 50, 50, 200};
constexpr Rect kFrontWall{50, 50, 200, 200};
constexpr Rect kWholeView{0, 0, 300, 300};
constexpr int kWallColumn = 50;
constexpr int kMaskOffset = 300;  // image and mask share a sheet, the mask below

// A neighbour of the hero's cell as the view reaches it: its index as the
// neighbour arrays give it, and whether that is really on the map. Past the
// top or bottom row, or round the side of a row, there is only rock: a
// border side a script or a saved game opened is seen as a wall and nothing
// past it is read.
struct Near {
  int cell;
  bool onMap;
};
const MapCell kRock{1, 1, 1, 1, 0, 0};

struct Neighbours {
  Near side[3], depth1[3], depth2[3];  // 0 left, 1 ahead, 2 right
};

// A cell's sides and sheet choices as seen facing one way.
struct Seen {
  int left, front, right;
  int ceilCode, floorCode;
  int variant;
};

Seen seen(const MapCell& c, int facing) {
  Seen s;
  s.left = wallToward(c, (facing + 3) % 4);
  s.front = wallToward(c, facing);
  s.right = wallToward(c, (facing + 1) % 4);
  s.ceilCode = c.ceilCode;
  s.floorCode = c.floorCode;
  s.variant = s.ceilCode == 1 && s.floorCode == 0 ? 1 : s.ceilCode == 0 && s.floorCode == 1 ? 2 : 0;
  return s;
}

std::int64_t clippedArea(const Rect& r, const Surface& s) {
  const int x0 = std::max(r.x, 0), x1 = std::min(r.x + r.w, s.width());
  const int y0 = std::max(r.y, 0), y1 = std::min(r.y + r.h, s.height());
  if (x1 <= x0 || y1 <= y0) return 0;
  return static_cast<std::int64_t>(x1 - x0) * (y1 - y0);
}

// One redraw: the drawing steps share the sheets, the map and the neighbour
// arrays, so they live together for the length of a compose call.
class Painter {
 public:
  Painter(const ViewWorld& world, const ViewSheets& sheets, int facing, const Neighbours& near,
          Surface& work, std::int64_t& written)
      : world_(world),
        src1_(sheet(sheets.src1)),
        src2_(sheet(sheets.src2)),
        src3_(sheet(sheets.src3)),
        src4_(sheet(sheets.src4)),
        src5_(sheets.src5),
        facing_(facing),
        n_(near),
        work_(work),
        written_(written) {}

  void DrawView(int pos, const MapCell& here) {
    const Layouts& t = layouts();
    const Seen c = seen(here, facing_);
    copy(kWholeView, src4_, kWholeView);
    if (c.left == 0 && facingWall(n_.side[0]) == 0) DrawDepth1Cell(n_.depth1[0], 1);
    if (c.right == 0 && facingWall(n_.side[2]) == 0) DrawDepth1Cell(n_.depth1[2], 3);
    if (c.front == 0) DrawDepth1Cell(n_.depth1[1], 2);
    strips(t.near, c);
    if (c.left == 1) {
      leftWall(t.near, c);
    } else if (facingWall(n_.side[0]) == 1) {
      leftFace(t.near);
    }
    if (c.right == 1) {
      rightWall(t.near, c);
    } else if (facingWall(n_.side[2]) == 1) {
      rightFace(t.near);
    }
    if (c.front == 1) copy(t.near.front, src3_, kFrontWall);
    object({pos, true}, t.near);
  }

 private:
  // Column c is 1 (left), 2 (ahead) or 3 (right).
  void DrawDepth1Cell(const Near& cell, int column) {
    const CellLayout& l = layouts().depth1[column - 1];
    const Seen c = seen(at(cell), facing_);
    if (column != 3 && c.left == 0 && facingWall(n_.depth1[0]) == 0) {
      DrawDepth2Cell(n_.depth2[0], 1);
    }
    if (column != 1 && c.right == 0 && facingWall(n_.depth1[2]) == 0) {
      DrawDepth2Cell(n_.depth2[2], 3);
    }
    if (column == 2 && c.front == 0) DrawDepth2Cell(n_.depth2[1], 2);
    strips(l, c);
    if (c.left == 1) {
      leftWall(l, c);
    } else if (column != 1 && facingWall(n_.depth1[column - 2]) == 1) {
      leftFace(l);
    }
    if (c.right == 1) {
      rightWall(l, c);
    } else if (column != 3 && facingWall(n_.depth1[column]) == 1) {
      rightFace(l);
    }
    if (c.front == 1) copy(l.front, src3_, kFrontWall);
    object(cell, l);
  }

  void DrawDepth2Cell(const Near& cell, int column) {
    const CellLayout& l = layouts().depth2[column - 1];
    const Seen c = seen(at(cell), facing_);
    strips(l, c);
    if (c.left == 1) {
      leftWall(l, c);
    } else if (column != 1 && facingWall(n_.depth2[column - 2]) == 1) {
      leftFace(l);
    }
    if (c.right == 1) {
      rightWall(l, c);
    } else if (column != 3 && facingWall(n_.depth2[column]) == 1) {
      rightFace(l);
    }
    // Nothing is drawn deeper: an opening shows the far background, shrunk.
    if (c.front == 1) {
      copy(l.front, src3_, kFrontWall);
    } else {
      copy(l.front, src4_, kWholeView);
    }
    object(cell, l);
  }

  const MapCell& at(const Near& n) const { return n.onMap ? (*world_.cells)[n.cell] : kRock; }
  int facingWall(const Near& n) const { return wallToward(at(n), facing_); }

  void strips(const CellLayout& l, const Seen& c) {
    if (c.ceilCode == 1) {
      copy(l.top, src2_, kTopStrip2);
    } else {
      copy(l.top, src3_, kTopStrip3);
    }
    if (c.floorCode == 1) {
      copy(l.bottom, src2_, kBottomStrip2);
    } else {
      copy(l.bottom, src3_, kBottomStrip3);
    }
  }

  void leftWall(const CellLayout& l, const Seen& c) {
    masked(l.leftWall, src1_, {c.variant * kWallColumn, 0, kWallColumn, 300});
  }
  void rightWall(const CellLayout& l, const Seen& c) {
    masked(l.rightWall, src1_, {(c.variant + 4) * kWallColumn, 0, kWallColumn, 300});
  }
  void leftFace(const CellLayout& l) { copy(l.leftFace, src3_, {l.leftFaceSrcX, 50, 50, 200}); }
  void rightFace(const CellLayout& l) { copy(l.rightFace, src3_, kRightFace); }

  void object(const Near& cell, const CellLayout& l) {
    if (!src5_ || !cell.onMap) return;
    const CellEvent& e = (*world_.events)[cell.cell];
    const int shown = facing_ == 0   ? e.showN
                      : facing_ == 1 ? e.showE
                      : facing_ == 2 ? e.showS
                                     : e.showW;
    if (shown != 1 || e.object == 0) return;
    const int key = objectPictureIndex(e.object, world_.objPicBase, world_.area, world_.side);
    const auto it = src5_->find(key);
    if (key < 0 || it == src5_->end()) return;
    masked(l.object, it->second, kWholeView);
  }

  // Same-sized transfers (the near cell) are plain block transfers inside
  // stretchBlit; deeper cells shrink the same source rectangles.
  void copy(const Rect& to, const Surface& from, const Rect& part) {
    transfer(to, from, part, Rop::SrcCopy);
  }

  // Image over mask in one sheet: the mask clears the opaque pixels, the
  // image then fills them and leaves the rest as it was. Both transfers
  // count as written, as two separate ones would.
  void masked(const Rect& to, const Surface& from, const Rect& image) {
    plat::stretchMasked(work_, to, from, image, kMaskOffset);
    written_ += 2 * clippedArea(to, work_);
  }

  void transfer(const Rect& to, const Surface& from, const Rect& part, Rop rop) {
    plat::stretchBlit(work_, to.x, to.y, to.w, to.h, from, part.x, part.y, part.w, part.h, rop);
    written_ += clippedArea(to, work_);
  }

  static const Surface& sheet(const Surface* s) {
    static const Surface kNone;
    return s ? *s : kNone;
  }

  const ViewWorld& world_;
  const Surface& src1_;
  const Surface& src2_;
  const Surface& src3_;
  const Surface& src4_;
  const std::map<int, Surface>* src5_;
  const int facing_;
  const Neighbours& n_;
  Surface& work_;
  std::int64_t& written_;
};

}  // namespace

void ViewRenderer::compose(const ViewWorld& world, const ViewSheets& sheets, int pos,
                           const MapCell& here, int facing, plat::Surface& work) {
  if (facing < 0 || facing > 3) {
    throw RangeError("facing " + std::to_string(facing) + " is not one of 0..3");
  }
  if (!world.cells || !world.events) throw std::logic_error("view composed without a map");
  // North, east, south, west steps of a cell index.
  constexpr int kStep[4] = {-50, 1, 50, -1};
  const int left = (facing + 3) % 4, right = (facing + 1) % 4;
  Neighbours n;
  Near* rows[3] = {n.side, n.depth1, n.depth2};
  for (int depth = 0; depth <= 2; ++depth) {
    const int middle = pos + depth * kStep[facing];
    const int middleOnMap = depth == 0 ? pos : cellToward(pos, facing, depth);
    rows[depth][0] = {middle + kStep[left], middleOnMap >= 0 && cellToward(middleOnMap, left) >= 0};
    rows[depth][1] = {middle, middleOnMap >= 0};
    rows[depth][2] = {middle + kStep[right],
                      middleOnMap >= 0 && cellToward(middleOnMap, right) >= 0};
  }
  // The arrays keep the plain index arithmetic (entry 1 of SideCells is not used).
  SideCells[0] = n.side[0].cell;
  SideCells[2] = n.side[2].cell;
  Depth1Cells = {n.depth1[0].cell, n.depth1[1].cell, n.depth1[2].cell};
  Depth2Cells = {n.depth2[0].cell, n.depth2[1].cell, n.depth2[2].cell};
  pixelsWritten = 0;
  Painter(world, sheets, facing, n, work, pixelsWritten).DrawView(pos, here);
}

int objectPictureIndex(int v, int objPicBase, int area, const Edition& edition) {
  const ObjectPictures& o = edition.objects;
  if (v <= 0) return -1;
  if (o.sharedFrom > 0 && v >= o.sharedFrom) return v;
  if (v <= 4) return o.lettered ? v - 1 : -1;
  for (std::size_t i = 0; i < o.sharedNumbers.size(); ++i) {
    if (v != o.sharedNumbers[i]) continue;
    // Maps that borrow the shared pictures keep them after their own; on
    // the other maps the numbers follow the general rule.
    const MapLayout* l = edition.layout(edition.mapOfArea(area));
    if (l && l->sharedFirst) return l->sharedFirst + static_cast<int>(i);
  }
  const int key = v - objPicBase + o.firstOwnElement;
  return key < 0 ? -1 : key;
}

int objectPictureIndex(int v, int objPicBase, int area, bool side) {
  return objectPictureIndex(v, objPicBase, area, side ? sideEdition() : mainEdition());
}

void DrawView(Engine& e, int pos, int wallN, int wallE, int wallS, int wallW, int ceilCode,
              int floorCode, int facing) {
  FieldView& v = e.part<FieldView>();
  ViewCanvas& canvas = e.view();
  const GameState& s = e.state;
  const ViewWorld world{&s.MapCells, &s.CellEvents, s.ObjPicBase, s.Area, e.edition.side()};
  const ViewSheets sheets{&v.src1, &v.src2, &v.src3, &v.src4, &v.src5};
  const MapCell here{wallN, wallE, wallS, wallW, ceilCode, floorCode};
  v.renderer.compose(world, sheets, pos, here, facing, canvas.work());
  // A loading picture of another size may still be on show.
  constexpr int kView = ViewCanvas::kSize;
  if (canvas.screen().width() != kView || canvas.screen().height() != kView) {
    canvas.setScreen(Surface(kView, kView, 0));
  }
  plat::blit(canvas.screen(), 0, 0, kView, kView, canvas.work(), 0, 0, Rop::SrcCopy);
  canvas.present();
  e.ui.pump();
}

void RedrawView(Engine& e) {
  const GameState& s = e.state;
  const MapCell& c = s.MapCells[s.HeroPos];
  DrawView(e, s.HeroPos, c.wallN, c.wallE, c.wallS, c.wallW, c.ceilCode, c.floorCode, s.HeroFacing);
}

}  // namespace morak
