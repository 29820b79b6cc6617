#pragma once
// The battle's sounds: a swing per blade, a shot per gun, a reload per kind
// of gun, the party's arts, the enemies' special attacks and one sound per
// hit effect, synthesised at build time for each edition.
#include <filesystem>

#include "core/edition.h"

namespace build {

// Writes the edition's battle sounds into `sndDir`; returns how many.
int writeBattleSounds(const morak::Edition& edition, const std::filesystem::path& sndDir);

}  // namespace build
