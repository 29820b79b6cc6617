#pragma once
// The pictures of the game, drawn at build time and written as BMP files
// with the game's ".dat" names.
#include <filesystem>

#include "core/edition.h"

namespace build {

// Writes the edition's pictures into `dat1Dir`; returns how many.
int writePictures(const morak::Edition& edition, const std::filesystem::path& dat1Dir);

}  // namespace build
