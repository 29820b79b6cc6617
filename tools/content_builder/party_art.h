#pragma once
// The party's battle frames and the equipment pictures: every member's attack
// sheets, the picture of each item and of each weapon. What a sheet or a
// picture shows, and how wide a gun's sheet is, follows the edition's weapon
// and item tables in the source folder.
#include <filesystem>

#include "core/edition.h"

namespace build {

// Writes them into `dat1Dir`; returns how many pictures.
int writePartyArt(const morak::Edition& edition, const std::filesystem::path& sourceDir,
                  const std::filesystem::path& dat1Dir);

}  // namespace build
