// The status page over the view, with its pager (frame 2).
#include "menus/menus.h"
#include "platform/sheet.h"

namespace morak {

namespace {

// The portrait the status page shows for member `page` (1..3).
int portraitFor(const Edition& edition, int page) {
  return edition.statusPortraits.at(static_cast<std::size_t>(page - 1));
}

void StatusPagerClick(Engine& e, FieldWindow& f, int index) {
  const int members = e.edition.partySize;
  if (index == 0 || index == 1) {
    const int dir = index == 0 ? -1 : 1;
    auto step = [&] { f.StatusPage = (f.StatusPage - 1 + dir + members) % members + 1; };
    step();
    // At most two further steps over members who have not joined, so with
    // only the hero the page comes back to him.
    for (int extra = 0; extra < 2 && e.state.Party[f.StatusPage - 1].joined == 0; ++extra) {
      step();
    }
    SetStatus(e, f);
    return;
  }
  if (index == 2) {
    plat::blit(f.screen(), 0, 0, 300, 300, f.work(), 0, 0, plat::Rop::SrcCopy);
    f.present();
    f.frmStatus().hide();
    f.hide(MenuFrame::Pager);
    f.show(static_cast<MenuFrame>(f.ReturnFrame));
  }
}

}  // namespace

void SetStatus(Engine& e, FieldWindow& f) {
  const PartyMember& m = e.state.Party[f.StatusPage - 1];
  f.label("lbl_Status", 4).setCaption(std::to_string(m.level));
  f.label("lbl_Status", 0).setCaption(std::to_string(m.power));
  f.label("lbl_Status", 1).setCaption(std::to_string(m.stamina));
  f.label("lbl_Status", 2).setCaption(std::to_string(m.regist));
  f.label("lbl_Status", 3).setCaption(std::to_string(m.speed));
  f.scratch() =
      e.loadPicture("dat1", "h" + std::to_string(portraitFor(e.edition, f.StatusPage)) + ".dat");
  plat::blit(f.work2(), 0, 0, 300, 300, f.work(), 0, 0, plat::Rop::SrcCopy);
  plat::drawMasked(f.work2(), 0, 0, plat::Sheet::stacked(f.scratch(), 240, 300), 0);
  plat::blit(f.screen(), 0, 0, 300, 300, f.work2(), 0, 0, plat::Rop::SrcCopy);
  f.present();
}

void openStatus(Engine& e, FieldWindow& f, MenuFrame from) {
  f.ReturnFrame = static_cast<int>(from);
  f.hide(from);
  f.show(MenuFrame::Pager);
  f.StatusPage = 1;
  SetStatus(e, f);
  f.frmStatus().show();
}

void installStatusPager(Engine& engine, FieldWindow& window) {
  window.setMenuAction(MenuFrame::Pager,
                       [&engine, &window](int i) { StatusPagerClick(engine, window, i); });
}

}  // namespace morak
