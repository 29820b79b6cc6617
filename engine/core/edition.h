#pragma once
// What distinguishes the main game from the side story. One value per
// program, chosen in main(): names, captions, the party, and the data the
// shared rules read (map layouts, encounter tables, arrival scripts, rewards,
// script command sets, portraits, the scenes' texts). Code tests `side()` only
// where the behaviour itself differs.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace morak {

enum class EditionId { Main, Side };

// Where a map puts the hero when the party enters it, and which object
// pictures it shows.
struct MapLayout {
  int pos = 0, facing = 0, objPicBase = 0;
  int lastElement = 0;  // object pictures fill src5 up to this element
  int sharedFirst = 0;  // where the two shared pictures go, 0 for none
};

struct MapSettings {
  int tileSet = 0;                  // the chipNM sheets it draws with, 0 none
  std::optional<MapLayout> layout;  // none: reached only by a warp
};

// How object picture numbers of the map files become pictures.
struct ObjectPictures {
  bool lettered = true;     // numbers 1..4 are the shared obj00A..obj00D
  int firstOwnElement = 4;  // where a map's own pictures start
  int sharedFrom = 0;       // numbers from here up are pictures of their own number
  int sharedTo = 0;
  std::vector<int> sharedNumbers;  // the two pictures some maps borrow (8 and 12)
};

using Formation = std::array<int, 9>;

// The random encounters of one area.
struct EncounterArea {
  int area = 0;
  int specialArea = -1;  // -1 any; otherwise the list for that SpecialArea
  int strongLevel = 0;   // the hero's level from which the strong list is drawn
  int limit = 0;         // an encounter when r (1..100) is below it
  std::array<Formation, 10> formations{};
};

// A script the map loader runs when the party arrives on a map.
struct ArrivalScript {
  int map = 0;
  int script = 0;
  bool onEntryOnly = false;  // only when entering (not warping) a map not yet loaded
};

// One step of an opening or ending scene: something done to the view, a
// text set or appended in the scene's large label, then a pause.
struct SceneLine {
  enum Action { None, ClearView, ShowPicture, ClearField } action = None;
  std::string picture;  // for ShowPicture
  enum Text { NoText, Set, Append } text = NoText;
  std::string words;  // "@" is the hero's name
  int breaks = 0;     // line breaks before appended words
  int waitMs = 0;
};

// A party member as a new game starts them.
struct MemberStart {
  std::string name;  // empty keeps the name (the hero's comes from the name entry)
  int level = 0, exp = 0, hp = 0, mp = 0, power = 0, stamina = 0, regist = 0, speed = 0;
  int joined = 0;
};

// How the title window looks: its lettering and the colours of its artwork.
struct TitleLook {
  std::string name, subtitle;
  std::uint32_t skyTop = 0, skyBottom = 0, glow = 0, ruinDark = 0, ruinLight = 0;
  unsigned starSeed = 0;
};

// An item as the item frame describes it and uses it outside battle.
struct ItemEntry {
  enum class Use { None, Hp, Mp, Full, Ammo };
  std::string text;    // the description's first line
  std::string detail;  // a second line, empty for none; "%" is the item's amount
  Use use = Use::None;
  // 0: used on the member the player picks. Otherwise it always goes to this
  // member (1..3), and is usable and fully described only while they are in
  // the party.
  int member = 0;
};

struct Edition {
  EditionId id = EditionId::Main;
  std::string prefix;          // before every data, picture, sound and help file name
  std::string program;         // the executable's name, also its folder in the user's data
  std::string caption;         // field window and message-box title
  std::string titleCaption;    // title window
  std::string siblingEntry;    // title entry that starts the other program
  std::string siblingMissing;  // message-box text after the folder name
  // Title menu order: the captions of lbl_Menu 0..4.
  std::vector<std::string> titleEntries;
  TitleLook title;

  int partySize = 3;
  int itemRows = 12;
  int weaponRows = 13;
  int enemyRows = 38;
  int ammoCounters = 1;
  std::vector<int> newGameAmmo;
  // What the ammunition box fills the second counter with (its gunner's
  // magazine); 0 where there is no second gunner.
  int secondGunnerLoad = 0;
  std::vector<MemberStart> party;
  int maps = 6;
  int areas = 5;
  bool hasShop = true;

  // Field.
  std::vector<MapSettings> mapSettings;  // by map number; element 0 unused
  std::vector<int> areaMaps;             // the map each area is played on; element 0 unused
  ObjectPictures objects;
  std::vector<ArrivalScript> arrivalScripts;
  std::vector<EncounterArea> encounters;
  int stairsUp = 1, stairsDown = 2;  // object numbers the automap marks

  // Scripts: the commands each level runs (top level, level 2, level 3).
  std::array<std::string, 3> commandSets;
  bool emptyLineEndsScript = false;
  // Money paid when an area reaches step 3 (by area; 0 none).
  std::vector<int> stepThreeRewards;
  // Treasure (items 7, 8, 9) is sold when the party comes home.
  bool sellsTreasure = true;
  // Reaching the first step of a new area loads that area's map at once.
  bool progressEntersArea = false;

  // Menus.
  std::vector<int> statusPortraits;     // portrait number by status page 1..
  std::vector<std::string> placeNames;  // by area, for the save slots
  // The item frame's descriptions, by item number from 1; it pages through
  // exactly these.
  std::vector<ItemEntry> items;

  // Scenes.
  std::vector<SceneLine> opening;
  std::vector<SceneLine> ending;
  std::string endingBackground;  // drawn first when not empty
  std::string endingPicture;

  bool side() const { return id == EditionId::Side; }
  const MapSettings* map(int n) const {
    return n >= 1 && n < static_cast<int>(mapSettings.size()) ? &mapSettings[n] : nullptr;
  }
  // The map an area is played on, 0 for an area the edition does not have.
  int mapOfArea(int area) const {
    return area >= 1 && area < static_cast<int>(areaMaps.size()) ? areaMaps[area] : 0;
  }
  const MapLayout* layout(int n) const {
    const MapSettings* m = map(n);
    return m && m->layout ? &*m->layout : nullptr;
  }
};

const Edition& mainEdition();
const Edition& sideEdition();

}  // namespace morak
