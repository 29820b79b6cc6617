#pragma once
// The party members as jointed figures, and the sheet their frames go on.
#include <functional>

#include "battle_rig.h"
#include "platform/surface.h"
#include "weapon_art.h"

namespace art::battle {

// The hero: in field gear, or on holiday for the side story.
Figure hero(bool onLeave);

// The hero's frames with a blade: ready, standing, wind-up, the cut.
constexpr int kBladeFrames = 4;
void heroBladeFrame(Canvas& c, const Figure& hero, const arms::BladeArt& blade, int frame);
// With a gun of the table's gun type 1..4: 8 frames for a handgun, else 6.
int gunFrames(int kind);
void heroGunFrame(Canvas& c, const Figure& hero, const arms::GunArt& gun, int kind, int frame);

// ゼロ and her fire, by grade 0..3: the fireball (ready, standing, wind-up,
// the throw) and the great flame (ready, standing, gathering twice, the
// release, follow-through).
Figure zero();
constexpr int kFireballFrames = 4, kGreatFlameFrames = 6;
void zeroFireballFrame(Canvas& c, const Figure& zero, int grade, int frame);
void zeroGreatFlameFrame(Canvas& c, const Figure& zero, int grade, int frame);

// ミロク, grade 1 or 2: the strike (ready, standing, wind-up, the blow) and
// the beam (ready, standing, firing, after-glow).
Figure miroku();
constexpr int kStrikeFrames = 4, kBeamFrames = 4;
void mirokuStrikeFrame(Canvas& c, const Figure& miroku, int grade, int frame);
void mirokuBeamFrame(Canvas& c, const Figure& miroku, int grade, int frame);

// ディック of the DJ Brothers, by grade 0..3, drawn smaller to fit his
// frames: the shot (ready, standing, wind-up, the shot) and the burst
// (ready, standing, aiming twice, the burst, reloading twice).
Figure dick(double size);
constexpr int kShotFrames = 4, kBurstFrames = 7;
void dickShotFrame(Canvas& c, const Figure& dick, int grade, int frame);
void dickBurstFrame(Canvas& c, const Figure& dick, int grade, int frame);

// A sheet of `frames` frames of w x h side by side, images above masks;
// `draw` paints frame i on a fresh canvas.
plat::Surface sheet(int frames, int w, int h, const std::function<void(Canvas&, int)>& draw);

}  // namespace art::battle
