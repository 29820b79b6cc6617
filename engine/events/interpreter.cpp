#include "events/interpreter.h"

#include "events/line_runner.h"
#include "events/run_event.h"
#include "platform/paths.h"
#include "platform/text_file.h"
#include "shell/game.h"

namespace morak {

std::optional<std::string> ScriptChannel::readLine() {
  if (!open || next >= lines.size()) return std::nullopt;
  return lines[next++];
}

void Interpreter::RunEvent(int number, int family) {
  // Opening a script closes whatever the channel held.
  const int generation = ++channel_.generation;
  channel_.open = false;
  const bool side = game_.edition.side();
  const std::string path = game_.file("dat2", scriptFileName(number, family, side));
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
    while (channel_.open && channel_.generation == generation) {
      auto line = channel_.readLine();
      if (!line) break;
      // The side story stops reading at the first empty line.
      if (side && line->empty()) break;
      LineRunner(game_, *this, *line, 1).run();
    }
  } catch (const EndEvent&) {
  }
  if (channel_.generation == generation) channel_.open = false;
}

void Interpreter::RunBlockLine(const std::string& line, int level) {
  if (level == 2) game_.state.LinesUsed = 0;
  LineRunner(game_, *this, line, level).run();
}

}  // namespace morak
