#pragma once
// Everything the battle shows besides the party: the enemy sheets (sized
// from the enemy table, so art and table cannot disagree), the effect sheets
// and the battle backgrounds.
#include <filesystem>

#include "core/edition.h"

namespace build {

// Writes the main game's enemies and backgrounds, and the effects of either
// edition, into `dat1Dir`; the tables are read from `sourceDir`. Returns how
// many pictures were written.
int writeBattleSceneArt(const morak::Edition& edition, const std::filesystem::path& sourceDir,
                        const std::filesystem::path& dat1Dir);

}  // namespace build
