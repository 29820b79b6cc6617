/*
 * Runs the title menu. The constructor lays out one label per caption the edition lists, placing
 * each by its caption, and routes its pointer events to hover and click by index. roleOf maps an
 * index back to its action through the caption, so the list may come in any order. open records
 * the install folder, enables LOAD GAME only when a save slot exists, and shows the window. click
 * hides the window before handing over to the field window; the other entries open help, start the
 * sibling program or quit.
 */
#include "shell/title_window.h"

#include "menus/menus.h"
#include "platform/paths.h"
#include "save/save_game.h"
#include "shell/artwork.h"
#include "shell/game.h"
#include "shell/new_game.h"
#include "window/field_window.h"

namespace morak {

namespace {

constexpr int kTitleW = 320, kTitleH = 320;
constexpr int kEntryFont = 18;

// Design positions of the entries, by what they do.
plat::Rect entryRect(const std::string& caption) {
  if (caption == "NEW GAME") return plat::twRect(1440, 1200, 1755, 360);
  if (caption == "LOAD GAME") return plat::twRect(1320, 1680, 1965, 360);
  if (caption == "HELP") return plat::twRect(120, 2760, 855, 360);
  if (caption == "END") return plat::twRect(3720, 4200, 675, 360);
  // Any caption not matched above takes the sibling's place.
  return plat::twRect(120, 4200, 2460, 360);  // the sibling entry
}

std::string parentFolder(const std::string& folder) {
  const auto cut = folder.find_last_of('/');
  // For example "/games/x" gives "/games"; a folder with no slash, or one just under the root,
  // gives "/".
  return cut == std::string::npos || cut == 0 ? std::string("/") : folder.substr(0, cut);
}

}  // namespace

std::string pathSettingFor(bool side, const std::string& folder) {
  return side ? parentFolder(folder) : folder;
}

std::string siblingProgram(bool side, const std::string& folder) {
  // A side edition looks for "morak" beside its own folder; the main one looks for
  // "tovarine/tovarine" inside it.
  return side ? plat::resolvePath(parentFolder(folder), "morak")
              : plat::resolvePath(folder, "tovarine/tovarine");
}

TitleWindow::TitleWindow(Game& game) : game_(game) {
  window_ =
      std::make_unique<plat::Window>(game.ui, "Form0", game.edition.titleCaption, kTitleW, kTitleH);
  window_->setBackdrop(titleArtwork(game.edition, kTitleW, kTitleH));
  addTitleLettering(*window_, game.edition);
  const auto& captions = game.edition.titleEntries;
  for (int i = 0; i < static_cast<int>(captions.size()); ++i) {
    plat::Label& l =
        window_->addLabel("lbl_Menu", i, entryRect(captions[i]), captions[i], kEntryFont);
    l.setForeColor(kWhite);
    // Each handler keeps its entry's index, the same one that roleOf and entries_ use.
    l.onMouseMove = [this, i](const plat::MouseArgs&) { hover(i); };
    l.onClick = [this, i](const plat::MouseArgs&) { click(i); };
    entries_.push_back(&l);
  }
  // Closing the title with the window button ends the program, as END does.
  window_->onClose = [this] { game_.quit(); };
}

TitleWindow::~TitleWindow() = default;

TitleWindow::Role TitleWindow::roleOf(int index) const {
  const std::string& c = entries_.at(index)->caption();
  if (c == "NEW GAME") return Role::NewGame;
  if (c == "LOAD GAME") return Role::LoadGame;
  if (c == "HELP") return Role::Help;
  if (c == "END") return Role::End;
  return Role::Sibling;
}

void TitleWindow::open() {
  game_.backend.writeSetting("Morak", "setting", "Path",
                             pathSettingFor(game_.edition.side(), game_.folder));
  bool anySlot = false;
  // Slots 1 to 5 are checked; once one exists, the rest are skipped by short-circuit.
  for (int n = 1; n <= 5; ++n) {
    anySlot = anySlot || slotExists(game_, n);
  }
  for (int i = 0; i < static_cast<int>(entries_.size()); ++i) {
    if (roleOf(i) == Role::LoadGame) entries_[i]->setEnabled(anySlot);
  }
  window_->centreOnScreen();
  window_->show();
}

void TitleWindow::hover(int index) {
  // The last entry touched stays lit when the pointer leaves the menu.
  for (plat::Label* l : entries_) l->setForeColor(kWhite);
  entries_.at(index)->setForeColor(kHoverColour);
}

void TitleWindow::click(int index) {
  // All entries go back to white first, so none stays lit after a click.
  for (plat::Label* l : entries_) l->setForeColor(kWhite);
  game_.playClick();
  switch (roleOf(index)) {
    case Role::NewGame: {
      // The title is hidden before the field window takes over.
      window_->hide();
      game_.field().show();
      BeginNameEntry(game_);
      break;
    }
    case Role::LoadGame: {
      window_->hide();
      FieldWindow& field = game_.field();
      field.show();
      openSlotChooserFromTitle(game_, field);
      break;
    }
    case Role::Help:
      game_.openHelp();
      break;
    case Role::Sibling:
      startSibling();
      break;
    case Role::End:
      game_.quit();
  }
}

void TitleWindow::startSibling() {
  const bool side = game_.edition.side();
  const std::string program = siblingProgram(side, game_.folder);
  if (!plat::fileExists(program)) {
    // The warning names the folder searched: the parent folder for a side edition, else the
    // tovarine folder under the install.
    const std::string where =
        side ? pathSettingFor(true, game_.folder) : game_.folder + "/tovarine";
    game_.backend.messageBox(game_.edition.caption, where + game_.edition.siblingMissing,
                             plat::MsgIcon::Warning);
    return;
  }
  // Whether the start worked or not, this program ends.
  game_.backend.startProgram(program);
  game_.quit();
}

}  // namespace morak
