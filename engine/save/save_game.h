#pragma once
// Saving and loading the game in numbered slots, and what the slot chooser
// shows of a slot. Slots are read from the user's own folder first, then
// from dat2; a save goes where the slot already is, else to dat2, and to the
// user's folder when dat2 cannot be written (an install the user may not
// change). Slots written to dat2 before stay loadable.
#include <string>

#include "core/engine.h"
#include "save/file_ops.h"
#include "save/slot_files.h"

namespace morak {

// The file system the game's saves go through (tests put a faulty one in).
struct SaveStorage {
  explicit SaveStorage(Engine&) {}
  FileOps* ops = &systemFileOps();
};

struct SlotOutcome {
  bool ok = false;
  // For the message line: why it failed, or where a save went when that is
  // not dat2; empty after a plain save or load.
  std::string message;
};

// Writes the state into slot `slot` (1..4).
SlotOutcome SaveGame(Engine& engine, int slot);
// Reads slot `slot` into the state, or leaves the state exactly as it was and
// says why the slot cannot be loaded.
SlotOutcome LoadGame(Engine& engine, int slot);

// Whether the slot has been saved (in either folder).
bool slotExists(Engine& engine, int slot);
// Where slot `slot` is read from: the folder that has it, else dat2.
SlotPaths slotToRead(Engine& engine, int slot);

// What the chooser shows of a slot after its prompt: "DATA n Nothing",
// "DATA n <place>" and the hero's name, level and money, or that the slot is
// damaged and why.
std::string slotPreview(Engine& engine, int slot);

}  // namespace morak
