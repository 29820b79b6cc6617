/*
 * Checks what a battle may load: encounter formations against the enemy table first, then every
 * wanted picture goes into a PictureList, which drops repeated file names and checks each
 * remaining file once, and last the names from battleSounds are checked with repeats skipped.
 * Without tables the gun sheets and sounds, the enemy sheets and items past kSteppedItems are left
 * out, since each needs a table row. The returned count is distinct pictures plus distinct sounds.
 */
#include "data/battle_check.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "battle/battle_files.h"
#include "battle/battle_rules.h"
#include "data/always_loaded.h"
#include "data/sound_check.h"

namespace morak {
namespace {

namespace bf = battle_files;

// grades walks every level from 0 to this, so rules::MemberGrade is called 32768 times per party
// member.
constexpr int kLastLevel = 32767;  // a level is a 16-bit number
// The item frame steps through these whatever their use; any other item is
// offered when the battle can use it.
constexpr int kSteppedItems = 6, kOfferedItems = 12, kBattleUseBelow = 5;

// Formats a frame size for a report, e.g. size(32, 48) gives "32 x 48".
std::string size(int w, int h) { return std::to_string(w) + " x " + std::to_string(h); }

void checkEncounters(const Edition& e, Problems& problems) {
  for (const EncounterArea& a : e.encounters) {
    // The special area is appended only when it is 0 or more, so area 3 with specialArea -1 gives
    // "encounters of area 3".
    const std::string list =
        "encounters of area " + std::to_string(a.area) +
        (a.specialArea < 0 ? std::string()
                           : " (SpecialArea " + std::to_string(a.specialArea) + ")");
    for (std::size_t f = 0; f < a.formations.size(); ++f) {
      for (std::size_t slot = 0; slot < a.formations[f].size(); ++slot) {
        const int id = a.formations[f][slot];
        if (id >= 0 && id <= e.enemyRows) continue;
        problems.add(list, 0,
                     "formation " + std::to_string(f + 1) + ", slot " + std::to_string(slot + 1) +
                         ": enemy " + std::to_string(id) + " is outside the enemy table (1.." +
                         std::to_string(e.enemyRows) + ")");
      }
    }
  }
}

// The grades a member's sheets are chosen by, over every level.
std::set<int> grades(bool side, int member) {
  // The set keeps each grade once, so a grade shared by many levels asks for its sheets only once.
  std::set<int> all;
  for (int level = 0; level <= kLastLevel; ++level) {
    all.insert(rules::MemberGrade(side, member, level));
  }
  return all;
}

// Requests are only gathered here; no file is read until check runs, which must come after every
// request is added.
class PictureList {
 public:
  explicit PictureList(const DataFolder& folder) : folder_(folder) {}

  // A sheet whose upper half holds the sprites and the lower their masks.
  void masked(const std::string& file, bf::Size s, const std::string& what) {
    add(file, s, what, true);
  }
  void opaque(const std::string& file, bf::Size s, const std::string& what) {
    add(file, s, what, false);
  }
  int check(Problems& problems) const {
    for (const Wanted& w : list_) {
      // A masked sheet passes one rect over the upper half of the picture, an opaque sheet none.
      const PictureShape shape{w.what.c_str(),
                               w.size.w,
                               w.size.h,
                               false,
                               w.masked ? std::vector<plat::Rect>{{0, 0, w.size.w, w.size.h / 2}}
                                        : std::vector<plat::Rect>{},
                               w.size.h / 2};
      checkPictureShape(folder_, folder_.name("dat1", w.file), shape, problems);
    }
    return static_cast<int>(list_.size());
  }

 private:
  struct Wanted {
    std::string file;
    bf::Size size;
    std::string what;
    bool masked;
  };
  void add(const std::string& file, bf::Size s, const std::string& what, bool masked) {
    // An empty name is ignored, and for a repeated name the first request's size and description
    // stay.
    if (file.empty() || !seen_.insert(file).second) return;
    list_.push_back({file, s, what + (masked ? " (sprites above their masks)" : ""), masked});
  }

