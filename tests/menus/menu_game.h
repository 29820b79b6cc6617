#pragma once
// A new game driven through the field window's menus by their design names,
// with the scripts a test puts in place of the game's own to see that a menu
// ran them.
#include <gtest/gtest.h>

#include <string>

#include "events/run_event.h"
#include "platform/picture_io.h"
#include "platform/text_file.h"
#include "support/game_harness.h"
#include "window/field_window.h"

namespace morak::test {

struct MenuGame : GameHarness {
  explicit MenuGame(const Edition& edition = mainEdition()) : GameHarness(edition) {}

  // Starts the game: to the home-base menu with the default hero.
  MenuGame& start() {
    startNewGame();
    return *this;
  }

  GameState& s() { return game->state; }
  FieldWindow& f() { return game->field(); }
  std::string msg() { return label("Form1", "lbl_Msg").caption(); }
  bool onScreen(const std::string& name, int index) {
    return control("Form1", name, index).shownOnScreen();
  }
  plat::PictureBox& picture() { return f().iandW(); }
  // The picture file dat1/<prefix><name> as the game ships it.
  plat::Surface shipped(const std::string& name) {
    return *plat::readPictureFile(folder + "/dat1/" + game->edition.prefix + name);
  }

  void home(int entry) { click("Form1", "lbl_Menu", entry); }
  void shop(int entry) { click("Form1", "lbl_Menu2", entry); }
  void equipment(int entry) { click("Form1", "lbl_Menu4", entry); }
  void items(int entry) { click("Form1", "lbl_Menu6", entry); }

  // Out into the first area and up to the field menu.
  void fieldMenu() {
    home(5);
    click("Form1", "lbl_Menu8", 4);
  }
  void openItems() {
    fieldMenu();
    click("Form1", "lbl_Menu5", 2);
  }

  // Puts a script of the given number and family in place of the game's own;
  // it only sets `flag` to 1, so the test sees that it ran.
  void markScript(int number, int family, int flag) {
    const std::string name = scriptFileName(number, family, game->edition.side());
    ASSERT_TRUE(plat::writeCp932FileAtomic(overlay + "/dat2/" + game->edition.prefix + name,
                                           "6" + std::to_string(flag) + "1\r\n"));
  }
  // Overwrites a data file of dat2 before the game reads its tables.
  void writeData(const std::string& name, const std::string& text) {
    ASSERT_TRUE(plat::writeCp932FileAtomic(overlay + "/dat2/" + game->edition.prefix + name, text));
  }
};

}  // namespace morak::test
