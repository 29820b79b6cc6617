#pragma once
// The main game's battle backgrounds, 610 x 412 and opaque: the party stands
// on the right, the enemies in three diagonal rows on the left, so each floor
// is laid out along those rows and kept quiet enough for the figures.
#include <vector>

#include "canvas.h"

namespace art::fray {

constexpr int kFieldWidth = 610, kFieldHeight = 412;

struct BackgroundArt {
  const char* file;
  void (*paint)(Canvas& c);
};

std::vector<BackgroundArt> mainBattleBackgrounds();

}  // namespace art::fray
