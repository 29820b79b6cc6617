#pragma once
// The three read-only tables: weapons, items and enemies. Row 0 of each means
// "none" and stays empty.
#include <string>
#include <vector>

#include "state/numbers.h"

namespace morak {

struct WeaponRecord {
  std::string name;
  Int16 kind, reach;
  Int32 price;
  Int16 attack, accuracy, delay, magazine;
};

struct ItemRecord {
  std::string name;
  Int16 useClass, amount;
};

struct EnemyRecord {
  std::string name;
  Int16 kind, hp, cellWidth, cellHeight, frames, defense;
  Int16 curPower, curSpeed, curEffect, curAllTargets;
  Int16 powerA, speedA, effectA, allTargetsA;
  Int16 powerB, speedB, effectB, allTargetsB;
  Int16 exp, dropItem;
};

struct Tables {
  BoundedArray<WeaponRecord, 0, 100> WeaponTable;
  BoundedArray<ItemRecord, 0, 100> ItemTable;
  BoundedArray<EnemyRecord, 0, 100> EnemyTable;
};

// Enemy attacks have effects 1..kEnemyEffects; the standard attack draws
// frames 0..kStandardFrames-1 of an enemy's sheet.
constexpr int kEnemyEffects = 17;
constexpr int kStandardFrames = 3;
// Weapons 1..kLastBlade are the hero's blades, the rest his guns.
constexpr int kLastBlade = 5;
// The battle's play field, which every enemy frame must fit.
constexpr int kBattleWidth = 610, kBattleHeight = 412;

struct TableFiles {
  std::string weapons, items, enemies;  // full paths
  int weaponRows = 13, itemRows = 12, enemyRows = 38;
  // Refuse a record whose values the game cannot use (recordFaults); the
  // data checker reads without, to list every fault of every record.
  bool checkValues = true;
};

// Reads the three tables. Throws plat::DataError naming the file, the line and
// the field on a missing file, a record with a field too few or too many, a
// bad field, or (with checkValues) values the game cannot use.
Tables readTables(const TableFiles& files);

// What is wrong with the values of record `row`, in words, first fault
// first: a name that is empty or holds a control character, a value outside
// the range the menus and the battle rely on (a negative price or hp, a
// speed of 0 the turn timer would divide by, a gun that cannot fire, ...).
std::vector<std::string> recordFaults(const WeaponRecord& w, int row);
std::vector<std::string> recordFaults(const ItemRecord& it, int row);
std::vector<std::string> recordFaults(const EnemyRecord& e, int row);

}  // namespace morak
