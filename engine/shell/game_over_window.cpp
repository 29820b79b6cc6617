/*
 * The game-over window shows the painted backdrop, the lettering and two menu labels, LOAD START
 * and END, which highlight under the mouse. LOAD START hides the window, shows the field window
 * and opens the slot chooser. END asks the game to quit.
 */
#include "shell/game_over_window.h"

#include "menus/menus.h"
#include "shell/artwork.h"
#include "shell/game.h"
#include "window/field_window.h"

namespace morak {

namespace {
constexpr int kW = 320, kH = 160;
}

GameOverWindow::GameOverWindow(Game& game) : game_(game) {
  window_ = std::make_unique<plat::Window>(game.ui, "Form3", game.edition.caption, kW, kH);
  window_->setBackdrop(gameOverArtwork(kW, kH));
  addGameOverLettering(*window_);
  const plat::Rect rects[] = {plat::twRect(1200, 600, 2100, 360),
                              plat::twRect(1920, 1440, 675, 360)};
  const char* captions[] = {"LOAD START", "END"};
  for (int i = 0; i < 2; ++i) {
    plat::Label& l = window_->addLabel("lbl_Menu", i, rects[i], captions[i], 18);
    l.setForeColor(kWhite);
    l.onMouseMove = [this, i](const plat::MouseArgs&) { hover(i); };
    l.onClick = [this, i](const plat::MouseArgs&) { click(i); };
    entries_.push_back(&l);
  }
  // Leaving the game-over window by its close button has nowhere to go back
  // to, so it ends the program like END.
  window_->onClose = [this] { game_.quit(); };
}

GameOverWindow::~GameOverWindow() = default;

void GameOverWindow::showModal() {
  window_->centreOnScreen();
  window_->showModal();
}

void GameOverWindow::hover(int index) {
  for (plat::Label* l : entries_) l->setForeColor(kWhite);
  // Every entry is reset before the one under the mouse is lit, so at most one entry shows the
  // hover colour. at throws for an index past the two entries.
  entries_.at(index)->setForeColor(kHoverColour);
}

void GameOverWindow::click(int index) {
  // Clears the highlight, so a window shown again starts with no entry lit.
  for (plat::Label* l : entries_) l->setForeColor(kWhite);
  game_.playClick();
  if (index == 1) game_.quit();
  window_->hide();
  FieldWindow& field = game_.field();
  field.show();
  openSlotChooserFromTitle(game_, field);
}

}  // namespace morak
