#pragma once
// The story's pictures and event sounds: opening and ending scenes, the
// portraits of the other characters, scene overlays, view pictures, still
// pictures and the sounds event scripts play. Their names and sizes are
// listed for script writers in content/<edition>/PICTURES.md.
#include <filesystem>

#include "core/edition.h"

namespace build {

struct StoryCount {
  int pictures = 0;
  int sounds = 0;
};

// Writes the edition's story pictures into `dat1Dir` and sounds into `sndDir`.
StoryCount writeStory(const morak::Edition& edition, const std::filesystem::path& dat1Dir,
                      const std::filesystem::path& sndDir);

// The event sounds alone; returns how many.
int writeStorySounds(const morak::Edition& edition, const std::filesystem::path& sndDir);

}  // namespace build
