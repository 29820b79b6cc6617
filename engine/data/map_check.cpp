#include "data/map_check.h"

#include <cctype>
#include <filesystem>
#include <memory>
#include <set>

#include "field/map_files.h"
#include "field/map_loader.h"
#include "field/renderer.h"
#include "platform/text_file.h"

namespace morak {
namespace {

// What the map loader puts in place for each map: the area whose picture
// rules apply, the entrance (-1: reached only by a warp), the object
// pictures it loads and the scripts it runs on arrival. Map 5 shows the
// pictures of map 4, from which its only way in leads.
// What the checker adds to the loader's own layout of a map: its area and the
// script it runs on arrival.
struct MapRules {
  int map;
  int area;
  int arrivalScript;  // 0 for none
  // Map 5 has no entrance and shows the pictures of map 4, which leads there.
  int layoutMap() const { return map == 5 ? 4 : map; }
};

constexpr MapRules kMainMaps[] = {{1, 1, 0},   {2, 2, 50}, {3, 3, 0},
                                  {4, 4, 142}, {5, 4, 0},  {6, 5, 198}};
constexpr MapRules kSideMaps[] = {{1, 1, 0}, {2, 2, 0}, {3, 3, 0}};

// A systematic fault (a map written by a broken tool) would otherwise bury
// the report under thousands of lines; the first ones show the pattern.
constexpr int kMaxWallReports = 20;

const Edition& editionOf(bool side) { return side ? sideEdition() : mainEdition(); }

const MapLayout& layoutOf(const MapRules& r, bool side) {
  return *editionOf(side).layout(r.layoutMap());
}

std::string cellName(int k) {
  return "cell " + std::to_string(k / kMapWidth) + "," + std::to_string(k % kMapWidth);
}

std::string lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// The src5 elements the loader fills for a map.
std::set<int> loadedPictures(const MapRules& rules, bool side) {
  std::set<int> keys;
  for (const auto& [element, file] : objectPictureFiles(layoutOf(rules, side), editionOf(side)))
    keys.insert(element);
  return keys;
}

// The object numbers with a picture, as a modder would write them.
std::string pictureRange(const MapRules& rules, bool side) {
  const MapLayout& r = layoutOf(rules, side);
  const int own = side ? r.lastElement - 6 : r.lastElement - 4;
  std::string text = side ? "101..114, " : "1..4, ";
  text += std::to_string(r.objPicBase) + ".." + std::to_string(r.objPicBase + own);
  if (r.sharedFirst) text += ", 8, 12";
  return text;
}

bool scriptsPresent(const DataFolder& folder) {
  std::error_code ec;
  const std::string head = lower(folder.edition().prefix + "ibent");
  for (const auto& entry : std::filesystem::directory_iterator(folder.path("dat2"), ec)) {
    const std::string name = lower(entry.path().filename().string());
    if (name.size() > head.size() + 4 && name.rfind(head, 0) == 0 &&
        std::isdigit(static_cast<unsigned char>(name[head.size()])) && name.ends_with(".dat")) {
      return true;
    }
  }
  return false;
}

std::string scriptName(const DataFolder& folder, int number) {
  return folder.name("dat2", "ibent" + zeroPadded(3, number) + ".dat");
}

// Reads one of the two files with the game's reader; false (and reported)
// when it is missing or does not parse.
template <class Array, class Read>
bool readWith(const DataFolder& folder, const std::string& name, Array& out, Read read,
              Problems& problems) {
  if (!folder.exists(name)) {
    problems.add(name, 0, "the file is missing");
    return false;
  }
  try {
    read(folder.path(name), out);
  } catch (const plat::DataError& e) {
    problems.add(name, e.line(),
                 e.field().empty() ? e.detail() : "field " + e.field() + ": " + e.detail());
    return false;
  } catch (const RangeError& e) {
    problems.add(name, 0, e.what());
    return false;
  }
  return true;
}

class WallReport {
 public:
  WallReport(std::string file, Problems& problems) : file_(std::move(file)), problems_(problems) {}
  ~WallReport() {
    if (count_ > kMaxWallReports) {
      problems_.add(
          file_, 0,
          "and " + std::to_string(count_ - kMaxWallReports) + " more faults of the walls");
    }
  }
  void add(int cell, const std::string& what) {
    if (++count_ <= kMaxWallReports) problems_.add(file_, cell + 1, cellName(cell) + ": " + what);
  }

