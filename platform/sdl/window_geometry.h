#pragma once
// The arithmetic of windows shown at whole factors, kept apart from SDL so it
// can be checked on its own: which factor fits, where a scaled window goes,
// where the frame is drawn, and how a pointer position maps back to the
// game's pixels.
#include "platform/surface.h"

namespace plat {

// Factors above 3 make the game's small windows look coarse rather than
// readable; the fullscreen view is the way to go bigger.
constexpr int kMaxScale = 3;

// The window manager's frame around a window, in screen pixels.
struct Borders {
  int top = 0, left = 0, bottom = 0, right = 0;
};

// The largest factor from 1 to kMaxScale at which a w × h window and its
// borders fit within `share` (0 to 1) of the usable desktop; 1 when none does.
int largestFittingScale(Rect usable, Borders b, int w, int h, double share);

// Where a w × h frame is drawn in an output of ow × oh: at the largest whole
// factor that fits (at least 1), centred.
Rect letterbox(int ow, int oh, int w, int h);

// A point in window pixels to the pixels of a frame `frameW` wide drawn at
// `dest`. Points outside the frame map outside it too.
void toFramePixels(Rect dest, int frameW, int& x, int& y);

// A window of w × h whose centre is (centre2x / 2, centre2y / 2): centres are
// kept doubled so growing and shrinking never rounds the window off its
// place. It is moved inside `usable` (borders included) where it fits.
Rect placeAround(int centre2x, int centre2y, int w, int h, Rect usable, Borders b);

}  // namespace plat
