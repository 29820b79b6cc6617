/*
 * Builds script file names and passes the free RunEvent call to the engine's Interpreter part.
 */
#include "events/run_event.h"

#include "events/interpreter.h"

namespace morak {

std::string scriptFileName(int number, int family, bool side) {
  const std::string digits = zeroPadded(3, number);
  // Family 2 uses "ibentC" only in the main edition.
  const char* base = family == 0 ? "ibent" : (family == 1 || side) ? "ibentB" : "ibentC";
  return std::string(base) + digits + ".dat";
}

void RunEvent(Engine& engine, int number, int family) {
  engine.part<Interpreter>().RunEvent(number, family);
}

}  // namespace morak
