/*
 * Gives the number of values on each record line of gdata and the name a message uses for each
 * value, using the line constants from the header. The two functions follow the same layout. On a
 * line whose last value is the closing 0, that last value is named kClosing.
 */
#include "save/slot_layout.h"

namespace morak {

namespace {

// Values 0 to 11 of a party line, in order; value 12 is the closing 0.
constexpr const char* kMemberFields[] = {"name",  "level", "exp",     "hp",     "hpMax", "mp",
                                         "mpMax", "power", "stamina", "regist", "speed", "joined"};
constexpr const char* kClosing = "the closing 0";

std::string indexed(const char* base, int i) {
  return std::string(base) + "(" + std::to_string(i) + ")";
}

}  // namespace

int gdataValueCount(int line) {
  if (line <= 3) return 13;
  if (line == kProgressLine || line == kEquipmentLine) return 4;
  if (line < inventoryLine(50)) return 2;
  if (line == inventoryLine(50)) return 3;
  if (line < flagLine(999)) return 1;
  if (line == flagLine(999)) return 2;
  return 3;
}

std::string gdataValueName(int line, int value, const Edition& edition) {
  if (line <= 3) {
    if (value >= 12) return kClosing;
    return indexed("Party", line - 1) + "." + kMemberFields[value];
  }
  if (line == kProgressLine) {
    constexpr const char* names[] = {"Area", "AreaStep", "Money", kClosing};
    return names[value];
  }
  if (line == kEquipmentLine) {
    if (value < 2) return indexed("Equipped", value);
    // With two counters, values 2 and 3 are Ammo(0) and Ammo(1), so no value on this line is named
    // the closing 0.
    if (edition.ammoCounters > 1) return indexed("Ammo", value - 2);
    return value == 2 ? "Ammo" : kClosing;
  }
  if (line <= inventoryLine(50)) {
    if (value == 2) return kClosing;
    return indexed(value == 0 ? "OwnedWeapons" : "ItemCounts", line - inventoryLine(0));
  }
  if (line <= flagLine(999)) return value == 0 ? indexed("Flags", line - flagLine(0)) : kClosing;
  if (line == kPositionLine) {
    constexpr const char* names[] = {"HeroPos", "HeroFacing", kClosing};
    return names[value];
  }
  constexpr const char* names[] = {"MapLoaded", "FieldEntered", "SpecialArea"};
  return names[value];
}

}  // namespace morak
