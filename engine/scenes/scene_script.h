#pragma once
// The story scenes are lists of timed steps (core/edition.h): change the view,
// set or append text in the scene's label, then wait on the field timer.
#include <vector>

#include "core/engine.h"

namespace morak {

// Plays the steps; "@" in a text is the hero's name.
void playScene(Engine& engine, const std::vector<SceneLine>& lines);

// Escape while a scene plays: the rest of it goes by without its pauses, each
// paragraph shown whole until the player reads on, and ends as it would have.
// False when no scene is playing. The caller stops the pause under way.
bool skipScene(Engine& engine);

}  // namespace morak
