/*
 * Puts a map into play in a fixed order. First come a random loading picture and a message, then
 * the map and item-list files when none is loaded, then the tile sheets and object pictures
 * through the FieldView slot cache. After that it sets the hero's entrance, runs the arrival
 * scripts around the first redraw and marks the hero's cell visited. Helpers name the map's files
 * and list the object pictures a layout needs.
 */
#include "field/map_loader.h"

#include "field/field_view.h"
#include "field/map_files.h"
#include "field/renderer.h"
#include "platform/paths.h"

namespace morak {

namespace {

void loadSheets(FieldView& v, const Edition& edition, int map) {
  const MapSettings* settings = edition.map(map);
  // With no settings or tile set 0, the sheets already in the slots stay as they are.
  if (!settings || settings->tileSet == 0) return;
  const std::string base = "chip" + std::to_string(settings->tileSet);
  v.loadSheet(v.src1, "src1", "dat1", base + "1.dat");
  v.loadSheet(v.src2, "src2", "dat1", base + "2.dat");
  v.loadSheet(v.src3, "src3", "dat1", base + "3.dat");
}

void loadObjects(FieldView& v, const MapLayout& layout, const Edition& edition) {
  const auto files = objectPictureFiles(layout, edition);
  // Pictures of elements the layout no longer uses are erased together with their remembered path.
  // Otherwise a later loadSheet into the new, empty src5 entry would find the path unchanged and
  // skip the load.
  for (auto it = v.src5.begin(); it != v.src5.end();) {
    if (files.count(it->first)) {
      ++it;
    } else {
      v.forgetSheet("src5:" + std::to_string(it->first));
      it = v.src5.erase(it);
    }
  }
  for (const auto& [element, name] : files) {
    v.loadSheet(v.src5[element], "src5:" + std::to_string(element), "dat1", name);
  }
}

}  // namespace

// Later groups overwrite earlier ones for the same element. Example: firstOwnElement 4, objPicBase
// 20 and lastElement 6 map elements 4..6 to obj020, obj021 and obj022.
std::map<int, std::string> objectPictureFiles(const MapLayout& e, const Edition& edition) {
  const ObjectPictures& o = edition.objects;
  std::map<int, std::string> files;
  if (o.lettered) {
    const char* letters[] = {"A", "B", "C", "D"};
    for (int el = 0; el < 4; ++el) files[el] = std::string("obj00") + letters[el] + ".dat";
  }
  for (int v = o.sharedFrom; o.sharedFrom > 0 && v <= o.sharedTo; ++v) {
    files[v] = "obj" + zeroPadded(3, v) + ".dat";
  }
  for (int el = o.firstOwnElement; el <= e.lastElement; ++el) {
    files[el] = "obj" + zeroPadded(3, e.objPicBase + el - o.firstOwnElement) + ".dat";
  }
  if (e.sharedFirst) {
    for (std::size_t i = 0; i < o.sharedNumbers.size(); ++i) {
      files[e.sharedFirst + static_cast<int>(i)] =
          "obj" + zeroPadded(3, o.sharedNumbers[i]) + ".dat";
    }
  }
  return files;
}

int mapForState(const Edition& edition, int area, int specialArea) {
  const int map = edition.mapOfArea(area);
  // An area played on a map of another number has no special area.
  if (map != 0 && map != area) return map;
  // Special area 1 plays on map 5, and any other value plays on the area's own number.
  if (specialArea == 1) return 5;
  return area;
}

void LoadMap(Engine& e, int map, int mode) {
  GameState& s = e.state;
  FieldView& v = e.part<FieldView>();

  e.random.seedFromClock();
  const int n = e.random.draw(3, 1);
  e.view().setScreen(e.loadPicture("dat1", "nl0" + std::to_string(n) + ".dat"));
  e.message().setMessage("Now Loading...");
  // Pumping lets the window show the loading picture and message before the file work starts.
  e.ui.pump();

  // wasLoaded is read before the block so that the entry-only scripts run only when the files were
  // read in this call.
  const bool wasLoaded = s.MapLoaded;
  if (!s.MapLoaded) {
    const std::string mapFile = e.file("dat2", mapFileName(map));
    readMapFile(mapFile, s.MapCells);
    // An open edge would walk the hero off the map: the map is refused here,
    // naming the line, instead of failing later on a cell that is not there.
    refuseOpenBorder(s.MapCells, mapFile);
    readItemList(e.file("dat2", itemListFileName(map)), s.CellEvents);
    // Visited is cleared only when the files are read fresh, so a kept map keeps its explored
    // plan.
    for (int k = 0; k < kMapCellsUsed; ++k) s.Visited[k] = 0;
  }

  loadSheets(v, e.edition, map);

  const MapLayout* layout = e.edition.layout(map);
  const bool placing = mode == kEnterFromBase || mode == kAfterLoad;
  if (placing && layout) {
    if (mode == kEnterFromBase) {
      s.HeroPos = layout->pos;
      s.HeroFacing = layout->facing;
    }
    s.ObjPicBase = layout->objPicBase;
    loadObjects(v, *layout, e.edition);
  }

  for (const ArrivalScript& a : e.edition.arrivalScripts) {
    if (a.map == map && a.onEntryOnly && placing && !wasLoaded) e.scripts().RunEvent(a.script, 0);
  }
  // The entry-only scripts run before the first redraw, and the other arrival scripts run after
  // it.
  RedrawView(e);
  for (const ArrivalScript& a : e.edition.arrivalScripts) {
    if (a.map == map && !a.onEntryOnly) e.scripts().RunEvent(a.script, 0);
  }

  s.Visited[s.HeroPos] = 1;
  e.message().setMessage("");
}

std::string mapFileName(int map) { return "map" + zeroPadded(2, map) + ".dat"; }

std::string itemListFileName(int map) { return "ilist" + zeroPadded(2, map) + ".dat"; }

std::optional<std::string> missingMapFile(const Engine& engine, int map) {
  for (const std::string& name : {mapFileName(map), itemListFileName(map)}) {
    if (!plat::fileExists(engine.file("dat2", name))) return name;
  }
  return std::nullopt;
}

}  // namespace morak
