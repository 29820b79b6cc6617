#pragma once
// The side story's battle pictures: a sheet per enemy of its table, drawn in
// the sizes the table gives, and the backgrounds of its three areas.
#include <filesystem>

#include "core/edition.h"

namespace build {

// Writes the side story's enemy sheets and battle backgrounds into
// `dat1Dir`, reading the enemy table from `sourceDir`; returns how many
// pictures (none for the main game).
int writeSideBattlePictures(const morak::Edition& edition, const std::filesystem::path& sourceDir,
                            const std::filesystem::path& dat1Dir);

}  // namespace build
