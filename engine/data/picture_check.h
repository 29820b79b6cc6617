#pragma once
// Checks masked pictures: the image in the upper half, its mask in the lower
// half. The mask must be pure black (opaque) and white (transparent), and the
// image white wherever the mask is white; otherwise the two block transfers
// that draw it leave inverted colours around the figure.
#include <string>

#include "data/data_folder.h"
#include "data/problems.h"

namespace morak {

struct MaskedSheet {
  int frameWidth = 0;
  int frameHeight = 0;  // of the image; the whole picture is twice as high
  int frames = 1;       // frames side by side that the game draws
};

// Returns whether the picture exists, loads and has the expected layout.
bool checkMaskedPicture(const DataFolder& folder, const std::string& name, const MaskedSheet& sheet,
                        Problems& problems);

}  // namespace morak
