#pragma once
// The event script interpreter's entry point: runs script `number` of
// `family` (0 cell events, 1 home-base scenes, 2 menu scenes) to its end.

#include <string>

namespace morak {

class Engine;

void RunEvent(Engine& engine, int number, int family);

// The file name of a script: family prefix, the number as at least three
// digits, ".dat" (without the edition prefix and folder).
std::string scriptFileName(int number, int family, bool side);

}  // namespace morak
