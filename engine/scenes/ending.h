#pragma once

namespace morak {

class Game;

// The closing scene, played by the script command that ends the story. It
// leaves the closing words in the message line.
void PlayEnding(Game& game);

}  // namespace morak
