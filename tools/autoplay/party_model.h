#pragma once
// The party as the story's pace has it when the hero reaches a level, for
// fights fought outside the story (battlesim, the balance tables).
//
// The model:
//  - the hero has level N and the experience that level stands for
//    (k * N^2, k = 10);
//  - a member who joins when the hero is at level J (the pace table below,
//    measured on the play-throughs) has joined once N >= J, with its new-game
//    experience plus what the hero gained since J (every fighting member
//    gets a fight's whole experience), and the level that stands for;
//  - every level above a member's first gives that member's level-up gains
//    once (fights rarely pass two levels at once);
//  - everybody at full hit points and energy, every gun loaded;
//  - the weapons the simple player has equipped, and the healing items,
//    clips and energy it carries, at the last mark of the pace table the
//    hero's level has reached (what the play-through had on arriving in
//    that area).
#include <string>
#include <utility>
#include <vector>

#include "core/engine.h"

namespace morak::autoplay {

struct PaceMark {
  int heroLevel = 0;  // the hero's level on arriving in the area
  int area = 1, specialArea = 0;
  int blade = 1, gun = 6;
  std::vector<std::pair<int, int>> items;  // item number, count
};

struct Pace {
  std::vector<PaceMark> marks;  // by rising level
  // The hero's level when members 2 and 3 join (0: never).
  int joins[3] = {0, 0, 0};
};

const Pace& paceOf(const Edition& edition);

// The new-game party, as NEW GAME leaves it (the hero named `hero`).
void newParty(Engine& engine, const std::string& hero);
// The party at the hero's level N; false (and why) when the model has no
// such party.
bool partyAtLevel(Engine& engine, int level, const std::string& hero, std::string& why);

}  // namespace morak::autoplay
