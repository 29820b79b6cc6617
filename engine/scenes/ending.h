#pragma once

namespace morak {

class Engine;

// The closing scene, played by the script command that ends the story. It
// leaves the closing words in the message line.
void PlayEnding(Engine& engine);

}  // namespace morak
