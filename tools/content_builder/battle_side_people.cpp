// The people the hero fights in the town and the laboratory: street thugs,
// guards, hired killers and the DJ brothers before they join him.
#include "battle_side_enemies.h"
#include "battle_side_person.h"

namespace art::foe {
namespace {

// Standing, struck and one attack pose: the frames of most people.
void plainFrames(const Sprite& s, const PersonLook& look, int frame) {
  // Frame 0 stands, frame 1 is struck, and every other frame, negative ones included, attacks. All
  // three poses are built from look.weapon, so the pose fits the weapon drawn.
  switch (frame) {
    case 0:
      drawPerson(s, look, standingPose(look.weapon));
      break;
    case 1:
      drawPerson(s, look, struckPose(look.weapon));
      break;
    default:
      drawPerson(s, look, attackPose(look.weapon));
      break;
  }
}

// Any look field left unset keeps PersonLook's default.
PersonLook punk() {
  PersonLook l;
  l.height = 158;
  l.bulk = 0.9;
  l.skin = rgb(236, 190, 150);
  l.hair = Hair::Bald;
  l.hat = Headwear::Mohawk;
  l.hatColour = rgb(230, 50, 140);
  l.top = Top::TankTop;
  l.topColour = rgb(236, 232, 214);
  l.legs = rgb(70, 90, 140);
  l.chains = true;
  l.weapon = Weapon::Knife;
  return l;
}

PersonLook hoodlum() {
  PersonLook l;
  l.height = 164;
  l.bulk = 1.2;
  l.skin = rgb(214, 160, 120);
  l.hat = Headwear::Cap;
  l.hatColour = rgb(200, 40, 36);
  l.beard = true;
  l.hairColour = rgb(60, 40, 30);
  l.top = Top::Hoodie;
  l.topColour = rgb(100, 116, 88);
  l.legs = rgb(58, 54, 50);
  l.weapon = Weapon::Pipe;
  return l;
}

void drawPunk(const Sprite& s, int f) { plainFrames(s, punk(), f); }
void drawHoodlum(const Sprite& s, int f) { plainFrames(s, hoodlum(), f); }

// The zombie builds its pose by hand instead of calling standingPose. Frame 0 leans in with both
// arms forward. Frame 1 leans back with the head tilted the other way and the front arm's angles
// changed. Frames from 2 on lunge with a stride, a crouch and a shout.
void drawZombie(const Sprite& s, int f) {
  PersonLook l;
  l.height = 160;
  l.skin = rgb(150, 170, 120);
  l.dead = true;
  l.hair = Hair::Wild;
  l.hairColour = rgb(80, 70, 60);
  l.top = Top::Rags;
  l.topColour = rgb(110, 100, 130);
  l.legs = rgb(70, 66, 60);
  PersonPose p;
  // Arms out in front, reaching; the head lolls.
  p.lean = 0.12;
  p.headTilt = 0.3;
  p.frontUpper = 0.2;
  p.frontFore = 0.35;
  p.backUpper = 0.35;
  p.backFore = 0.5;
  if (f == 1) {
    p.lean = -0.15;
    p.headTilt = -0.4;
    p.frontUpper = 1.2;
    p.frontFore = 1.9;
  } else if (f >= 2) {
    p.lean = 0.35;
    p.stride = 0.5;
    p.crouch = 6;
    p.headTilt = 0.1;
    p.shout = true;
    p.frontUpper = -0.5;
    p.frontFore = -0.1;
    p.backUpper = -0.2;
    p.backFore = 0.1;
  }
  drawPerson(s, l, p);
}

// The guard keeps the default skin and sets only the cap, uniform and pistol.
void drawLabGuard(const Sprite& s, int f) {
  PersonLook l;
  l.height = 168;
  l.hat = Headwear::Cap;
  l.hatColour = rgb(30, 42, 80);
  l.top = Top::Uniform;
  l.topColour = rgb(56, 76, 130);
  l.legs = rgb(34, 42, 70);
  l.weapon = Weapon::Pistol;
  plainFrames(s, l, f);
}

PersonLook dick() {
  PersonLook l;
  l.height = 172;
  l.bulk = 1.15;
  l.skin = rgb(196, 140, 104);
  l.hair = Hair::Bald;
  l.shades = true;
  l.goatee = true;
  l.hairColour = rgb(40, 26, 20);
  l.top = Top::Jacket;
  l.topColour = rgb(52, 48, 52);
  l.shirt = rgb(220, 220, 214);
  l.legs = rgb(40, 44, 60);
  l.weapon = Weapon::Launcher;
  l.weaponColour = rgb(96, 104, 72);
  return l;
}

// ディック: the grenade launcher comes up, is levelled, and fires.
void drawDick(const Sprite& s, int f) {
  const PersonLook l = dick();
  // Frame 0, and any frame past 4, uses the standing pose with all four arm angles changed to hold
  // the launcher up. Frame 1 replaces the whole pose with struckPose.
  PersonPose p = standingPose(l.weapon);
  p.frontUpper = 1.45;
  p.frontFore = 0.5;
  p.backUpper = 1.6;
  p.backFore = 0.9;
  switch (f) {
    case 1:
      p = struckPose(l.weapon);
      break;
    // Frame 2 keeps every other field of the raised pose and changes only the arms.
    case 2:
      p.frontUpper = 1.1;
      p.frontFore = -0.6;
      p.backUpper = 1.35;
      p.backFore = -0.2;
      break;
    // Frame 3 is the attack pose with flash and shout off. Frame 4 is the attack pose with a
    // slight backward lean and head tilt.
    case 3:
      p = attackPose(l.weapon);
      p.flash = false;
      p.shout = false;
      break;
    case 4:
      p = attackPose(l.weapon);
      p.lean = -0.06;
      p.headTilt = -0.1;
      break;
    default:
      break;
  }
  drawPerson(s, l, p);
  // The smoke is drawn after the person, so it lies over him. The four puffs step 9 left and 5 up
  // each, and each one's radius is 2.5 larger than the last.
  if (f == 4) {
    // The recoil's smoke rolling back past his shoulder.
    for (int k = 0; k < 4; ++k) {
      s.shape(circle({-30.0 - 9 * k, -118.0 - 5 * k}, 8 + 2.5 * k), solid(rgb(200, 198, 190)),
              kFine);
    }
  }
}

// ジミー: a boxer's stance, the fist drawn back, then the punch.
void drawJimmy(const Sprite& s, int f) {
  PersonLook l;
  l.height = 158;
  l.skin = rgb(250, 214, 186);
  l.hair = Hair::Curly;
  l.hairColour = rgb(176, 92, 44);
  l.hat = Headwear::KnitCap;
  l.hatColour = rgb(214, 186, 60);
  l.top = Top::Hoodie;
  l.topColour = rgb(236, 128, 36);
  l.legs = rgb(60, 70, 110);
  l.shoes = rgb(230, 230, 230);
  l.headphones = true;
  // Jimmy's guard is the unarmed standing pose with both arms changed to hold the fists up. Frame
  // 0 and any frame past 3 show it.
  PersonPose p = standingPose(Weapon::None);
  p.frontUpper = 1.9;
  p.frontFore = -0.9;
  p.backUpper = 1.7;
  p.backFore = -1.1;
  // Frame 1 is struck, and frame 2 draws the front fist back with a shout. Frame 3 throws the
  // punch from the attack pose, leaning 0.35.
  if (f == 1) {
    p = struckPose(Weapon::None);
  } else if (f == 2) {
    p.lean = -0.1;
    p.stride = 0.4;
    p.shout = true;
    p.frontUpper = 2.6;
    p.frontFore = -2.2;
  } else if (f == 3) {
    p = attackPose(Weapon::None);
    p.lean = 0.35;
  }
  drawPerson(s, l, p);
}

void drawGangBoss(const Sprite& s, int f) {
  PersonLook l;
  l.height = 174;
  l.bulk = 1.35;
  l.skin = rgb(206, 150, 110);
  l.hair = Hair::Bald;
  l.shades = true;
  l.beard = true;
  l.hairColour = rgb(30, 24, 22);
  l.top = Top::TankTop;
  l.topColour = rgb(34, 34, 40);
  l.legs = rgb(90, 64, 50);
  l.chains = true;
  l.scar = true;
  l.weapon = Weapon::Bat;
  plainFrames(s, l, f);
}

void drawGuardCaptain(const Sprite& s, int f) {
  PersonLook l;
  l.height = 170;
  l.bulk = 1.1;
  l.hat = Headwear::Beret;
  l.hatColour = rgb(150, 30, 36);
  l.goatee = true;
  l.hairColour = rgb(90, 80, 70);
  l.top = Top::Uniform;
  l.topColour = rgb(64, 70, 84);
  l.legs = rgb(40, 44, 54);
  l.weapon = Weapon::Smg;
  plainFrames(s, l, f);
}

void drawHitman(const Sprite& s, int f) {
  PersonLook l;
  l.height = 170;
  l.bulk = 0.95;
  l.skin = rgb(232, 206, 186);
  l.hair = Hair::Slick;
  l.hairColour = rgb(20, 20, 26);
  l.shades = true;
  l.top = Top::Suit;
  l.topColour = rgb(30, 30, 36);
  l.legs = rgb(28, 28, 34);
  l.weapon = Weapon::Knife;
  plainFrames(s, l, f);
}

// The bouncer sets no weapon, so all three poses use PersonLook's default weapon.
void drawBouncer(const Sprite& s, int f) {
  PersonLook l;
  l.height = 176;
  l.bulk = 1.5;
  l.skin = rgb(150, 100, 76);
  l.hair = Hair::Bald;
  l.goatee = true;
  l.scar = true;
  l.top = Top::TankTop;
  l.topColour = rgb(24, 24, 28);
  l.legs = rgb(36, 36, 40);
  plainFrames(s, l, f);
}

// The skeleton sets bones and a helmet but leaves skin, top and legs at their defaults.
void drawSkeletonSoldier(const Sprite& s, int f) {
  PersonLook l;
  l.height = 160;
  l.bones = true;
  l.hair = Hair::Bald;
  l.hat = Headwear::Helmet;
  l.hatColour = rgb(96, 100, 72);
  l.weapon = Weapon::Bayonet;
  l.weaponColour = rgb(110, 84, 60);
  plainFrames(s, l, f);
}

void drawHunter(const Sprite& s, int f) {
  PersonLook l;
  l.height = 170;
  l.skin = rgb(200, 150, 110);
  l.hat = Headwear::CowboyHat;
  l.hatColour = rgb(130, 90, 50);
  l.beard = true;
  l.hairColour = rgb(110, 80, 50);
  l.top = Top::Poncho;
  l.topColour = rgb(170, 120, 70);
  l.legs = rgb(80, 70, 60);
  l.weapon = Weapon::Rifle;
  l.weaponColour = rgb(110, 80, 56);
  plainFrames(s, l, f);
}

void drawMercenaryCaptain(const Sprite& s, int f) {
  PersonLook l;
  l.height = 172;
  l.bulk = 1.2;
  l.skin = rgb(190, 140, 100);
  l.hat = Headwear::Beret;
  l.hatColour = rgb(30, 34, 30);
  l.eyePatch = true;
  l.beard = true;
  l.hairColour = rgb(70, 60, 50);
  l.top = Top::Camo;
  l.topColour = rgb(100, 110, 66);
  l.legs = rgb(84, 90, 60);
  l.weapon = Weapon::Machete;
  plainFrames(s, l, f);
}

void drawChimeraSoldier(const Sprite& s, int f) {
  PersonLook l;
  l.height = 168;
  l.bulk = 1.25;
  l.skin = rgb(120, 160, 96);
  l.hair = Hair::Bald;
  l.hat = Headwear::Helmet;
  l.hatColour = rgb(70, 76, 70);
  l.top = Top::Uniform;
  l.topColour = rgb(80, 84, 92);
  l.legs = rgb(50, 54, 60);
  l.weapon = Weapon::Claw;
  l.weaponColour = rgb(110, 150, 90);
  // Bony spines along the back, where the graft took.
  for (int k = 0; k < 4; ++k) {
    // The spines run 12 apart down from y −140, and every other one sits 2 further back.
    const double y = -140 + 12 * k, x = -16 - 2.0 * (k % 2);
    const Sprite b = f == 2 ? s.turned({0, -90}, 0.28) : f == 1 ? s.turned({0, -90}, -0.12) : s;
    b.shape(Poly{{x + 3, y - 2}, {x - 12, y + 2}, {x + 3, y + 8}}, solid(rgb(200, 190, 160)),
            kFine);
  }
  plainFrames(s, l, f);
}

}  // namespace

std::vector<EnemyArt> peopleArt() {
  // Every people entry passes this same kStandBack as a fifth field. The monster table leaves that
  // field out.
  constexpr double kStandBack = 0.35;
  return {
      {"チンピラ", 120, 170, drawPunk, kStandBack},
      {"ゴロツキ", 130, 170, drawHoodlum, kStandBack},
      {"ゾンビ", 120, 170, drawZombie, kStandBack},
      {"研究所の警備員", 120, 175, drawLabGuard, kStandBack},
      {"ディック", 150, 180, drawDick, kStandBack},
      {"ジミー", 130, 180, drawJimmy, kStandBack},
      {"ゴロツキの親分", 140, 180, drawGangBoss, kStandBack},
      {"警備隊長", 130, 180, drawGuardCaptain, kStandBack},
      {"殺し屋", 120, 180, drawHitman, kStandBack},
      {"用心棒", 140, 180, drawBouncer, kStandBack},
      {"白骨兵", 120, 170, drawSkeletonSoldier, kStandBack},
      {"ハンター", 120, 180, drawHunter, kStandBack},
      {"傭兵隊長", 130, 180, drawMercenaryCaptain, kStandBack},
      {"キメラ兵", 150, 170, drawChimeraSoldier, kStandBack},
  };
}

}  // namespace art::foe
