#pragma once
// The sound effects of the game's screens, synthesised at build time.
#include <filesystem>

#include "core/edition.h"

namespace build {

// Writes the edition's sounds into `sndDir`; returns how many.
int writeSounds(const morak::Edition& edition, const std::filesystem::path& sndDir);

}  // namespace build
