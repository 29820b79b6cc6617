#pragma once
// The effect sheets: 100 x 100 frames side by side, each image above its
// mask, drawn centred on the actor that is struck. The frames play in order:
// they grow, flash and fade.
#include "platform/surface.h"

namespace art::fray {

constexpr int kEffects = 17;
constexpr int kEffectSize = 100;

// How many frames effect n (1..17) holds.
int effectFrames(int n);
plat::Surface effectSheet(int n);

}  // namespace art::fray
