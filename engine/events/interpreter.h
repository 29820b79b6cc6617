#pragma once
// The event script interpreter. A script is a text file of one command per
// line; command `2` makes the following lines a conditional block, run one
// line at a time by the block executor at two further levels.
#include <optional>
#include <string>
#include <vector>

namespace morak {

class Game;

// One open script: the channel every run shares. Opening a script closes the
// one it held, which ends that script's run after its current command.
struct ScriptChannel {
  std::vector<std::string> lines;
  std::size_t next = 0;
  bool open = false;
  int generation = 0;

  std::optional<std::string> readLine();
};

class Interpreter {
 public:
  explicit Interpreter(Game& game) : game_(game) {}

  void RunEvent(int number, int family);
  // Executes one line of a block at level 2 or 3.
  void RunBlockLine(const std::string& line, int level);
  // Closes the script channel (the lost battle does this).
  void closeChannel() { channel_.open = false; }

 private:
  friend class LineRunner;
  void runTopLevelBlock(const std::string& line);

  Game& game_;
  ScriptChannel channel_;
};

// Thrown by the commands that end the whole event (B, I, a lost battle).
struct EndEvent {};

}  // namespace morak
