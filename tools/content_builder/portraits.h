#pragma once
// The party portrait sheets: three 240 x 300 frames side by side (calm,
// smiling, angry), each image above its mask.
#include <functional>

#include "canvas.h"
#include "platform/surface.h"
#include "portrait_kit.h"

namespace art {

constexpr int kPortraitWidth = 240;
constexpr int kPortraitHeight = 300;

// Draws one frame of a character on a fresh canvas for each mood.
using PortraitPainter = std::function<void(Canvas&, Mood)>;
plat::Surface portraitSheet(const PortraitPainter& paint);

// The main game's party.
void paintHero(Canvas& c, Mood mood);
void paintZero(Canvas& c, Mood mood);
void paintMiroku(Canvas& c, Mood mood);
// The side story's party.
void paintHeroOnLeave(Canvas& c, Mood mood);
void paintDjBrothers(Canvas& c, Mood mood);
// ジミー alone, for the scenes where he speaks for the pair.
void paintJimmy(Canvas& c, Mood mood);

}  // namespace art
