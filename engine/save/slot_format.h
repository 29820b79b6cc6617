#pragma once
// The three files of a save slot, byte for byte. gdata<n>.dat: 1057 record
// lines (the party, progress and money, equipment, weapons and items, the
// flags, the position, the map flags), values separated by single commas,
// the name in double quotes, true and false as #TRUE# and #FALSE#, several
// lines closed by an extra 0. gmap<n>.dat: 2000 lines of six digits, one a
// map cell. gilist<n>.dat: 2000 lines of eleven columns, one a cell's event.
// All CP932 with CR LF. The game, the slot preview and the data checker all
// read slots through parseSlot.
#include <string>

#include "core/edition.h"
#include "save/slot_contents.h"

namespace morak {

constexpr int kGdataLines = 1057;

struct SlotBytes {
  std::string gdata, gmap, gilist;
};

// The names a message gives the three files (those actually read, which are
// the backup's while a save that stopped half-way left the old slot there).
struct SlotNames {
  std::string gdata, gmap, gilist;
};

// The slot's bytes. Throws SlotError for a state the format cannot carry
// back: a value outside what a slot may hold, a name with a double quote, a
// line break or a character CP932 lacks, a map digit outside 0..9.
SlotBytes formatSlot(const SlotContents& c, const Edition& edition, const SlotNames& names);

// Reads all three files and checks every value. Lines past the last one a
// file needs, and columns past a map line's width, are ignored. A negative
// item count comes back as 0. Throws SlotError naming the file and line.
SlotContents parseSlot(const SlotBytes& bytes, const SlotNames& names, const Edition& edition);

// Whether the values are all ones a slot may hold; throws SlotError naming
// the line of gdata that holds the first one that is not.
void checkSlotValues(const SlotContents& c, const Edition& edition, const std::string& gdataName);

}  // namespace morak
