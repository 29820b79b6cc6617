#pragma once
// Which value sits where in gdata<n>.dat: the name of value i (0-based) of
// record line `line` (1-based) and how many values the line holds. Messages
// and the data checker name values by it.
#include <string>

#include "core/edition.h"

namespace morak {

int gdataValueCount(int line);
std::string gdataValueName(int line, int value, const Edition& edition);

// The record line of a value of the state.
constexpr int memberLine(int k) { return 1 + k; }
constexpr int kProgressLine = 4;
constexpr int kEquipmentLine = 5;
constexpr int inventoryLine(int i) { return 5 + i; }  // weapon and item i, 1..50
constexpr int flagLine(int i) { return 56 + i; }      // flag i, 0..999
constexpr int kPositionLine = 1056;
constexpr int kMapStateLine = 1057;

}  // namespace morak
