/*
 * Looks for each of the four save slots in dat2 and runs the game's own slot reader on every slot
 * present. A SlotError is turned into a problem at the failing file and line.
 */
#include "data/slot_check.h"

#include "platform/paths.h"
#include "save/file_ops.h"
#include "save/slot_error.h"
#include "save/slot_files.h"

namespace morak {

namespace {
constexpr int kSlots = 4;  // the chooser's DATA 1 .. DATA 4
}

int checkSlots(const DataFolder& folder, Problems& problems) {
  const std::string dat2 = plat::resolvePath(folder.root(), "dat2");
  int checked = 0;
  for (int n = 1; n <= kSlots; ++n) {
    const SlotPaths paths = slotPathsIn(dat2, n, folder.edition());
    if (!slotPresent(paths)) continue;
    // Each slot present counts as three files.
    checked += 3;
    if (slotState(paths) == SlotState::BackupIsSlot) {
      // An interrupted save is only a warning; the slot is still read below.
      problems.warn("dat2/" + baseName(backupOf(paths.gdata)), 0,
                    "a save into slot " + std::to_string(n) +
                        " stopped half-way; the game loads this backup until the slot is saved "
                        "again");
    }
    try {
      readSlot(paths, folder.edition());
    } catch (const SlotError& e) {
      problems.add("dat2/" + e.file(), e.line(), e.detail());
    }
  }
  return checked;
}

}  // namespace morak
