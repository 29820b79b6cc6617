#pragma once
// What distinguishes the main game from the side story. One value per
// program, chosen in main(); the rules that differ look at these settings
// instead of keeping copies of whole procedures.
#include <string>
#include <vector>

namespace morak {

enum class EditionId { Main, Side };

struct Edition {
  EditionId id = EditionId::Main;
  std::string prefix;          // before every data, picture, sound and help file name
  std::string caption;         // field window and message-box title
  std::string titleCaption;    // title window
  std::string siblingEntry;    // title entry that starts the other program
  std::string siblingMissing;  // message-box text after the folder name
  int partySize = 3;
  int itemRows = 12;
  int weaponRows = 13;
  int enemyRows = 38;
  int ammoCounters = 1;
  int maps = 6;
  int areas = 5;
  bool hasShop = true;
  // Title menu order: the captions of lbl_Menu 0..4.
  std::vector<std::string> titleEntries;

  bool side() const { return id == EditionId::Side; }
};

const Edition& mainEdition();
const Edition& sideEdition();

}  // namespace morak
