#pragma once
// Where a slot's three files are, and which of them hold the slot. A save
// keeps the slot's previous files as a backup (<file>.bak, the main file's
// backup made last) until its new files are all in place; while the main
// file's backup exists and the main file is still the one it copies, the
// save stopped before its main file went in and the backup is the slot.
#include <optional>
#include <string>

#include "core/edition.h"
#include "save/slot_format.h"

namespace morak {

struct SlotPaths {
  std::string gdata, gmap, gilist;
};

// gdata<n>.dat, gmap<n>.dat and gilist<n>.dat with the edition's prefix, in
// `folder`, found without regard to case.
SlotPaths slotPathsIn(const std::string& folder, int slot, const Edition& edition);

std::string backupOf(const std::string& path);   // where the previous file is kept
std::string pendingOf(const std::string& path);  // where the new file is written first

enum class SlotState {
  Clean,         // no backup: the slot's own files are the slot
  BackupIsSlot,  // a save stopped before its main file went in: the backup is the slot
  StaleBackup,   // a save put its files in but stopped before removing the backup
};
SlotState slotState(const SlotPaths& paths);

// Whether the slot has a main file (its own or the backup's).
bool slotPresent(const SlotPaths& paths);

// The files that hold the slot.
SlotPaths slotFilesToRead(const SlotPaths& paths);

// Reads and checks the slot; throws SlotError naming the file read and the
// line.
SlotContents readSlot(const SlotPaths& paths, const Edition& edition);

}  // namespace morak
