#pragma once
// The files a fight reads, named and sized in one place: the set-up, the
// drawing and the turns load them through these, and the data checker holds
// a data folder to the very same names and sizes. Names carry no edition
// prefix; the loader adds it.
#include <string>

#include "state/tables.h"

namespace morak::battle_files {

struct Size {
  int w = 0, h = 0;  // 0 x 0: the picture keeps its own size
};

// The play field, and the background copied whole into it.
inline constexpr Size kField{kBattleWidth, kBattleHeight};

// The background of a fight in `area`; empty where the area has none (the
// last fight's picture stays).
std::string background(bool side, int area, int specialArea);

// "w" + member + sheet (1 normal attack, 2 special) + picture number.
std::string memberSheet(int member, int sheet, int picture);
// The hero's blade sheet, and his gun sheet by the gun's kind (0 x 0 for a
// kind the battle cannot fire).
inline constexpr Size kHeroBlade{800, 500};
Size heroGun(int kind);
// The sheets of members 2 and 3, which are chosen by grade.
Size memberSheetSize(bool side, int member, int sheet);

// An enemy's sheet: its frames side by side, sprites above their masks.
std::string enemySheet(int id);
Size enemySheetSize(const EnemyRecord& e);

// Effect sheets: 100 x 100 frames above their masks.
std::string effectSheet(int effect);
Size effectSheetSize(int effect);
inline constexpr int kEffectFrame = 100;

// The battle item frame's picture.
std::string itemPicture(int item);
inline constexpr Size kItemPicture{100, 100};

// Sounds. The main game's names, with what the side story plays them for.
inline constexpr char kError[] = "error.wav";
inline constexpr char kUseItem[] = "useitem.wav";
inline constexpr char kDie[] = "die.wav";
inline constexpr char kShot[] = "effect00.wav";   // a round striking home
inline constexpr char kClack[] = "w282.wav";      // a magazine or a breech shut
inline constexpr char kLauncher[] = "w28.wav";    // a launcher or a throw
inline constexpr char kFlame[] = "w41.wav";       // ゼロ's fire; ディック's burst
inline constexpr char kGreatFlame[] = "w42.wav";  // ゼロ's row; ディック's long burst
inline constexpr char kPunch[] = "w51.wav";       // ミロク's blow; ディック's shot
inline constexpr char kBeam[] = "w521.wav";       // ミロク's energy at one enemy
inline constexpr char kBlast[] = "w522.wav";      // ミロク's energy at a row
inline constexpr char kGuardBurst[] = "w26.wav";  // 警備兵
inline constexpr char kHeavyGun[] = "ggun.wav";   // メシアXX・本体
inline constexpr char kRocket[] = "rocket.wav";   // メシアXX・本体
inline constexpr char kDrill[] = "drill.wav";     // メシアXX・右腕
inline constexpr int kGrenadeEffect = 13;         // both grenades' blast
std::string effectSound(int effect);
std::string bladeSound(int blade);
std::string gunSound(int weapon);  // weapons 6..13
std::string reloadSound(int kind);

}  // namespace morak::battle_files
