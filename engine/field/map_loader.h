#pragma once
// Puts a map into play: the loading picture, the map and item-list files
// (unless the map in memory is to be kept), the tile sheets, the object
// pictures, the entrance, the arrival scripts and the first view.

#include <map>
#include <string>

namespace morak {

class Game;

// Where a map puts the hero when the party enters it, and which object
// pictures it shows.
struct MapLayout {
  int pos, facing, objPicBase;
  int lastElement;      // object pictures fill src5 up to this element
  int sharedFirst = 0;  // where obj008 and obj012 go, 0 for none
};

// Nothing for a map without an entrance of its own (map 5 of the main game).
const MapLayout* mapLayout(bool side, int map);
// The object picture files a map loads, by src5 element.
std::map<int, std::string> objectPictureFiles(const MapLayout& layout, bool side);

enum LoadMode { kEnterFromBase = 0, kEventWarp = 1, kAfterLoad = 2 };

void LoadMap(Game& game, int map, int mode);

// The map a game in `Area` with `SpecialArea` is played on.
int mapForState(int area, int specialArea);

}  // namespace morak
