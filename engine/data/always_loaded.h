#pragma once
// The pictures and sounds the game loads whatever the story does: every
// map's tile sheets and object pictures, the loading pictures, the opening
// and ending pictures, the portraits of the name entry and the status page,
// and the sounds of a click, a step and going out. Each picture is decoded
// with the game's own reader and must have exactly the size the code draws
// from, its masks black and white; each sound must be a wave file the mixer
// plays.
#include <string>
#include <vector>

#include "data/data_folder.h"
#include "data/problems.h"
#include "platform/surface.h"

namespace morak {

// What the code draws from a picture.
struct PictureShape {
  const char* what;     // "the near side walls", for the report
  int width = 0;        // exactly; for a strip of frames, the width of one frame
  int height = 0;       // exactly
  bool frames = false;  // a strip: any whole number of frames side by side
  // Image rectangles whose masks lie `maskBelow` pixels lower (all frames
  // of a strip alike).
  std::vector<plat::Rect> masked;
  int maskBelow = 0;
};

// Checks one picture; false (and reported) when it is missing, unreadable,
// of another size or badly masked.
bool checkPictureShape(const DataFolder& folder, const std::string& name, const PictureShape& shape,
                       Problems& problems);

// Checks them all; returns how many files it looked at.
int checkAlwaysLoaded(const DataFolder& folder, Problems& problems);

}  // namespace morak
