#include <array>

#include "battle/battle_entry.h"
#include "field/movement.h"

namespace morak {

namespace {

using Formation = std::array<int, 9>;
using FormationList = std::array<Formation, 10>;

struct AreaRule {
  int strongLevel;
  int limit;  // an encounter when r < limit, r being 1..100
  const FormationList* list;
};

const FormationList kArea1 = {{{0, 0, 0, 1, 0, 1, 0, 0, 0},
                               {0, 0, 0, 0, 2, 0, 0, 0, 0},
                               {0, 0, 0, 1, 2, 0, 0, 0, 0},
                               {0, 0, 0, 0, 5, 0, 0, 0, 0},
                               {0, 0, 0, 0, 1, 1, 0, 3, 0},
                               {0, 0, 0, 4, 0, 4, 0, 3, 0},
                               {0, 0, 0, 4, 1, 4, 3, 0, 3},
                               {0, 0, 0, 3, 4, 3, 0, 3, 0},
                               {0, 0, 0, 4, 0, 4, 3, 0, 3},
                               {0, 0, 0, 4, 4, 4, 0, 3, 0}}};
const FormationList kArea2 = {{{0, 0, 0, 6, 6, 6, 0, 0, 0},
                               {0, 0, 0, 8, 6, 8, 0, 0, 0},
                               {0, 0, 0, 9, 0, 9, 0, 0, 0},
                               {0, 0, 0, 9, 7, 9, 0, 0, 0},
                               {0, 0, 0, 7, 0, 7, 9, 0, 9},
                               {0, 0, 0, 6, 11, 6, 0, 10, 0},
                               {0, 0, 0, 0, 11, 0, 10, 10, 0},
                               {0, 0, 0, 11, 10, 10, 0, 0, 0},
                               {0, 0, 10, 11, 11, 11, 0, 0, 0},
                               {0, 0, 0, 10, 10, 10, 11, 0, 0}}};
const FormationList kArea3 = {{{0, 0, 0, 12, 0, 12, 0, 16, 0},
                               {0, 0, 0, 0, 14, 13, 0, 0, 15},
                               {0, 0, 0, 14, 14, 14, 0, 0, 0},
                               {0, 0, 0, 16, 0, 16, 0, 0, 0},
                               {0, 0, 0, 13, 12, 13, 0, 16, 0},
                               {0, 0, 0, 13, 17, 13, 15, 16, 0},
                               {0, 0, 0, 17, 17, 17, 0, 16, 16},
                               {0, 0, 0, 16, 16, 16, 0, 0, 0},
                               {0, 16, 0, 15, 0, 15, 0, 16, 0},
                               {0, 0, 0, 0, 13, 0, 16, 0, 16}}};
const FormationList kArea4 = {{{0, 0, 0, 18, 0, 18, 0, 0, 0},
                               {0, 0, 0, 19, 0, 19, 0, 0, 0},
                               {0, 0, 0, 18, 0, 22, 20, 0, 0},
                               {0, 0, 0, 21, 0, 0, 0, 0, 22},
                               {0, 0, 0, 21, 0, 0, 21, 0, 0},
                               {0, 0, 0, 20, 18, 19, 0, 0, 0},
                               {0, 0, 0, 0, 22, 0, 0, 22, 23},
                               {0, 0, 0, 21, 18, 0, 0, 22, 0},
                               {20, 0, 0, 21, 0, 0, 20, 0, 22},
                               {0, 0, 0, 20, 22, 19, 21, 0, 0}}};
const FormationList kArea4Special = {{{0, 0, 0, 20, 22, 19, 21, 0, 0},
                                      {0, 0, 0, 19, 0, 19, 0, 0, 0},
                                      {0, 0, 0, 18, 0, 20, 0, 21, 0},
                                      {0, 0, 0, 21, 0, 0, 20, 0, 18},
                                      {0, 0, 0, 21, 0, 18, 18, 0, 0},
                                      {0, 0, 0, 20, 18, 19, 0, 0, 0},
                                      {0, 0, 0, 18, 0, 18, 20, 0, 0},
                                      {0, 0, 0, 21, 18, 0, 20, 0, 0},
                                      {0, 0, 0, 21, 0, 0, 20, 0, 0},
                                      {0, 0, 0, 20, 0, 19, 21, 0, 0}}};
const FormationList kArea5 = {{{0, 0, 0, 24, 0, 24, 0, 25, 0},
                               {0, 0, 0, 25, 28, 25, 26, 0, 0},
                               {0, 0, 0, 28, 24, 28, 0, 0, 0},
                               {0, 0, 0, 0, 28, 0, 26, 0, 26},
                               {0, 0, 24, 0, 0, 28, 0, 29, 0},
                               {0, 0, 0, 27, 27, 26, 0, 29, 0},
                               {0, 0, 0, 24, 27, 24, 0, 0, 29},
                               {0, 0, 0, 30, 0, 30, 26, 0, 26},
                               {0, 0, 0, 27, 27, 27, 0, 29, 0},
                               {0, 0, 0, 30, 0, 28, 29, 0, 29}}};

const FormationList kSide1 = {{{0, 0, 0, 1, 0, 1, 0, 0, 0},
                               {0, 0, 0, 0, 2, 0, 0, 0, 0},
                               {0, 0, 0, 1, 2, 0, 0, 0, 0},
                               {0, 0, 0, 3, 2, 0, 0, 0, 0},
                               {0, 0, 0, 0, 1, 1, 0, 3, 0},
                               {0, 0, 0, 0, 0, 4, 0, 3, 0},
                               {0, 0, 0, 1, 1, 1, 3, 0, 3},
                               {0, 0, 0, 3, 4, 3, 0, 3, 0},
                               {0, 0, 0, 2, 0, 4, 3, 0, 3},
                               {0, 0, 0, 3, 4, 3, 0, 3, 0}}};
const FormationList kSide2 = {{{0, 0, 0, 6, 6, 6, 0, 0, 0},
                               {0, 0, 0, 8, 6, 8, 0, 0, 0},
                               {0, 0, 0, 5, 0, 5, 0, 0, 0},
                               {0, 0, 0, 5, 7, 5, 0, 0, 0},
                               {0, 0, 0, 7, 0, 7, 5, 0, 5},
                               {0, 0, 0, 6, 5, 6, 0, 9, 0},
                               {0, 0, 0, 0, 8, 0, 9, 9, 0},
                               {0, 0, 0, 5, 6, 7, 0, 0, 8},
                               {0, 0, 5, 9, 9, 9, 0, 0, 0},
                               {0, 0, 0, 8, 8, 8, 9, 0, 0}}};
const FormationList kSide3 = {{{0, 0, 0, 12, 0, 12, 0, 0, 0},
                               {0, 0, 0, 13, 0, 0, 0, 0, 12},
                               {0, 0, 0, 12, 11, 12, 0, 0, 0},
                               {0, 0, 0, 10, 0, 12, 0, 0, 0},
                               {0, 0, 0, 13, 12, 13, 0, 0, 0},
                               {0, 0, 0, 13, 12, 0, 12, 0, 12},
                               {0, 0, 0, 12, 11, 12, 13, 11, 0},
                               {0, 0, 0, 13, 10, 12, 0, 0, 0},
                               {0, 10, 0, 13, 0, 10, 13, 0, 0},
                               {0, 0, 0, 10, 0, 10, 12, 0, 12}}};

std::optional<AreaRule> ruleFor(const Edition& edition, int area, int specialArea) {
  if (edition.side()) {
    switch (area) {
      case 1:
        return AreaRule{11, 10, &kSide1};
      case 2:
        return AreaRule{14, 10, &kSide2};
      case 3:
        return AreaRule{19, 5, &kSide3};
      default:
        return std::nullopt;
    }
  }
  switch (area) {
    case 1:
      return AreaRule{11, 5, &kArea1};
    case 2:
      return AreaRule{13, 5, &kArea2};
    case 3:
      return AreaRule{19, 5, &kArea3};
    case 4:
      return AreaRule{23, 8, specialArea == 0 ? &kArea4 : &kArea4Special};
    case 5:
      return AreaRule{28, 6, &kArea5};
    default:
      return std::nullopt;
  }
}

}  // namespace

std::optional<std::string> RollEncounter(const Edition& edition, const GameState& state,
                                         Random& random) {
  const auto rule = ruleFor(edition, state.Area, state.SpecialArea);
  if (!rule) return std::nullopt;
  const bool strong = state.Party[0].level >= rule->strongLevel;
  const int r = random.draw(100, 1);
  if (r >= rule->limit) return std::nullopt;
  const int i = strong ? random.draw(6, 4) : random.draw(5, 0);
  const Formation& f = (*rule->list)[i];
  return EncounterCode(f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8]);
}

}  // namespace morak
