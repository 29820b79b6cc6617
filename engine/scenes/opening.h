#pragma once

namespace morak {

class Engine;

// The opening scene played once after the hero is named; returns when it is
// over.
void PlayOpening(Engine& engine);

}  // namespace morak
