// The values a slot may hold. A save refuses a state outside them and a load
// refuses a slot outside them, so every slot the game writes loads again and
// nothing it loads can walk the party off the map or index past a table.
#include "field/map_loader.h"
#include "save/slot_error.h"
#include "save/slot_format.h"
#include "save/slot_layout.h"

namespace morak {

namespace {

class Checker {
 public:
  Checker(const std::string& file, const Edition& e) : file_(file), edition_(e) {}
  void range(int line, int value, long long v, long long lo, long long hi) const {
    if (v < lo || v > hi) {
      throw slot_error::outOfRange(file_, line, gdataValueName(line, value, edition_), v, lo, hi);
    }
  }

 private:
  const std::string& file_;
  const Edition& edition_;
};

constexpr int kMax16 = 32767;
// What event scripts can set: one digit each.
constexpr int kMaxArea = 9, kMaxStep = 9, kMaxJoined = 9;

}  // namespace

void checkSlotValues(const SlotContents& c, const Edition& e, const std::string& file) {
  const Checker check(file, e);
  for (int k = 0; k < 3; ++k) {
    const PartyMember& m = c.Party[k];
    const int line = memberLine(k);
    const int stats[] = {m.level, m.exp,   m.hp,      m.hpMax,  m.mp,
                         m.mpMax, m.power, m.stamina, m.regist, m.speed};
    for (int i = 0; i < 10; ++i) check.range(line, i + 1, stats[i], 0, kMax16);
    check.range(line, 3, m.hp, 0, m.hpMax);
    check.range(line, 5, m.mp, 0, m.mpMax);
    check.range(line, 11, m.joined, 0, kMaxJoined);
    // Whoever can fight charges on a timer that divides by the speed.
    if (k < e.partySize) check.range(line, 10, m.speed, 1, kMax16);
  }
  check.range(kProgressLine, 0, c.Area, 0, kMaxArea);
  check.range(kProgressLine, 1, c.AreaStep, 0, kMaxStep);
  check.range(kProgressLine, 2, c.Money, 0, 2147483647LL);
  check.range(kEquipmentLine, 0, c.Equipped[0], 0, e.weaponRows);
  check.range(kEquipmentLine, 1, c.Equipped[1], 0, e.weaponRows);
  for (int i = 0; i < e.ammoCounters; ++i) check.range(kEquipmentLine, 2 + i, c.Ammo[i], 0, kMax16);
  for (int i = 1; i <= 50; ++i) check.range(inventoryLine(i), 0, c.OwnedWeapons[i], 0, 1);
  check.range(kPositionLine, 0, c.HeroPos, 0, kHomeBase);
  check.range(kPositionLine, 1, c.HeroFacing, 0, 3);
  check.range(kMapStateLine, 2, c.SpecialArea, 0, 1);
  // Away from the base the party stands on a map, which must be one of this
  // game's.
  if (c.HeroPos != kHomeBase) {
    const int map = mapForState(e, c.Area, c.SpecialArea);
    if (!e.map(map)) throw slot_error::noMap(file, kProgressLine, c.Area, map);
  }
}

}  // namespace morak
