/*
 * Turns area, member, enemy, effect, item and weapon numbers into the file names and sheet sizes a
 * fight loads, each name built from a prefix, the numbers and an extension; a 0 x 0 Size lets the
 * picture keep its own size.
 */
#include "battle/battle_files.h"

#include "battle/battle_rules.h"
#include "state/numbers.h"

namespace morak::battle_files {

// In the side story areas 1 and 2 share one background, and an area without a case gets an empty
// name.
std::string background(bool side, int area, int specialArea) {
  if (side) {
    if (area == 1 || area == 2) return "bb01.dat";
    if (area == 3) return "bb03.dat";
    return {};
  }
  if (area >= 1 && area <= 3) return "bb01.dat";
  if (area == 4) return specialArea == 1 ? "bb05.dat" : "bb04.dat";
  if (area == 5) return "bb06.dat";
  return {};
}

std::string memberSheet(int member, int sheet, int picture) {
  return "w" + std::to_string(member) + std::to_string(sheet) + std::to_string(picture) + ".dat";
}

Size heroGun(int kind) {
  if (kind == 1) return {1600, 500};
  if (kind >= 2 && kind <= 4) return {1200, 500};
  return {};
}

Size memberSheetSize(bool side, int member, int sheet) {
  if (side) return sheet == 1 ? Size{800, 480} : Size{1330, 420};
  if (sheet == 1) return {800, 500};
  return {member == 2 ? 1200 : 800, 500};
}

std::string enemySheet(int id) { return "enemy" + zeroPadded(2, id) + ".dat"; }

// Frames lie side by side, so the width is frames times the cell width, and the height is doubled
// for the masks below.
Size enemySheetSize(const EnemyRecord& e) { return {e.frames * e.cellWidth, 2 * e.cellHeight}; }

std::string effectSheet(int effect) { return "effect" + zeroPadded(2, effect) + ".dat"; }

Size effectSheetSize(int effect) {
  const int w = rules::effectSheetWidth(effect);
  return w ? Size{w, 2 * kEffectFrame} : Size{};
}

std::string itemPicture(int item) { return "item" + zeroPadded(2, item) + ".dat"; }

std::string effectSound(int effect) { return "effect" + zeroPadded(2, effect) + ".wav"; }

std::string bladeSound(int blade) { return "w1" + std::to_string(blade) + ".wav"; }

// Guns are numbered after the blades, so subtracting kLastBlade leaves the gun's own number for
// the name.
std::string gunSound(int weapon) { return "w2" + std::to_string(weapon - kLastBlade) + ".wav"; }

std::string reloadSound(int kind) { return "w3" + std::to_string(kind) + ".wav"; }

}  // namespace morak::battle_files
