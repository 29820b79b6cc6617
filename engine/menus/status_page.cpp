#include "menus/field_window.h"
#include "menus/menus.h"
#include "shell/game.h"

namespace morak {

void SetStatus(Game& game) {
  FieldWindow& f = game.field();
  const PartyMember& m = game.state.Party[f.StatusPage - 1];
  f.label("lbl_Status", 4).setCaption(std::to_string(m.level));
  f.label("lbl_Status", 0).setCaption(std::to_string(m.power));
  f.label("lbl_Status", 1).setCaption(std::to_string(m.stamina));
  f.label("lbl_Status", 2).setCaption(std::to_string(m.regist));
  f.label("lbl_Status", 3).setCaption(std::to_string(m.speed));
  // The side story has portraits for its hero (1) and its second member (3).
  const int portrait = game.edition.side() ? (f.StatusPage == 1 ? 1 : 3) : f.StatusPage;
  f.src6 = f.loadPicture("dat1", "h" + std::to_string(portrait) + ".dat");
  plat::blit(f.work2, 0, 0, 300, 300, f.work, 0, 0, plat::Rop::SrcCopy);
  plat::blit(f.work2, 0, 0, 240, 300, f.src6, 0, 300, plat::Rop::SrcErase);
  plat::blit(f.work2, 0, 0, 240, 300, f.src6, 0, 0, plat::Rop::SrcInvert);
  plat::blit(f.main().picture(), 0, 0, 300, 300, f.work2, 0, 0, plat::Rop::SrcCopy);
  f.main().refresh();
}

void StatusPagerClick(Game& game, int index) {
  FieldWindow& f = game.field();
  const int members = game.edition.partySize;
  if (index == 0 || index == 1) {
    const int dir = index == 0 ? -1 : 1;
    auto step = [&] { f.StatusPage = (f.StatusPage - 1 + dir + members) % members + 1; };
    step();
    // At most two further steps over members who have not joined, so with
    // only the hero the page comes back to him.
    for (int extra = 0; extra < 2 && game.state.Party[f.StatusPage - 1].joined == 0; ++extra) {
      step();
    }
    SetStatus(game);
    return;
  }
  if (index == 2) {
    plat::blit(f.main().picture(), 0, 0, 300, 300, f.work, 0, 0, plat::Rop::SrcCopy);
    f.main().refresh();
    f.frmStatus().hide();
    f.frmMenu(2).hide();
    f.frmMenu(f.ReturnFrame).show();
  }
}

}  // namespace morak
