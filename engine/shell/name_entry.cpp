#include "events/run_event.h"
#include "menus/field_window.h"
#include "platform/text_codec.h"
#include "scenes/opening.h"
#include "shell/game.h"
#include "shell/new_game.h"

namespace morak {

void FieldWindow::beginNameEntry() {
  main_->clear();
  src6 = loadPicture("dat1", "h1.dat");
  // The hero's portrait, drawn with its mask over the cleared view.
  plat::blit(work2, 0, 0, kView, kView, main_->picture(), 0, 0, plat::Rop::SrcCopy);
  plat::blit(work2, 0, 0, 240, 300, src6, 0, 300, plat::Rop::SrcErase);
  plat::blit(work2, 0, 0, 240, 300, src6, 0, 0, plat::Rop::SrcInvert);
  plat::blit(main_->picture(), 0, 0, kView, kView, work2, 0, 0, plat::Rop::SrcCopy);
  main_->refresh();
  lblMsg_->setCaption("主人公の名前を入力してください");
  frmNminput_->show();
  window_->setFocus(text1_);
}

std::string FieldWindow::nameProblem(const std::string& name) {
  // The save file stores the name in quotes, one record per line, in CP932:
  // anything it cannot carry back would corrupt the slot.
  if (name.find('"') != std::string::npos) return "名前に \" は使えません。";
  if (name.find_first_of("\r\n") != std::string::npos) return "名前に改行は使えません。";
  if (!plat::cp932CanEncode(name)) return "名前に使えない文字が含まれています。";
  return {};
}

void FieldWindow::confirmName() {
  std::string name = text1_->text();
  if (name.empty()) name = "デリンジャー";
  const std::string problem = nameProblem(name);
  if (!problem.empty()) {
    lblMsg_->setCaption(problem + "\r\n主人公の名前を入力してください");
    window_->setFocus(text1_);
    return;
  }
  frmNminput_->hide();
  lblMsg_->setCaption("");
  window_->setFocus(main_);
  text1_->setText(name);
  GameState& s = game_.state;
  s.Party[0].name = name;
  NewGameState(s, game_.edition);
  PlayOpening(game_);
  Setdata();
  RunEvent(game_, s.Area * 10 + s.AreaStep, 1);
  frmMenu_[0]->show();
}

}  // namespace morak
