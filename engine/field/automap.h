#pragma once
// The automap window (Form5): a plan of the visited cells of the current map,
// the stair markers found there and the hero with his facing. It redraws
// itself every five seconds while it is open.
#include <memory>
#include <vector>

#include "platform/ui.h"
#include "state/game_state.h"

namespace morak {

class Engine;

class AutomapWindow {
 public:
  explicit AutomapWindow(Engine& engine);
  ~AutomapWindow();

  // Redraws the whole plan from the game state.
  void ShowMap();
  // Shows the window beside the field window (where it was, if it is up).
  void show();
  // Closing hides the window and stops its timer until it is shown again.
  void close();
  plat::Window& window() { return *window_; }
  plat::PictureBox& map() { return *map_; }
  const plat::Surface& pic() const { return pic_; }

 private:
  plat::Label& marker(std::vector<plat::Label*>& list, const char* name, const char* caption,
                      std::size_t i);

  Engine& engine_;
  std::unique_ptr<plat::Window> window_;
  plat::PictureBox* map_ = nullptr;
  plat::Label* hero_ = nullptr;
  std::vector<plat::Label*> up_, down_;
  plat::Surface pic_;
  std::unique_ptr<plat::Timer> timer1_;
};

// Where a w x h window goes beside the field window `field` on `screen`:
// right of it where there is room, else left of it, below or above; where
// there is none, as far left as leaves `controls` (the panel and the
// commands) clear.
plat::Rect besideField(const plat::Rect& field, const plat::Rect& controls, int w, int h,
                       const plat::Rect& screen);

// The tile code (0..16) of a cell from its four walls.
int automapTile(const MapCell& c);

// The window's own tile strip: 16 tiles of 16 x 16.
plat::Surface automapTiles();

}  // namespace morak
