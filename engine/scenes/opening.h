#pragma once

namespace morak {

class Game;

// The opening scene played once after the hero is named; returns when it is
// over.
void PlayOpening(Game& game);

}  // namespace morak
