#pragma once
// Where screenshots go and how they are named: the desktop's pictures folder
// (as the desktop's own tools find it), in a Morak subfolder.
#include <ctime>
#include <string>

#include "platform/surface.h"

namespace plat {

// $XDG_PICTURES_DIR, else the pictures folder named in the user-dirs.dirs
// file under $XDG_CONFIG_HOME (or ~/.config), else ~/Pictures; then "Morak"
// inside it. Empty when not even a home folder is known.
std::string screenshotFolder();

struct SavedScreenshot {
  std::string path;   // the file written, when it worked
  std::string error;  // why not, otherwise
};

// Writes `frame` as a PNG named by the local time `when` into the screenshot
// folder, creating the folder first; two shots within one second get
// different names.
SavedScreenshot saveScreenshot(const Surface& frame, std::time_t when);

}  // namespace plat
