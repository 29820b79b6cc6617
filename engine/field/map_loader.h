#pragma once
// Puts a map into play: the loading picture, the map and item-list files
// (unless the map in memory is to be kept), the tile sheets, the object
// pictures, the entrance, the arrival scripts and the first view.

#include <map>
#include <optional>
#include <string>

#include "core/engine.h"

namespace morak {

// The object picture files a map loads, by src5 element.
std::map<int, std::string> objectPictureFiles(const MapLayout& layout, const Edition& edition);

enum LoadMode { kEnterFromBase = 0, kEventWarp = 1, kAfterLoad = 2 };

void LoadMap(Engine& engine, int map, int mode);

// The map a game in `Area` with `SpecialArea` is played on.
int mapForState(const Edition& edition, int area, int specialArea);

// The map's two files, without the edition prefix: the cells and the cell
// events.
std::string mapFileName(int map);
std::string itemListFileName(int map);
// The first of the two that is missing from the data folder, or nothing.
std::optional<std::string> missingMapFile(const Engine& engine, int map);

}  // namespace morak
