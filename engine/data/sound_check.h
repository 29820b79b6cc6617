#pragma once
// Checks wave sounds: a RIFF WAVE file with uncompressed PCM samples, the one
// form every sound back end plays.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/data_folder.h"
#include "data/problems.h"

namespace morak {

struct WaveInfo {
  int channels = 0;
  int sampleRate = 0;
  int bitsPerSample = 0;
  std::uint32_t dataBytes = 0;
};

// Reads the header of a wave file held in memory; on a fault returns nothing
// and says why.
std::optional<WaveInfo> parseWave(const std::vector<unsigned char>& bytes, std::string& why);

// Returns whether the sound exists and is a playable wave file.
bool checkSound(const DataFolder& folder, const std::string& name, Problems& problems);

}  // namespace morak
