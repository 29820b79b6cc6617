#pragma once
// The three read-only tables: weapons, items and enemies. Row 0 of each means
// "none" and stays empty.
#include <string>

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

struct TableFiles {
  std::string weapons, items, enemies;  // full paths
  int weaponRows = 13, itemRows = 12, enemyRows = 38;
};

// Reads the three tables. Throws plat::DataError naming the file, the line and
// the field on a missing file, a record cut short or a bad field.
Tables readTables(const TableFiles& files);

}  // namespace morak
