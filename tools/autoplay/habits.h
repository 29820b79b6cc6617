#pragma once
// What a simple player does between fights and expeditions, through the
// menus as a player would: in the shop, the best weapon of each kind the
// money allows; in the equipment frame, the best weapon of each kind owned;
// in the field, a healing item for whoever is badly hurt. "Best" is the
// dearest: the shop's prices are the game's own ranking of its weapons.
//
// The shop and the equipment frame may not sell or equip: a frame whose
// category entries do not bring up the "<" and ">" entries does nothing, and
// the habit is then skipped with a note instead of failing.
#include <string>
#include <vector>

#include "autoplay/hands.h"
#include "shell/game.h"

namespace morak::autoplay {

struct HabitReport {
  std::string problem;             // empty when all went as a player expects
  std::vector<std::string> notes;  // what was skipped, and why
  std::vector<int> bought;         // weapon numbers
};

// At home, with the home-base menu up: buys the dearest weapon of each kind
// (guns first) that the money allows and that beats what the party has.
HabitReport buyBestWeapons(Game& game, Hands& hands);

// Equips the dearest weapon of each kind the party owns, from the home-base
// menu or, in the field, through the field menu; leaves the menu it came from
// up again.
HabitReport equipBestWeapons(Game& game, Hands& hands);

// In the field between fights: every member below half its hit points is
// given the smallest healing item that makes up most of what is missing,
// through the field menu's items; the movement arrows are up again after.
HabitReport healInTheField(Game& game, Hands& hands);

// The healing item for a member missing `missing` hit points: the smallest
// held one that restores at least half of it, else the biggest held; 0 when
// none is held. The main game's full cure is not among them.
int healingItemFor(const Engine& engine, int missing);

// The dearest weapon of a category (0 blades, 1 guns) the party owns.
int bestOwned(const Engine& engine, int category);

}  // namespace morak::autoplay
