#pragma once
// Recording and replaying input. Every input event reaches the game through
// the backend, and all time through its clock, so a log of timed events
// replays a session exactly. One event per line:
//   <ms> <kind> <window> <x> <y> <button> <key> <mods> <text>
// kinds: move down up key text edit close quit; mods is a sum of 1 shift,
// 2 ctrl, 4 alt; text is the rest of the line, UTF-8.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/events.h"

namespace plat {

struct TimedEvent {
  std::uint64_t ms = 0;  // since the start of the recording
  InputEvent ev;
};

std::string formatTimedEvent(const TimedEvent& e);
// Throws DataError naming the line when it cannot be read.
std::vector<TimedEvent> parseInputLog(const std::string& fileName, const std::string& text);

}  // namespace plat
