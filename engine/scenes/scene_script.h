#pragma once
// The story scenes are lists of timed steps: set or append text in Label1,
// change the picture, then wait.
#include <functional>
#include <string>
#include <vector>

namespace morak {

class Game;

struct SceneStep {
  enum Kind { Set, Append, Action } kind = Set;
  std::string text;
  int breaks = 0;                     // line breaks before appended text
  std::function<void(Game&)> action;  // runs before the text
  int waitMs = 0;
};

// Plays the steps: the action, the text, then the wait on the field timer.
void playScene(Game& game, const std::vector<SceneStep>& steps);

}  // namespace morak
