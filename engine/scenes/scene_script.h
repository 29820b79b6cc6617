#pragma once
// The story scenes are lists of timed steps (core/edition.h): change the view,
// set or append text in the scene's label, then wait on the field timer.
#include <vector>

#include "core/engine.h"

namespace morak {

// Plays the steps; "@" in a text is the hero's name.
void playScene(Engine& engine, const std::vector<SceneLine>& lines);

}  // namespace morak
