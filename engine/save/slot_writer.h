#pragma once
// Writes a slot so that at every moment the old slot or the new one is whole
// on disk, whatever step a full disk, a failing folder or a power cut stops
// it at:
//   1. each new file is written beside its old one (<file>.new) and flushed;
//   2. the old files become the backup (hard links, or flushed copies where
//      the file system has none), the main file's last;
//   3. the new files are renamed into place, the main file last;
//   4. the backup is put aside, the main file's first: it becomes the next
//      save's <file>.new, overwritten in place.
// A backup left by a save that stopped is taken care of first: kept when it
// is still the slot, removed when the new files had all gone in.
#include <optional>
#include <string>

#include "save/file_ops.h"
#include "save/slot_files.h"
#include "save/slot_format.h"

namespace morak {

// Nothing when the new slot is in place; otherwise what went wrong, for the
// player (the file and the system's reason), and the old slot is still there.
std::optional<std::string> writeSlot(FileOps& ops, const SlotPaths& paths, const SlotBytes& bytes);

}  // namespace morak