 private:
  std::string file_;
  Problems& problems_;
  int count_ = 0;
};

const char* kSideNames[] = {"north", "east", "south", "west"};

int side(const MapCell& c, int s) {
  const Int16 v[] = {c.wallN, c.wallE, c.wallS, c.wallW};
  return v[s];
}

void checkWalls(const MapArray& cells, WallReport& report) {
  // The game refuses these maps when it loads them, in the same words.
  for (const OpenBorder& gap : openBorders(cells)) report.add(gap.cell, describe(gap));
  for (int k = 0; k < kMapCellsUsed; ++k) {
    const int row = k / kMapWidth, col = k % kMapWidth;
    const bool border[] = {row == 0, col == kMapWidth - 1, row == kMapHeight - 1, col == 0};
    // The movement step tests only the side of the cell the hero stands on,
    // so a wall closed on one side only lets him through one way.
    const int neighbours[][3] = {{1, 1, 3}, {kMapWidth, 2, 0}};  // offset, this side, its side
    for (const auto& [offset, mine, theirs] : neighbours) {
      if ((offset == 1 && border[1]) || (offset == kMapWidth && border[2])) continue;
      const int a = side(cells[k], mine), b = side(cells[k + offset], theirs);
      if ((a == 0) != (b == 0)) {
        report.add(k, std::string("its ") + kSideNames[mine] + " side is " + std::to_string(a) +
                          " but " + cellName(k + offset) + " has " + std::to_string(b) +
                          " on its " + kSideNames[theirs] +
                          " side: the wall can be crossed one way only");
      }
    }
  }
}

// Whether any side of the cell is open (or, with `open` false, closed).
bool anySide(const MapCell& c, bool open) {
  for (int s = 0; s < 4; ++s) {
    if ((side(c, s) == 0) == open) return true;
  }
  return false;
}

void checkEvents(const DataFolder& folder, const MapRules& rules, const std::string& name,
                 const MapArray& cells, const EventArray& events, bool scripts,
                 Problems& problems) {
  const bool isSide = folder.edition().side();
  const std::set<int> loaded = loadedPictures(rules, isSide);
  for (int k = 0; k < kMapCellsUsed; ++k) {
    const CellEvent& e = events[k];
    const auto report = [&](const std::string& what) {
      problems.add(name, k + 1, cellName(k) + ": " + what);
    };
    const int base = layoutOf(rules, isSide).objPicBase;
    if (e.object != 0 && !loaded.count(objectPictureIndex(e.object, base, rules.area, isSide))) {
      report("object " + std::to_string(e.object) + " has no picture on map " +
             std::to_string(rules.map) + " (its objects are " + pictureRange(rules, isSide) + ")");
    }
    if (e.script == 0) continue;
    if (e.trigger > 1) {
      report("trigger " + std::to_string(e.trigger) + " never runs script " +
             std::to_string(e.script) + " (0 runs it on stepping in, 1 on bumping a wall)");
    } else if (e.trigger == 1 && !anySide(cells[k], false)) {
      report("script " + std::to_string(e.script) +
             " runs on bumping a wall, but the cell has none");
    }
    if (scripts && !folder.exists(scriptName(folder, e.script))) {
      report("script " + std::to_string(e.script) + " has no file " + scriptName(folder, e.script));
    }
  }
}

}  // namespace

int checkMaps(const DataFolder& folder, Problems& problems) {
  const bool isSide = folder.edition().side();
  const bool scripts = scriptsPresent(folder);
  int files = 0;
  const auto* begin = isSide ? std::begin(kSideMaps) : std::begin(kMainMaps);
  const auto* end = isSide ? std::end(kSideMaps) : std::end(kMainMaps);
  // The two arrays of a map are large; keep them off the stack.
  auto cells = std::make_unique<MapArray>();
  auto events = std::make_unique<EventArray>();
  for (const MapRules* r = begin; r != end; ++r) {
    const std::string mapName = folder.name("dat2", "map" + zeroPadded(2, r->map) + ".dat");
    const std::string listName = folder.name("dat2", "ilist" + zeroPadded(2, r->map) + ".dat");
    files += 2;
    const bool mapRead = readWith(folder, mapName, *cells, readMapFile, problems);
    const bool listRead = readWith(folder, listName, *events, readItemList, problems);
    if (mapRead) {
      {
        WallReport walls(mapName, problems);
        checkWalls(*cells, walls);
      }
      const MapLayout* own = editionOf(isSide).layout(r->map);
      if (own && !anySide((*cells)[own->pos], true)) {
        problems.add(mapName, own->pos + 1,
                     "the entrance " + cellName(own->pos) + " is closed on all four sides");
      }
    }
    if (mapRead && listRead) checkEvents(folder, *r, listName, *cells, *events, scripts, problems);
    if (scripts && r->arrivalScript && !folder.exists(scriptName(folder, r->arrivalScript))) {
      problems.add(mapName, 0,
                   "map " + std::to_string(r->map) + " runs script " +
                       std::to_string(r->arrivalScript) + " on arrival, but " +
                       scriptName(folder, r->arrivalScript) + " is missing");
    }
  }
  return files;
}

}  // namespace morak
