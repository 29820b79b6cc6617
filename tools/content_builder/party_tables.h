#pragma once
// The rows of the weapon and item tables the party's pictures are drawn from,
// read from the UTF-8 sources.
#include <filesystem>
#include <string>
#include <vector>

#include "core/edition.h"

namespace build {

struct WeaponRow {
  std::string name;
  int kind = 0;  // 0 for a blade, else the gun type 1..4
};

// Rows 1.. of each table, in order.
std::vector<WeaponRow> readWeaponRows(const morak::Edition& edition,
                                      const std::filesystem::path& sourceDir);
std::vector<std::string> readItemNames(const morak::Edition& edition,
                                       const std::filesystem::path& sourceDir);

}  // namespace build
