/*
 * Builds the party that battlesim fights with, either as a new game leaves it or raised to a
 * chosen hero level. partyAtLevel first resets everything through newParty. For each member who
 * has joined by that level, it adds the experience the hero gained since that member joined, turns
 * it into a level with the battle rules and applies the per-level gains. It then sets the area,
 * weapons, items and ammunition from the last pace mark the level has reached. paceOf picks the
 * table by edition.
 */
#include "autoplay/party_model.h"

#include <algorithm>

#include "battle/battle_rules.h"
#include "shell/new_game.h"

namespace morak::autoplay {

namespace {

// Measured on the play-throughs: the hero's level, the weapons and the
// supplies on arriving in each area, and when the others join.
const Pace kMainPace = {
    {
        {10, 1, 0, 1, 6, {{1, 1}, {6, 1}}},
        {12, 2, 0, 1, 10, {{1, 1}, {2, 1}, {6, 2}}},
        {15, 3, 0, 1, 12, {{2, 2}, {3, 2}, {6, 2}}},
        {20, 4, 0, 5, 12, {{2, 2}, {3, 3}, {4, 1}, {6, 3}}},
        {25, 5, 0, 5, 13, {{2, 2}, {3, 4}, {4, 2}, {5, 1}, {6, 4}}},
    },
    {0, 13, 21},
};

// Member 2 joins at hero level 13 here, and the 0 for member 3 means that member never joins in
// the side story.
const Pace kSidePace = {
    {
        {10, 1, 0, 1, 6, {{1, 1}, {3, 1}}},
        {13, 2, 0, 1, 6, {{1, 4}, {3, 1}, {4, 1}}},
        {16, 3, 0, 2, 6, {{1, 6}, {2, 1}, {3, 2}, {4, 2}}},
    },
    {0, 13, 0},
};

// Adds each per-level gain `levels` times. partyAtLevel passes reached minus the current level,
// which is never negative, and is 0 when the added experience reaches no new level.
void grow(PartyMember& m, const rules::LevelGain& g, int levels) {
  m.power += g.power * levels;
  m.stamina += g.stamina * levels;
  m.regist += g.regist * levels;
  m.speed += g.speed * levels;
  m.hpMax += g.hpMax * levels;
  m.mpMax += g.mpMax * levels;
}

}  // namespace

const Pace& paceOf(const Edition& edition) { return edition.side() ? kSidePace : kMainPace; }

void newParty(Engine& engine, const std::string& hero) {
  GameState& s = engine.state;
  s.Party[0].name = hero;
  NewGameState(s, engine.edition);
}

bool partyAtLevel(Engine& engine, int level, const std::string& hero, std::string& why) {
  const Edition& edition = engine.edition;
  const Pace& pace = paceOf(edition);
  const int first = edition.party[0].level;
  if (level < first || level > 99) {
    why = "level=" + std::to_string(level) + ": the hero's level runs from " +
          std::to_string(first) + " to 99";
    return false;
  }
  newParty(engine, hero);
  GameState& s = engine.state;
  const bool side = edition.side();
  // Hero experience grows with the square of the level: with a divisor of 10, level 20 gives 4000.
  const int heroExp = rules::levelDivisor(side, 1) * level * level;
  for (int n = 1; n <= edition.partySize; ++n) {
    PartyMember& m = s.Party[n - 1];
    // The hero joins at the edition's first level, which the range check already guarantees, so
    // joins[0] is never read.
    const int joinsAt = n == 1 ? first : pace.joins[n - 1];
    if (joinsAt == 0 || level < joinsAt) {
      m.joined = 0;
      continue;
    }
    // With a divisor of 10, a member joining at 13 with the hero at 20 gets 4000 - 1690 = 2310
    // added, and the total is capped at 32767.
    const int gained = heroExp - rules::levelDivisor(side, 1) * joinsAt * joinsAt;
    m.exp = std::min(32767, m.exp + std::max(0, gained));
    // The member's own divisor converts experience to a level, never below the level it already
    // has.
    const int reached =
        std::max<int>(m.level, rules::targetLevel(m.exp, rules::levelDivisor(side, n)));
    grow(m, rules::levelGain(side, n), reached - m.level);
    m.level = reached;
    m.hp = m.hpMax;
    m.mp = m.mpMax;
    m.joined = 1;
  }
  // Marks run by rising level, so this keeps the last one at or below the level, falling back to
  // the first. In the main pace, level 18 picks the mark for 15.
  const PaceMark* mark = &pace.marks.front();
  for (const PaceMark& p : pace.marks) {
    if (p.heroLevel <= level) mark = &p;
  }
  s.Area = mark->area;
  s.SpecialArea = mark->specialArea;
  s.OwnedWeapons[mark->blade] = 1;
  s.OwnedWeapons[mark->gun] = 1;
  s.Equipped[0] = mark->blade;
  s.Equipped[1] = mark->gun;
  // Only the listed items are overwritten, and the others keep their new-game counts.
  for (auto [item, count] : mark->items) s.ItemCounts[item] = count;
  // Slot 0 is filled to the equipped gun's magazine, and slot 1 only when the edition gives a
  // positive load.
  s.Ammo[0] = engine.tables.WeaponTable[mark->gun].magazine;
  if (edition.secondGunnerLoad > 0) s.Ammo[1] = edition.secondGunnerLoad;
  return true;
}

}  // namespace morak::autoplay
