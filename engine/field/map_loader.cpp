#include "field/map_loader.h"

#include <map>

#include "events/run_event.h"
#include "field/map_files.h"
#include "field/renderer.h"
#include "menus/field_window.h"
#include "shell/game.h"

namespace morak {

namespace {

// Maps 1..6 of the main game (map 5 is reached only by a warp and has none).
const MapLayout* mainEntrance(int map) {
  static const MapLayout table[] = {{0, 2, 5, 11, 0},   {8, 2, 13, 10, 11}, {5, 2, 21, 11, 12},
                                    {50, 3, 28, 24, 0}, {0, 0, 0, 0, 0},    {611, 2, 49, 14, 0}};
  if (map < 1 || map > 6 || map == 5) return nullptr;
  return &table[map - 1];
}

const MapLayout* sideEntrance(int map) {
  // The side story keeps its shared pictures at 101..114 and counts its own
  // from element 6.
  static const MapLayout table[] = {{418, 2, 6, 18, 0}, {111, 2, 20, 17, 0}, {920, 2, 38, 13, 0}};
  if (map < 1 || map > 3) return nullptr;
  return &table[map - 1];
}

void loadSheets(FieldWindow& f, int map, bool side) {
  int set = 0;
  if (side) {
    set = map == 1 || map == 2 ? 1 : map == 3 ? 3 : 0;
  } else {
    set = map >= 1 && map <= 3 ? 1 : map >= 4 && map <= 6 ? map : 0;
  }
  if (set == 0) return;
  const std::string base = "chip" + std::to_string(set);
  f.loadSheet(f.src1, "src1", "dat1", base + "1.dat");
  f.loadSheet(f.src2, "src2", "dat1", base + "2.dat");
  f.loadSheet(f.src3, "src3", "dat1", base + "3.dat");
}

}  // namespace

const MapLayout* mapLayout(bool side, int map) {
  return side ? sideEntrance(map) : mainEntrance(map);
}

std::map<int, std::string> objectPictureFiles(const MapLayout& e, bool side) {
  std::map<int, std::string> files;
  if (side) {
    for (int v = 101; v <= 114; ++v) files[v] = "obj" + zeroPadded(3, v) + ".dat";
    for (int el = 6; el <= e.lastElement; ++el) {
      files[el] = "obj" + zeroPadded(3, e.objPicBase + el - 6) + ".dat";
    }
    return files;
  }
  const char* letters[] = {"A", "B", "C", "D"};
  for (int el = 0; el < 4; ++el) files[el] = std::string("obj00") + letters[el] + ".dat";
  for (int el = 4; el <= e.lastElement; ++el) {
    files[el] = "obj" + zeroPadded(3, e.objPicBase + el - 4) + ".dat";
  }
  if (e.sharedFirst) {
    files[e.sharedFirst] = "obj008.dat";
    files[e.sharedFirst + 1] = "obj012.dat";
  }
  return files;
}

namespace {

void loadObjects(FieldWindow& f, const MapLayout& e, bool side) {
  const auto files = objectPictureFiles(e, side);
  for (auto it = f.src5.begin(); it != f.src5.end();) {
    if (files.count(it->first)) {
      ++it;
    } else {
      f.forgetSheet("src5:" + std::to_string(it->first));
      it = f.src5.erase(it);
    }
  }
  for (const auto& [element, name] : files) {
    f.loadSheet(f.src5[element], "src5:" + std::to_string(element), "dat1", name);
  }
}

}  // namespace

int mapForState(int area, int specialArea) {
  if (area == 5) return 6;
  if (specialArea == 1) return 5;
  return area;
}

void LoadMap(Game& game, int map, int mode) {
  GameState& s = game.state;
  FieldWindow& f = game.field();
  const bool side = game.edition.side();

  game.random.seedFromClock();
  const int n = game.random.draw(3, 1);
  f.main().setPicture(f.loadPicture("dat1", "nl0" + std::to_string(n) + ".dat"));
  f.lblMsg().setCaption("Now Loading...");
  game.ui.pump();

  if (!s.MapLoaded) {
    readMapFile(game.file("dat2", "map" + zeroPadded(2, map) + ".dat"), s.MapCells);
    readItemList(game.file("dat2", "ilist" + zeroPadded(2, map) + ".dat"), s.CellEvents);
    for (int k = 0; k < kMapCellsUsed; ++k) s.Visited[k] = 0;
  }

  loadSheets(f, map, side);

  const MapLayout* e = mapLayout(side, map);
  const bool placing = mode == kEnterFromBase || mode == kAfterLoad;
  if (placing && e) {
    if (mode == kEnterFromBase) {
      s.HeroPos = e->pos;
      s.HeroFacing = e->facing;
    }
    s.ObjPicBase = e->objPicBase;
    loadObjects(f, *e, side);
  }

  if (!side && placing && map == 4 && !s.MapLoaded) RunEvent(game, 142, 0);
  RedrawView(game);
  if (!side && map == 2) RunEvent(game, 50, 0);
  if (!side && map == 6) RunEvent(game, 198, 0);

  s.Visited[s.HeroPos] = 1;
  f.lblMsg().setCaption("");
}

}  // namespace morak
