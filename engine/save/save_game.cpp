/*
 * Finds where a slot's files lie, and turns game state into a slot and back. Reading prefers the
 * user folder, then the writable dat2 folder, then the game's own dat2. Saving goes to the user
 * folder when the slot already lives there or dat2 cannot be written, otherwise to dat2. Each
 * outcome carries a message for the player, and a load replaces the state only after the slot is
 * read and its map files are checked.
 */
#include "save/save_game.h"

#include <cstring>
#include <vector>

#include "field/map_loader.h"
#include "platform/paths.h"
#include "save/slot_error.h"
#include "save/slot_writer.h"

namespace morak {

namespace {

// For example, slot 2 is "DATA 2" in messages and its data file is gdata2.dat.
std::string slotName(int slot) { return "DATA " + std::to_string(slot); }

std::string gdataName(int slot) { return "gdata" + std::to_string(slot) + ".dat"; }

// The dat2 folders slots are found in: where the game writes its files first
// (a test's overlay), then the game's own.
std::vector<std::string> dat2Folders(Engine& e, int slot) {
  // The writable folder comes first; the game's own is added only when it differs, so no folder is
  // searched twice.
  std::vector<std::string> folders{folderOf(e.writableFile("dat2", gdataName(slot)))};
  const std::string own = folderOf(e.file("dat2", gdataName(slot)));
  if (own != folders.front()) folders.push_back(own);
  return folders;
}

// Where a save of the slot goes, and whether that is the user's folder
// because dat2 cannot be written.
struct SaveTarget {
  std::string folder;
  bool userFolder = false;
  bool dat2ReadOnly = false;
};

SaveTarget saveTarget(Engine& e, int slot, FileOps& ops) {
  const std::string user = e.userFolder();
  // A slot already in the user folder is saved there again, so the next read, which looks there
  // first, finds the new save.
  if (slotPresent(slotPathsIn(user, slot, e.edition))) return {user, true, false};
  const std::string dat2 = folderOf(e.writableFile("dat2", gdataName(slot)));
  if (ops.canWriteIn(dat2)) return {dat2, false, false};
  // The third flag marks that the user folder is used only because dat2 refused writes; the
  // success message says so.
  return {user, true, true};
}

std::string placeName(const Edition& edition, int area) {
  // An area outside the table, or one with an empty name, shows as its number; for example, area
  // 12 with ten names shows "12".
  if (area >= 0 && area < static_cast<int>(edition.placeNames.size()) &&
      !edition.placeNames[static_cast<std::size_t>(area)].empty()) {
    return edition.placeNames[static_cast<std::size_t>(area)];
  }
  return std::to_string(area);
}

}  // namespace

SlotPaths slotToRead(Engine& e, int slot) {
  const SlotPaths user = slotPathsIn(e.userFolder(), slot, e.edition);
  if (slotPresent(user)) return user;
  const auto folders = dat2Folders(e, slot);
  for (const std::string& folder : folders) {
    SlotPaths paths = slotPathsIn(folder, slot, e.edition);
    if (slotPresent(paths)) return paths;
  }
  // With no copy anywhere, the paths in the first dat2 folder come back, so callers test
  // slotPresent on them.
  return slotPathsIn(folders.front(), slot, e.edition);
}

bool slotExists(Engine& e, int slot) { return slotPresent(slotToRead(e, slot)); }

SlotOutcome SaveGame(Engine& e, int slot) {
  FileOps& ops = *e.part<SaveStorage>().ops;
  const SaveTarget target = saveTarget(e, slot, ops);
  const SlotPaths paths = slotPathsIn(target.folder, slot, e.edition);
  const std::string failed = slotName(slot) + " にセーブできませんでした。\r\n";
  SlotBytes bytes;
  try {
    // Formatting comes before any folder is made or file touched, so a state that cannot be
    // formatted leaves the disk as it was.
    bytes = formatSlot(captureSlot(e.state), e.edition,
                       {baseName(paths.gdata), baseName(paths.gmap), baseName(paths.gilist)});
  } catch (const SlotError& err) {
    return {false, failed + err.forPlayer()};
  }
  if (target.userFolder) {
    if (int err = ops.makeFolders(target.folder)) {
      return {false, failed + target.folder + " を作れません (" + std::strerror(err) + ")"};
    }
  }
  // Read before writeSlot, so a failure message can add that the earlier data is still there.
  const bool hadSlot = slotPresent(paths);
  if (auto why = writeSlot(ops, paths, bytes)) {
    return {false, failed + *why + (hadSlot ? "\r\n前のデータはそのまま残っています。" : "")};
  }
  // A save into dat2 reports no message; only the user-folder case names where the files went.
  if (!target.userFolder) return {true, {}};
  return {true, slotName(slot) + " を " + target.folder + " にセーブしました。" +
                    (target.dat2ReadOnly ? "\r\n(ゲームの dat2 フォルダには書き込めません)" : "")};
}

SlotOutcome LoadGame(Engine& e, int slot) {
  const std::string refused = slotName(slot) + " はロードできません。\r\n";
  SlotContents contents;
  try {
    contents = readSlot(slotToRead(e, slot), e.edition);
  } catch (const SlotError& err) {
    return {false, refused + err.forPlayer()};
  }
  // A slot saved just after the area changed reloads the area's map files;
  // they must be there before anything of the game is replaced.
  if (contents.HeroPos != kHomeBase && !contents.MapLoaded) {
    const int map = mapForState(e.edition, contents.Area, contents.SpecialArea);
    if (const auto missing = missingMapFile(e, map)) {
      // The message names the missing file with the edition prefix in front.
      return {false, refused + e.edition.prefix + *missing + " がありません"};
    }
  }
  applySlot(contents, e.state, e.edition);
  return {true, {}};
}

std::string slotPreview(Engine& e, int slot) {
  const SlotPaths paths = slotToRead(e, slot);
  // An empty slot reads like "DATA 3 Nothing", and a damaged one is marked as broken instead of
  // failing the whole chooser.
  if (!slotPresent(paths)) return slotName(slot) + " Nothing";
  try {
    const SlotContents c = readSlot(paths, e.edition);
    const PartyMember& hero = c.Party[0];
    // For example, "DATA 1 <place>", then a new line with the hero's name, "Level:5" and "所持金:
    // $300".
    return slotName(slot) + " " + placeName(e.edition, c.Area) + "\r\n" + hero.name +
           " Level:" + std::to_string(hero.level) + " 所持金: $" + std::to_string(c.Money.get());
  } catch (const SlotError& err) {
    return slotName(slot) + " (壊れています)\r\n" + err.forPlayer();
  }
}

}  // namespace morak
