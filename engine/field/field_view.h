#pragma once
// What the field keeps for drawing the view: the map's tile sheets, the
// object pictures, the far background and the renderer with the neighbour
// cells of its last redraw. A part of the engine (one for the whole run).
#include <map>
#include <string>

#include "core/engine.h"
#include "field/renderer.h"
#include "platform/surface.h"

namespace morak {

class FieldView {
 public:
  explicit FieldView(Engine& engine);

  plat::Surface src1, src2, src3, src4;
  std::map<int, plat::Surface> src5;
  ViewRenderer renderer;

  // Loads a picture into one of the sheet slots, unless that slot already
  // holds that very file: data files do not change while the game runs, and
  // re-entering an area then costs no picture loading at all.
  void loadSheet(plat::Surface& dst, const std::string& slot, const std::string& sub,
                 const std::string& name);
  void forgetSheet(const std::string& slot) { sheetFiles_.erase(slot); }

 private:
  Engine& engine_;
  std::map<std::string, std::string> sheetFiles_;
};

}  // namespace morak
