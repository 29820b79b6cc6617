/*
 * Runs event scripts one line at a time through LineRunner, with all of them sharing a single
 * ScriptChannel. RunEvent calls runOne in a loop, so scripts that hand over with chainTo run one
 * after another rather than inside each other. Their `after` callbacks run in reverse order once
 * the chain ends. A generation counter on the channel lets a script opened from inside another
 * stop the outer loop.
 */
#include "events/interpreter.h"

#include <iostream>

#include "events/line_runner.h"
#include "events/run_event.h"
#include "platform/paths.h"
#include "platform/text_file.h"

namespace morak {

std::optional<std::string> ScriptChannel::readLine() {
  // A closed channel reads as ended, so closeScript or chainTo stops the running script before its
  // next line.
  if (!open || next >= lines.size()) return std::nullopt;
  return lines[next++];
}

void Interpreter::chainTo(int number, int family, std::function<void()> after) {
  channel_.open = false;
  next_ = Chain{number, family, std::move(after)};
}

void Interpreter::RunEvent(int number, int family) {
  if (depth_ >= kNestingLimit) {
    std::cerr << engine_.edition.caption << ": "
              << scriptFileName(number, family, engine_.edition.side())
              << ": scripts started inside scripts nest too deep; not run\n";
    return;
  }
  ++depth_;
  // Leave lowers depth_ however this call exits, including by exception.
  struct Leave {
    int& depth;
    ~Leave() { --depth; }
  } leave{depth_};

  std::vector<std::function<void()>> afters;
  int handOvers = 0;
  long long waitsAtHandOver = waits_;
  next_.reset();
  for (Chain current{number, family, {}};;) {
    runOne(current.number, current.family);
    if (!next_) break;
    current = std::move(*next_);
    next_.reset();
    if (current.after) afters.push_back(std::move(current.after));
    // Only hand-overs since the last wait count: any message, pause or battle resets the count to
    // zero.
    if (waits_ != waitsAtHandOver) {
      handOvers = 0;
      waitsAtHandOver = waits_;
    }
    // On the 1001st hand-over in a row the pending script is not run, but its after callback is
    // already queued and still runs.
    if (++handOvers > kChainLimit) {
      std::cerr << engine_.edition.caption << ": "
                << scriptFileName(current.number, current.family, engine_.edition.side())
                << ": scripts hand over to each other " << kChainLimit
                << " times without waiting for the player; the event is ended\n";
      break;
    }
  }
  // What each hand-over left to do, innermost first, as if they had nested.
  for (auto it = afters.rbegin(); it != afters.rend(); ++it) (*it)();
}

void Interpreter::runOne(int number, int family) {
  // Opening a script closes whatever the channel held.
  const int generation = ++channel_.generation;
  channel_.open = false;
  const bool side = engine_.edition.side();
  const std::string path = engine_.file("dat2", scriptFileName(number, family, side));
  // A script that is missing or unreadable ends the event at once.
  if (!plat::fileExists(path)) return;
  try {
    channel_.lines = plat::readTextLines(path);
  } catch (const plat::DataError&) {
    return;
  }
  channel_.next = 0;
  channel_.open = true;
  try {
    // A script opened from inside this one bumps the generation and stops this loop; the check
    // below then leaves the newer script's channel untouched.
    while (channel_.open && channel_.generation == generation) {
      auto line = channel_.readLine();
      if (!line) break;
      if (engine_.edition.emptyLineEndsScript && line->empty()) break;
      LineRunner(engine_, *this, *line, 1).run();
    }
  } catch (const EndEvent&) {
  }
  if (channel_.generation == generation) channel_.open = false;
}

void Interpreter::RunBlockLine(const std::string& line, int level) {
  // A level-2 line starts its count at zero, so the level-1 block can add the extra lines it
  // consumed.
  if (level == 2) engine_.state.LinesUsed = 0;
  LineRunner(engine_, *this, line, level).run();
}

}  // namespace morak
