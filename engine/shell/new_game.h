#pragma once
// A new game: the state it starts from, the tables it loads, and the name
// entry that begins it.
#include "core/edition.h"
#include "core/engine.h"
#include "state/game_state.h"

namespace morak {

class Game;
class FieldWindow;

// The hero's name comes from the name entry; the map arrays and their flags
// keep their start-up values.
void NewGameState(GameState& s, const Edition& e);

// Loads the three tables and seeds the random service; run once when the
// field window is created.
void LoadTables(Engine& engine);

// NEW GAME: the hero's portrait on the view and the name entry.
void BeginNameEntry(Game& game);
// What the name entry's OK does: the new-game state, the opening, the party
// panel, the first home-base scene and the home-base menu.
void installNewGame(Game& game, FieldWindow& window);

}  // namespace morak
