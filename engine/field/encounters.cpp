/*
 * Picks a random encounter for the current area from the edition's table and turns the chosen
 * formation into a code of two digits per slot. A leader at or above the area's strongLevel draws
 * the formation index from the higher draw, and anyone else from the lower one.
 */
#include <cstdio>

#include "field/movement.h"

namespace morak {

namespace {

const EncounterArea* areaFor(const Edition& edition, int area, int specialArea) {
  for (const EncounterArea& a : edition.encounters) {
    if (a.area != area) continue;
    // A list kept for a special area is chosen by 0 or anything else.
    if (a.specialArea < 0 || (a.specialArea == 0) == (specialArea == 0)) return &a;
  }
  return nullptr;
}

}  // namespace

std::string EncounterCode(const Formation& slots) {
  std::string code;
  for (int e : slots) {
    char two[16];
    // The slots {3, 12} give "0312". A value of 100 or more takes three characters.
    std::snprintf(two, sizeof two, "%02d", e);
    code += two;
  }
  return code;
}

std::optional<std::string> RollEncounter(const Edition& edition, const GameState& state,
                                         Random& random) {
  const EncounterArea* rule = areaFor(edition, state.Area, state.SpecialArea);
  if (!rule) return std::nullopt;
  const bool strong = state.Party[0].level >= rule->strongLevel;
  const int r = random.draw(100, 1);
  if (r >= rule->limit) return std::nullopt;
  const int i = strong ? random.draw(6, 4) : random.draw(5, 0);
  return EncounterCode(rule->formations[static_cast<std::size_t>(i)]);
}

}  // namespace morak
