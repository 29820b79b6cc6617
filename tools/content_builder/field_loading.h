#pragma once
// The pictures the view shows while a map loads: three scenes per edition,
// 300 x 300 and opaque, with "Now Loading..." written below them.
#include "canvas.h"

namespace art {

constexpr int kLoadingScenes = 3;

// Paints scene n (1..3) of the main game or of the side story.
void paintLoadingScene(Canvas& c, bool side, int n);

}  // namespace art
