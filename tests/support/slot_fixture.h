#pragma once
// Slots for tests: one whose every saved value differs from the others, so a
// value written to or read from the wrong place shows.
#include <ostream>

#include "save/slot_contents.h"
#include "save/slot_format.h"

namespace morak {

// Failures name a slot by a few of its values rather than dumping its bytes.
inline void PrintTo(const SlotContents& c, std::ostream* os) {
  *os << "slot of \"" << c.Party[0].name << "\", $" << c.Money.get() << ", cell "
      << c.HeroPos.get();
}

}  // namespace morak

namespace morak::test {

inline SlotContents distinctSlot(const Edition& edition) {
  SlotContents c;
  int next = 1;
  auto value = [&next] { return next++ % 30000; };
  const char* names[] = {"デリンジャー,二世", "ゼロ", "ミロク"};
  for (int k = 0; k < 3; ++k) {
    PartyMember& m = c.Party[k];
    m.name = names[k];
    m.level = value();
    m.exp = value();
    m.hpMax = value() + 500;
    m.hp = m.hpMax - 1 - k;
    m.mpMax = value() + 500;
    m.mp = m.mpMax - 2 - k;
    m.power = value();
    m.stamina = value();
    m.regist = value();
    m.speed = value();
    m.joined = k % 3;
  }
  c.Money = 2000000000;
  c.Area = edition.side() ? 3 : 4;
  c.AreaStep = 7;
  c.Equipped[0] = 5;
  c.Equipped[1] = 11;
  c.Ammo[0] = 17;
  c.Ammo[1] = edition.ammoCounters > 1 ? 9 : 0;
  for (int i = 1; i <= 50; ++i) {
    c.OwnedWeapons[i] = i % 3 == 0 ? 1 : 0;
    c.ItemCounts[i] = value();
  }
  for (int i = 0; i <= 999; ++i) c.Flags[i] = (i % 2 ? -1 : 1) * value();
  c.HeroPos = 1234;
  c.HeroFacing = 3;
  c.MapLoaded = true;
  c.FieldEntered = false;
  c.SpecialArea = edition.side() ? 0 : 1;
  for (int k = 0; k < kMapCellsUsed; ++k) {
    c.MapCells[k] =
        MapCell{k % 10, k / 10 % 10, k / 100 % 10, k / 1000 % 10, (k + 3) % 10, (k + 7) % 10};
    c.CellEvents[k] =
        CellEvent{k % 2, k / 2 % 2, k / 4 % 2, k / 8 % 2, k % 1000, (k * 7) % 1000, k % 10};
  }
  return c;
}

inline SlotNames slotNames(int n, const Edition& edition) {
  const std::string s = std::to_string(n) + ".dat";
  return {edition.prefix + "gdata" + s, edition.prefix + "gmap" + s, edition.prefix + "gilist" + s};
}

}  // namespace morak::test