  const DataFolder& folder_;
  std::vector<Wanted> list_;
  std::set<std::string> seen_;
};

void wantParty(const Edition& e, const std::optional<Tables>& tables, PictureList& pictures) {
  for (int blade = 1; blade <= kLastBlade; ++blade) {
    pictures.masked(bf::memberSheet(1, 1, blade), bf::kHeroBlade,
                    "the hero's blade " + std::to_string(blade));
  }
  if (tables) {
    // Weapon rows past the blades are guns: row kLastBlade + N is gun N, on sheet 2 of member 1.
    for (int w = kLastBlade + 1; w <= e.weaponRows; ++w) {
      const bf::Size s = bf::heroGun(tables->WeaponTable[w].kind);
      if (s.w == 0) continue;  // the weapon table reports the kind
      pictures.masked(bf::memberSheet(1, 2, w - kLastBlade), s,
                      "the hero's gun " + std::to_string(w - kLastBlade));
    }
  }
  for (int member = 2; member <= e.partySize; ++member) {
    // Party entries are 0-based while members start at 1, so member 2 reads party[1]; member 1 is
    // handled above.
    const std::string who = e.party[static_cast<std::size_t>(member - 1)].name;
    for (int g : grades(e.side(), member)) {
      for (int sheet = 1; sheet <= 2; ++sheet) {
        pictures.masked(bf::memberSheet(member, sheet, g),
                        bf::memberSheetSize(e.side(), member, sheet),
                        who + "'s " + (sheet == 1 ? "normal attack" : "special attack") +
                            " at grade " + std::to_string(g));
      }
    }
  }
}

std::vector<std::string> battleSounds(const Edition& e, const std::optional<Tables>& tables) {
  std::vector<std::string> sounds = {bf::kError, bf::kUseItem,    bf::kDie,
                                     bf::kShot,  bf::kClack,      bf::kLauncher,
                                     bf::kFlame, bf::kGreatFlame, bf::kPunch};
  if (e.side()) {
    sounds.insert(sounds.end(), {bf::kHeavyGun, bf::kRocket, bf::kDrill});
  } else {
    sounds.insert(sounds.end(), {bf::kBeam, bf::kBlast, bf::kGuardBurst});
  }
  // The list may hold a name more than once; checkBattles skips repeats.
  for (int effect = 1; effect <= kEnemyEffects; ++effect) sounds.push_back(bf::effectSound(effect));
  for (int blade = 1; blade <= kLastBlade; ++blade) sounds.push_back(bf::bladeSound(blade));
  if (tables) {
    for (int w = kLastBlade + 1; w <= e.weaponRows; ++w) {
      const int kind = tables->WeaponTable[w].kind;
      if (bf::heroGun(kind).w == 0) continue;
      sounds.push_back(bf::gunSound(w));
      // The launcher is closed with the clack instead.
      if (kind <= 3) sounds.push_back(bf::reloadSound(kind));
    }
  }
  return sounds;
}

}  // namespace

int checkBattles(const DataFolder& folder, const std::optional<Tables>& tables,
                 Problems& problems) {
  const Edition& e = folder.edition();
  checkEncounters(e, problems);

  PictureList pictures(folder);
  for (int area = 1; area <= e.areas; ++area) {
    for (int special : {0, 1}) {
      // Backgrounds 0 and 1 of an area share one description.
      pictures.opaque(bf::background(e.side(), area, special), bf::kField,
                      "the battle background of area " + std::to_string(area));
    }
  }
  wantParty(e, tables, pictures);
  if (tables) {
    for (int id = 1; id <= e.enemyRows; ++id) {
      const EnemyRecord& enemy = tables->EnemyTable[id];
      // A frame size the battle field cannot hold is the table's fault, and
      // reported there.
      if (enemy.frames < 1 || enemy.cellWidth < 1 || enemy.cellWidth > kBattleWidth ||
          enemy.cellHeight < 1 || enemy.cellHeight > kBattleHeight) {
        continue;
      }
      pictures.masked(bf::enemySheet(id), bf::enemySheetSize(enemy),
                      "enemy " + std::to_string(id) + " (" + enemy.name +
                          "): " + std::to_string(enemy.frames) + " frames of " +
                          size(enemy.cellWidth, enemy.cellHeight));
    }
  }
  for (int effect = 1; effect <= kEnemyEffects; ++effect) {
    pictures.masked(bf::effectSheet(effect), bf::effectSheetSize(effect),
                    "the frames of effect " + std::to_string(effect));
  }
  // Items up to kSteppedItems are always wanted, later ones up to kOfferedItems only when their
  // useClass is below kBattleUseBelow. With itemRows 9, item 8 of useClass 7 is skipped; without
  // tables only the stepped items remain.
  const int lastOffered = std::min(kOfferedItems, e.itemRows);
  for (int item = 1; item <= lastOffered; ++item) {
    const bool offered = tables && tables->ItemTable[item].useClass < kBattleUseBelow;
    if (item > kSteppedItems && !offered) continue;
    pictures.opaque(bf::itemPicture(item), bf::kItemPicture,
                    "the battle item frame's picture of item " + std::to_string(item));
  }
  int files = pictures.check(problems);

  // The set keeps a repeated sound from being checked or counted twice.
  std::set<std::string> seen;
  for (const std::string& sound : battleSounds(e, tables)) {
    if (!seen.insert(sound).second) continue;
    checkSound(folder, folder.name("snd", sound), problems);
    ++files;
  }
  return files;
}

}  // namespace morak
