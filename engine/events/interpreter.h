#pragma once
// The event script interpreter. A script is a text file of one command per
// line; command `2` makes the following lines a conditional block, run one
// line at a time by the block executor at two further levels.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/engine.h"
#include "core/services.h"

namespace morak {

// One open script: the channel every run shares. Opening a script closes the
// one it held, which ends that script's run after its current command.
struct ScriptChannel {
  std::vector<std::string> lines;
  std::size_t next = 0;
  bool open = false;
  int generation = 0;

  std::optional<std::string> readLine();
};

class Interpreter : public ScriptRunner {
 public:
  explicit Interpreter(Engine& engine) : engine_(engine) {}

  void RunEvent(int number, int family) override;
  void closeScript() override { channel_.open = false; }
  // Executes one line of a block at level 2 or 3.
  void RunBlockLine(const std::string& line, int level);

  // Hands the script channel to another script (`I`, `B`): this script ends
  // after its command, and the other runs in its place rather than inside it,
  // so a chain of any length does not deepen the stack. `after` runs once the
  // whole chain from here on has ended.
  void chainTo(int number, int family, std::function<void()> after = {});
  // The player was waited for (a message, a pause, a battle, a scene).
  void noteWait() { ++waits_; }

  // Chains that hand over this many times in a row without ever waiting for
  // the player go round for ever: the event is ended there.
  static constexpr int kChainLimit = 1000;
  // Scripts started inside scripts (a warp's arrival script) nest no deeper.
  static constexpr int kNestingLimit = 64;

  ScriptChannel& channel() { return channel_; }

 private:
  struct Chain {
    int number, family;
    std::function<void()> after;
  };
  void runOne(int number, int family);

  Engine& engine_;
  ScriptChannel channel_;
  std::optional<Chain> next_;
  long long waits_ = 0;
  int depth_ = 0;
};

// Thrown by the commands that end the whole event (B, I, a lost battle).
struct EndEvent {};

}  // namespace morak
