#include "battle/battle_window.h"

namespace morak {

BattleWindow::BattleWindow(Engine& engine)
    : work(kFieldW, kFieldH, 0), src6(kFieldW, kFieldH, 0), engine_(engine) {
  window_ = std::make_unique<plat::Window>(engine.ui, "Form2", engine.edition.caption, kFieldW,
                                           plat::tw(6255 + 780 + 90));
  window_->setBackColor(0x202020);
  picture1_ = &window_->addPicture("Picture1", 0, plat::twRect(0, 0, 9150, 6180));
  picture1_->setPicture(plat::Surface(kFieldW, kFieldH, 0));
  lblMsg_ = &window_->addLabel("lbl_Msg", 0, plat::twRect(75, 6255, 9000, 780), "", 12);
  lblMsg_->setForeColor(kWhite);
  // A battle cannot be walked away from: the close button does nothing.
  window_->onClose = [] {};
}

BattleWindow::~BattleWindow() = default;

void BattleWindow::reset() { window_->reset(); }

void BattleWindow::open() {
  const plat::Rect field = engine_.windows().fieldWindowRect();
  window_->setPosition(field.x, field.y);
  window_->show();
}

void BattleWindow::close() {
  window_->hide();
  window_->reset();
}

}  // namespace morak
