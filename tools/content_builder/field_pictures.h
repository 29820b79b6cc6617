#pragma once
// The field's pictures: the corridor tile sheets of every area, the object
// pictures and the loading scenes, drawn at build time and written as BMP
// files with the game's ".dat" names.
#include <filesystem>

#include "core/edition.h"

namespace build {

// Writes the edition's field pictures into `dat1Dir`; returns how many.
int writeFieldPictures(const morak::Edition& edition, const std::filesystem::path& dat1Dir);

}  // namespace build
