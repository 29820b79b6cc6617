/*
 * Draws a plan of the visited cells into a 500 x 400 picture from a tile strip built in code, with
 * labels for stairs and for the hero on top. The constructor builds the window, the hero label and
 * 33 hidden markers of each kind, and it ties a five-second timer to ShowMap. show places a hidden
 * window beside the field window and starts the timer, and close stops it. ShowMap only reads the
 * game state.
 */
#include "field/automap.h"

#include <algorithm>

#include "core/engine.h"

namespace morak {

namespace {

constexpr int kCell = 10;
constexpr int kMarkerArray = 33;
constexpr std::uint32_t kFloor = 0x1C2430;
constexpr std::uint32_t kWall = 0xE8D8A0;
const char* const kArrows[] = {"↑", "→", "↓", "←"};

}  // namespace

// The tests run in order and a later match overwrites an earlier one. Walls N=1, E=0, S=1, W=0
// have sum 2 and match only the N+S test, giving 7. Code 0 means ShowMap draws no tile for the
// cell.
int automapTile(const MapCell& c) {
  const int n = c.wallN, e = c.wallE, s = c.wallS, w = c.wallW;
  const int sum = n + e + s + w;
  int t = 0;
  if (sum == 0) t = 1;
  if (sum == 1 && n == 1) t = 2;
  if (sum == 1 && e == 1) t = 3;
  if (sum == 1 && s == 1) t = 4;
  if (sum == 1 && w == 1) t = 5;
  if (sum == 2 && n == 1 && e == 1) t = 6;
  if (sum == 2 && n == 1 && s == 1) t = 7;
  if (sum == 2 && n == 1 && w == 1) t = 8;
  if (n == 1 && e == 1 && s == 1 && w == 0) t = 9;
  if (n == 1 && e == 1 && s == 0 && w == 1) t = 10;
  if (n == 1 && e == 0 && s == 1 && w == 1) t = 11;
  if (n == 0 && e == 1 && s == 1 && w == 1) t = 12;
  if (sum == 4) t = 13;
  if (sum == 2 && e == 1 && w == 1) t = 14;
  if (sum == 2 && s == 1 && w == 1) t = 15;
  if (sum == 2 && s == 1 && e == 1) t = 16;
  return t;
}

// Tile t lies at x (t-1)*16 in a 256 x 16 strip, and row 0 of the side table is unused to match
// tile code 0. Walls are 3-pixel bars along the tile's edges, so tile 13 is closed on all four
// sides.
plat::Surface automapTiles() {
  // Which sides each tile walls in: N, E, S, W.
  static const bool sides[17][4] = {
      {},           {0, 0, 0, 0}, {1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1},
      {1, 1, 0, 0}, {1, 0, 1, 0}, {1, 0, 0, 1}, {1, 1, 1, 0}, {1, 1, 0, 1}, {1, 0, 1, 1},
      {0, 1, 1, 1}, {1, 1, 1, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {0, 1, 1, 0}};
  plat::Surface s(16 * 16, 16, kFloor);
  for (int t = 1; t <= 16; ++t) {
    const int x = (t - 1) * 16;
    // A faint grid dot keeps open floor readable against the background.
    if (t != 1) s.fillRect({x + 1, 1, 14, 14}, 0x2C3A4C);
    if (sides[t][0]) s.fillRect({x, 0, 16, 3}, kWall);
    if (sides[t][1]) s.fillRect({x + 13, 0, 3, 16}, kWall);
    if (sides[t][2]) s.fillRect({x, 13, 16, 3}, kWall);
    if (sides[t][3]) s.fillRect({x, 0, 3, 16}, kWall);
  }
  return s;
}

AutomapWindow::AutomapWindow(Engine& engine) : engine_(engine), pic_(automapTiles()) {
  window_ = std::make_unique<plat::Window>(engine.ui, "Form5", "Map", 500, 400);
  map_ = &window_->addPicture("map", 0, {0, 0, 500, 400});
  map_->setPicture(plat::Surface(500, 400, kFloor));
  for (std::size_t i = 0; i < kMarkerArray; ++i) {
    marker(up_, "lbl_U", "U", i);
    marker(down_, "lbl_D", "D", i);
  }
  hero_ = &window_->addLabel("lbl_H", 0, {0, 0, kCell, kCell}, kArrows[0], 9);
  hero_->setForeColor(0xFF4040);
  hero_->setBackColor(0x000000);
  hero_->setAlign(plat::Align::Center);
  timer1_ = std::make_unique<plat::Timer>(*window_);
  timer1_->setInterval(5000);
  timer1_->onTick = [this] { ShowMap(); };
  window_->onClose = [this] { close(); };
  // The player keeps walking with the map in front: arrows pressed over it
  // go to the field window, which walks only while its movement frame is up.
  window_->onKeyDown = [this](int key, const plat::InputEvent& ev) {
    // Keys outside the arrow range return false. For arrow keys, whatever the field window's
    // handler returns is passed back, and the result is false when that window or its handler is
    // missing.
    if (key < plat::key::Left || key > plat::key::Down) return false;
    plat::Window* field = engine_.ui.findWindow("Form1");
    return field && field->onKeyDown && field->onKeyDown(key, ev);
  };
}

AutomapWindow::~AutomapWindow() = default;

// Each new label takes the current list size as its index and starts hidden, with green behind U
// and orange behind D.
plat::Label& AutomapWindow::marker(std::vector<plat::Label*>& list, const char* name,
                                   const char* caption, std::size_t i) {
  // Beyond the 33 markers of the window's design, more are made as needed,
  // so every visited stair is shown.
  while (list.size() <= i) {
    plat::Label& l =
        window_->addLabel(name, static_cast<int>(list.size()), {0, 0, kCell, kCell}, caption, 9);
    l.setForeColor(0x000000);
    l.setBackColor(caption[0] == 'U' ? 0x60E060 : 0xF0A040);
    l.setAlign(plat::Align::Center);
    l.hide();
    list.push_back(&l);
  }
  return *list[i];
}

void AutomapWindow::ShowMap() {
  const GameState& s = engine_.state;
  plat::Surface& m = map_->picture();
  // Stretching tile 1 over the whole picture clears the previous plan. Tile 1 is plain floor,
  // because the grid dot is left out of it.
  plat::stretchBlit(m, 0, 0, 500, 400, pic_, 0, 0, 16, 16, plat::Rop::SrcCopy);
  for (plat::Label* l : up_) l->hide();
  for (plat::Label* l : down_) l->hide();
  std::size_t markers = 0;
  const int upObject = engine_.edition.stairsUp;
  const int downObject = engine_.edition.stairsDown;
  for (int k = 0; k < kMapCellsUsed; ++k) {
    if (s.Visited[k] != 1) continue;
    const int x = (k % kMapWidth) * kCell, y = (k / kMapWidth) * kCell;
    const int t = automapTile(s.MapCells[k]);
    if (t > 0)
      plat::stretchBlit(m, x, y, kCell, kCell, pic_, (t - 1) * 16, 0, 16, 16, plat::Rop::SrcCopy);
    // With 2 up stairs found before 1 down stair, the down stair uses index 2 of down_, and
    // indices 0 and 1 of down_ stay hidden.
    const int object = s.CellEvents[k].object;
    if (object == upObject || object == downObject) {
      // One running index over both arrays: 33 markers in all.
      plat::Label& l = object == upObject ? marker(up_, "lbl_U", "U", markers)
                                          : marker(down_, "lbl_D", "D", markers);
      l.move(x, y);
      l.show();
      ++markers;
    }
  }
  const int hp = s.HeroPos;
  // A HeroPos outside the cell range leaves the hero label where it was. The arrow uses only the
  // low two bits of the facing, so a facing of 5 shows the east arrow.
  if (hp >= 0 && hp < kMapCellsUsed)
    hero_->move((hp % kMapWidth) * kCell, (hp / kMapWidth) * kCell);
  hero_->setCaption(kArrows[s.HeroFacing & 3]);
  map_->refresh();
}

// The aligned x and y keep the field's own coordinate where the window fits, and fall back to the
// screen origin when the window is larger than the screen. Example: on a 1920 x 1080 screen, a
// field at 100,100 of size 800 x 600 and a 500 x 400 window give a first try at 912,100, which
// fits and is returned.
plat::Rect besideField(const plat::Rect& field, const plat::Rect& controls, int w, int h,
                       const plat::Rect& screen) {
  constexpr int kGap = 12;
  const int right = screen.x + screen.w, bottom = screen.y + screen.h;
  const int alignedY = std::clamp(field.y, screen.y, std::max(screen.y, bottom - h));
  const int alignedX = std::clamp(field.x, screen.x, std::max(screen.x, right - w));
  const plat::Rect tries[] = {
      {field.x + field.w + kGap, alignedY, w, h},
      {field.x - kGap - w, alignedY, w, h},
      {alignedX, field.y + field.h + kGap, w, h},
      {alignedX, field.y - kGap - h, w, h},
  };
  for (const plat::Rect& r : tries) {
    if (r.x >= screen.x && r.y >= screen.y && r.x + r.w <= right && r.y + r.h <= bottom) return r;
  }
  // Over the view, or partly off the desktop, rather than over the commands.
  return {std::min(screen.x, controls.x - kGap - w), alignedY, w, h};
}

void AutomapWindow::show() {
  if (!window_->visible()) {
    plat::Window& w = *window_;
    const plat::Rect own = engine_.backend.windowBounds(w.id()).value_or(
        plat::Rect{w.x(), w.y(), w.width(), w.height()});
    const plat::Rect at =
        besideField(engine_.windows().fieldWindowRect(), engine_.windows().fieldControlsRect(),
                    own.w, own.h, engine_.backend.screenBounds());
    // A window is placed by the centre of its logical rectangle; shown at
    // another factor, its real rectangle keeps that centre.
    w.setPosition(at.x + (own.w - w.width()) / 2, at.y + (own.h - w.height()) / 2);
    // The timer is started only here, when a hidden window is shown. Showing a window that is
    // already open only calls show again and leaves its position alone.
    timer1_->setEnabled(true);
  }
  window_->show();
}

void AutomapWindow::close() {
  timer1_->setEnabled(false);
  window_->hide();
}

}  // namespace morak
