/*
 * Refreshes the field window's party panel from the game state: one frame for each of the three
 * members, then the money.
 */
#include <string>

#include "menus/field_window.h"
#include "shell/game.h"

namespace morak {

void FieldWindow::Setdata() {
  const GameState& s = game_.state;
  for (int k = 0; k < 3; ++k) {
    const PartyMember& m = s.Party[k];
    // Only a joined value of exactly 1 shows a frame; any other value hides it, and the hidden
    // frame keeps whatever captions it last had.
    if (m.joined != 1) {
      frmState_[k]->hide();
      continue;
    }
    label("lbl_Name", k).setCaption(m.name);
    label("lbl_H", k).setCaption(std::to_string(m.hp));
    label("lbl_HM", k).setCaption(std::to_string(m.hpMax));
    label("lbl_M", k).setCaption(std::to_string(m.mp));
    label("lbl_MM", k).setCaption(std::to_string(m.mpMax));
    frmState_[k]->show();
  }
  lblMoney_->setCaption(std::to_string(s.Money.get()));
  lblMoneyT_->show();
}

}  // namespace morak
