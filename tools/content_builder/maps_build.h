#pragma once
// Turns the drawn map plans of an edition (<source>/maps/<prefix>mapNN.txt)
// into the map files and item lists the game reads.
#include <filesystem>

#include "core/edition.h"

namespace build {

// Writes <prefix>mapNN.dat and <prefix>ilistNN.dat into `dat2Dir` for every
// plan; returns how many plans were converted. A missing maps folder means
// no maps. A file there whose name is not a plan name is an error, so that a
// misnamed plan is not silently left out.
int convertMapPlans(const morak::Edition& edition, const std::filesystem::path& sourceDir,
                    const std::filesystem::path& dat2Dir);

}  // namespace build
