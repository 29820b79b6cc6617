#pragma once
// Puts a map into play: the loading picture, the map and item-list files
// (unless the map in memory is to be kept), the tile sheets, the object
// pictures, the entrance, the arrival scripts and the first view.

namespace morak {

class Game;

enum LoadMode { kEnterFromBase = 0, kEventWarp = 1, kAfterLoad = 2 };

void LoadMap(Game& game, int map, int mode);

// The map a game in `Area` with `SpecialArea` is played on.
int mapForState(int area, int specialArea);

}  // namespace morak
