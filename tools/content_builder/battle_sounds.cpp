#include "battle_sounds.h"

#include <string>
#include <vector>

#include "battle_sound_kit.h"
#include "build_io.h"
#include "state/numbers.h"

namespace build {
namespace {

using snd::Mix;
using snd::Osc;
using namespace snd::kit;

// Blades: the lighter the blade, the higher and shorter its swing.

Mix combatKnife() {
  Mix m(0.3);
  swish(m, 0, 0.2, 2600, 1, 11);
  return m;
}

Mix machete() {
  Mix m(0.36);
  swish(m, 0, 0.28, 1800, 1, 21);
  swish(m, 0.04, 0.22, 700, 0.5, 23);
  return m;
}

Mix katana() {
  Mix m(0.6);
  // The blade leaves the guard with a clear ring, then cuts long and clean.
  m.tone(0, 0.5, Osc::Sine, 3520, 3500, {0.001, 0.15}, 0.12);
  m.tone(0, 0.4, Osc::Sine, 5280, 5260, {0.001, 0.08}, 0.05);
  swish(m, 0.05, 0.34, 2200, 1, 31);
  return m;
}

Mix bigKnife() {
  Mix m(0.42);
  swish(m, 0, 0.32, 1400, 1, 41);
  m.tone(0.1, 0.3, Osc::Sine, 160, 60, {0.08, 0.08}, 0.4);
  return m;
}

Mix spiritBlade() {
  Mix m(0.7);
  swish(m, 0, 0.3, 2400, 1, 51);
  // The old blade answers with a chord that shimmers away.
  for (const double f : {1318.5, 1975.5, 2637.0}) {
    m.tone(0.08, 0.6, Osc::Sine, f, f, {0.04, 0.2}, 0.1, 0.4);
  }
  return m;
}

Mix ironPipe() {
  Mix m(0.4);
  swish(m, 0, 0.32, 900, 1, 61);
  m.tone(0, 0.3, Osc::Sine, 1150, 1100, {0.1, 0.1}, 0.04);
  return m;
}

Mix kukri() {
  Mix m(0.36);
  swish(m, 0, 0.26, 2000, 1, 71);
  swish(m, 0.05, 0.2, 900, 0.4, 73);
  return m;
}

Mix fireAxe() {
  Mix m(0.55);
  swish(m, 0, 0.42, 1000, 1, 81);
  m.tone(0.12, 0.35, Osc::Sine, 140, 55, {0.12, 0.1}, 0.45);
  return m;
}

Mix highFrequencyBlade() {
  Mix m(0.55);
  // The blade's whine rises as it is switched on and bends with the swing.
  m.tone(0, 0.5, Osc::Sine, 4200, 6200, {0.03, 0.25}, 0.15, 0.3);
  m.tone(0, 0.5, Osc::Square, 220, 330, {0.03, 0.25}, 0.06);
  swish(m, 0.06, 0.3, 2600, 0.9, 91);
  return m;
}

// Guns: a report, a burst or a boom, by the gun's calibre and rate of fire.

Mix steyrGb() {
  Mix m(0.45);
  report(m, 0, 0.7, 0.7, 1, 101);
  return m;
}

Mix desertEagle() {
  Mix m(0.7);
  report(m, 0, 1.4, 0.4, 1, 111);
  report(m, 0.16, 1.2, 0.1, 0.18, 115);
  return m;
}

Mix m16() {
  Mix m(0.6);
  burst(m, 0, 3, 0.07, 0.9, 0.9, 1, 121);
  return m;
}

Mix g3() {
  Mix m(0.7);
  report(m, 0, 1.6, 0.65, 1, 131);
  report(m, 0.18, 1.4, 0.1, 0.2, 135);
  return m;
}

Mix microUzi() {
  Mix m(0.6);
  burst(m, 0, 8, 0.045, 0.6, 0.6, 1, 141);
  return m;
}

Mix mp5() {
  Mix m(0.6);
  burst(m, 0, 6, 0.065, 0.75, 0.5, 1, 151);
  return m;
}

Mix p90() {
  Mix m(0.65);
  burst(m, 0, 9, 0.05, 0.65, 1.0, 1, 161);
  return m;
}

Mix launcher() {
  Mix m(1.2);
  // The hollow thump of the launch, a moment of flight, then the blast.
  m.tone(0, 0.15, Osc::Sine, 210, 70, {0.001, 0.04}, 0.7);
  m.noise(0, 0.1, {0.001, 0.03}, 0.8, 0.3, 171);
  m.noise(0.05, 0.25, {0.1, 0.06}, 0.15, 0.9, 173);
  blast(m, 0.3, 0.95, 1, 175);
  return m;
}

Mix coltPython() {
  Mix m(0.7);
  report(m, 0, 1.3, 0.3, 1, 181);
  report(m, 0.17, 1.1, 0.05, 0.2, 185);
  return m;
}

Mix ak47() {
  Mix m(0.62);
  burst(m, 0, 3, 0.095, 1.2, 0.5, 1, 191);
  return m;
}

Mix steyrAug() {
  Mix m(0.58);
  burst(m, 0, 3, 0.075, 0.95, 0.85, 1, 201);
  return m;
}

Mix ingram() {
  Mix m(0.6);
  burst(m, 0, 10, 0.038, 0.65, 0.5, 1, 211);
  return m;
}

Mix skorpion() {
  Mix m(0.55);
  burst(m, 0, 7, 0.055, 0.5, 0.75, 1, 221);
  return m;
}

Mix mp7() {
  Mix m(0.6);
  burst(m, 0, 8, 0.05, 0.6, 1.0, 1, 231);
  return m;
}

Mix shotgun() {
  Mix m(0.8);
  report(m, 0, 2.0, 0.35, 1, 241);
  // The spread of shot rattles against what stands behind.
  m.noise(0.03, 0.2, {0.005, 0.05}, 0.3, 0.7, 245);
  report(m, 0.2, 1.6, 0.05, 0.15, 247);
  return m;
}

// Reloads by kind of gun.

Mix handgunReload() {
  Mix m(0.55);
  clack(m, 0, 1800, 0.5, 301);
  clack(m, 0.18, 1450, 0.9, 303);
  slide(m, 0.32, 0.08, 0.5, 305);
  clack(m, 0.42, 2200, 1, 307);
  return m;
}

Mix rifleReload() {
  Mix m(0.72);
  clack(m, 0, 1400, 0.6, 311);
  slide(m, 0.08, 0.1, 0.3, 313);
  clack(m, 0.26, 1200, 1, 315);
  slide(m, 0.44, 0.09, 0.6, 317);
  clack(m, 0.55, 1900, 0.9, 319);
  return m;
}

Mix smgReload() {
  Mix m(0.6);
  clack(m, 0, 1600, 0.6, 321);
  clack(m, 0.2, 1380, 0.9, 323);
  slide(m, 0.34, 0.06, 0.5, 325);
  clack(m, 0.42, 2050, 1, 327);
  return m;
}

Mix pumpReload() {
  Mix m(0.58);
  // A shell pushed into the tube, then the pump back and forward.
  clack(m, 0, 1300, 0.4, 331);
  slide(m, 0.18, 0.08, 0.7, 333);
  clack(m, 0.26, 850, 1, 335);
  slide(m, 0.34, 0.06, 0.7, 337);
  clack(m, 0.4, 1100, 1, 339);
  return m;
}

Mix metalClack() {
  Mix m(0.25);
  clack(m, 0, 1250, 1, 341);
  clack(m, 0.08, 1750, 0.7, 343);
  return m;
}

// The party's arts and the enemies' special attacks.

Mix fireball() {
  Mix m(0.8);
  m.noise(0, 0.3, {0.2, 0.08}, 0.6, 0.5, 401);
  m.tone(0, 0.3, Osc::Saw, 90, 180, {0.2, 0.1}, 0.2, 1.0);
  flame(m, 0.25, 0.5, 0.9, 403);
  return m;
}

Mix greatFlame() {
  Mix m(1.2);
  m.tone(0, 0.4, Osc::Saw, 60, 140, {0.35, 0.1}, 0.3, 1.2);
  flame(m, 0.3, 0.85, 1, 411);
  m.tone(0.3, 0.8, Osc::Sine, 90, 45, {0.005, 0.3}, 0.5);
  return m;
}

Mix robotPunch() {
  Mix m(0.55);
  m.tone(0, 0.18, Osc::Square, 280, 620, {0.02, 0.2}, 0.12);
  thud(m, 0.17, 1.4, 1, 421);
  clack(m, 0.17, 700, 0.6, 425);
  return m;
}

Mix energyBeam() {
  Mix m(0.8);
  m.tone(0, 0.75, Osc::Sine, 420, 1700, {0.05, 0.4}, 0.35, 0.3);
  m.tone(0, 0.75, Osc::Saw, 210, 850, {0.05, 0.4}, 0.12, 0.3);
  m.noise(0, 0.7, {0.03, 0.3}, 0.2, 0.9, 431);
  return m;
}

Mix energyBlast() {
  Mix m(1.2);
  m.tone(0, 0.45, Osc::Sine, 200, 2000, {0.4, 0.2}, 0.3, 0.5);
  m.tone(0, 0.45, Osc::Saw, 100, 1000, {0.4, 0.2}, 0.1, 0.5);
  blast(m, 0.42, 0.9, 1, 441);
  m.tone(0.42, 0.7, Osc::Sine, 1200, 300, {0.002, 0.25}, 0.2);
  return m;
}

Mix dickBurst() {
  Mix m(0.55);
  burst(m, 0, 5, 0.07, 1.0, 0.6, 1, 451);
  return m;
}

Mix dickLongBurst() {
  Mix m(0.75);
  burst(m, 0, 9, 0.06, 1.15, 0.55, 1, 461);
  return m;
}

Mix dickShot() {
  Mix m(0.6);
  report(m, 0, 1.2, 0.5, 1, 471);
  report(m, 0.15, 1.0, 0.1, 0.15, 475);
  return m;
}

Mix heavyMachineGun() {
  Mix m(1.0);
  burst(m, 0, 11, 0.08, 1.8, 0.4, 1, 481);
  // The belt rattling through the feed.
  for (int i = 0; i < 11; ++i) clack(m, 0.04 + i * 0.08, 2400, 0.12, 495);
  return m;
}

Mix rocket() {
  Mix m(1.4);
  // Ignition, the hiss of the motor driving away, then the blast.
  m.noise(0, 0.08, {0.001, 0.03}, 0.7, 0.6, 501);
  m.noise(0.03, 0.42, {0.05, 0.3}, 0.5, 0.85, 503);
  m.tone(0.03, 0.42, Osc::Saw, 180, 90, {0.05, 0.3}, 0.1);
  blast(m, 0.45, 1.1, 1, 505);
  return m;
}

Mix drill() {
  Mix m(1.0);
  // The motor spins up, then the bit bites and grinds.
  m.tone(0, 0.95, Osc::Saw, 140, 260, {0.15, 5.0}, 0.25, 0.4);
  m.tone(0, 0.95, Osc::Square, 280, 520, {0.15, 5.0}, 0.08, 0.4);
  for (int i = 0; i < 22; ++i) {
    m.noise(0.3 + i * 0.03, 0.03, {0.002, 0.015}, 0.45, 0.6, 511 + static_cast<std::uint32_t>(i));
  }
  return m;
}

struct BattleSound {
  std::string name;  // without the edition prefix and extension
  Mix (*make)();
  double level = 1;  // of the loudest; a reload is quieter than a shot
};

constexpr double kSwing = 0.8, kHandling = 0.6;

std::vector<BattleSound> mainSounds() {
  return {
      {"w11", combatKnife, kSwing},
      {"w12", machete, kSwing},
      {"w13", katana, kSwing},
      {"w14", bigKnife, kSwing},
      {"w15", spiritBlade, kSwing},
      {"w21", steyrGb},
      {"w22", desertEagle},
      {"w23", m16},
      {"w24", g3},
      {"w25", microUzi},
      {"w26", mp5},
      {"w27", p90},
      {"w28", launcher},
      {"w31", handgunReload, kHandling},
      {"w32", rifleReload, kHandling},
      {"w33", smgReload, kHandling},
      {"w34", pumpReload, kHandling},
      {"w41", fireball},
      {"w42", greatFlame},
      {"w51", robotPunch},
      {"w521", energyBeam},
      {"w522", energyBlast},
      {"w282", metalClack, kHandling},
  };
}

std::vector<BattleSound> sideSounds() {
  return {
      {"w11", combatKnife, kSwing},
      {"w12", ironPipe, kSwing},
      {"w13", kukri, kSwing},
      {"w14", fireAxe, kSwing},
      {"w15", highFrequencyBlade, kSwing},
      {"w21", steyrGb},
      {"w22", coltPython},
      {"w23", ak47},
      {"w24", steyrAug},
      {"w25", ingram},
      {"w26", skorpion},
      {"w27", mp7},
      {"w28", shotgun},
      {"w31", handgunReload, kHandling},
      {"w32", rifleReload, kHandling},
      {"w33", smgReload, kHandling},
      {"w34", pumpReload, kHandling},
      {"w41", dickBurst},
      {"w42", dickLongBurst},
      {"w51", dickShot},
      {"w282", metalClack, kHandling},
      {"ggun", heavyMachineGun},
      {"rocket", rocket},
      {"drill", drill},
  };
}

// Loud enough to cut through the music, with headroom so nothing clips.
constexpr double kPeak = 0.89;

}  // namespace

int writeBattleSounds(const morak::Edition& edition, const std::filesystem::path& sndDir) {
  int n = 0;
  auto write = [&](const std::string& name, Mix mix, double level) {
    mix.normalise(kPeak * level);
    writeFile(sndDir / (edition.prefix + name + ".wav"), mix.wav());
    ++n;
  };
  for (const BattleSound& s : edition.side() ? sideSounds() : mainSounds())
    write(s.name, s.make(), s.level);
  for (int e = 0; e <= 17; ++e) {
    write("effect" + morak::zeroPadded(2, e), snd::effectSound(e), 1);
  }
  return n;
}

}  // namespace build
