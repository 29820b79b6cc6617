#include "events/run_event.h"
#include "field/map_loader.h"
#include "menus/field_window.h"
#include "menus/menus.h"
#include "shell/game.h"

namespace morak {

namespace {

void openStatus(Game& game, int returnFrame) {
  FieldWindow& f = game.field();
  f.ReturnFrame = returnFrame;
  f.frmMenu(returnFrame).hide();
  f.frmMenu(2).show();
  f.StatusPage = 1;
  SetStatus(game);
  f.frmStatus().show();
}

void openEquipmentFrom(Game& game, int returnFrame) {
  FieldWindow& f = game.field();
  f.ReturnFrame = returnFrame;
  f.frmMenu(returnFrame).hide();
  f.frmMenu(3).show();
  OpenEquipment(game);
}

void openSlotsFrom(Game& game, int returnFrame, bool save) {
  FieldWindow& f = game.field();
  f.ReturnFrame = returnFrame;
  f.frmMenu(returnFrame).hide();
  OpenSlotChooser(game, save);
}

}  // namespace

void OpenSlotChooser(Game& game, bool save) {
  FieldWindow& f = game.field();
  f.frmMenu(6).setTag(save ? "1" : "0");
  f.menuLabel(6, 4).show();
  f.frmMenu(6).show();
  f.lblMsg().setCaption(save ? "データのセーブ先を選択してください"
                             : "ロードするデータを選択してください");
}

void OpenEquipment(Game& game) {
  FieldWindow& f = game.field();
  f.src6 = f.loadPicture("dat1", "h1.dat");
  plat::blit(f.work2, 0, 0, 300, 300, f.work, 0, 0, plat::Rop::SrcCopy);
  plat::blit(f.main().picture(), 0, 0, 300, 300, f.work2, 0, 0, plat::Rop::SrcCopy);
  f.main().refresh();
}

void HomeMenuClick(Game& game, int index) {
  FieldWindow& f = game.field();
  GameState& s = game.state;
  switch (index) {
    case 0:
      openStatus(game, 0);
      break;
    case 1:
      openEquipmentFrom(game, 0);
      break;
    case 2:
    case 3:
      openSlotsFrom(game, 0, index == 3);
      break;
    case 4:
      if (!game.edition.hasShop) break;
      f.frmMenu(0).hide();
      RunEvent(game, s.Area * 10, 2);
      f.frmMenu(1).show();
      break;
    case 5:
      game.playSound("ud.wav");
      f.frmMenu(0).hide();
      LoadMap(game, s.Area == 5 ? 6 : s.Area.get(), kEnterFromBase);
      f.frmMenu(7).show();
      s.MapLoaded = true;
      break;
    default:
      break;
  }
}

void FieldMenuClick(Game& game, int index) {
  FieldWindow& f = game.field();
  switch (index) {
    case 0:
      openStatus(game, 4);
      break;
    case 1:
      openEquipmentFrom(game, 4);
      break;
    case 2:
      f.ReturnFrame = 4;
      f.frmMenu(4).hide();
      f.frmMenu(5).show();
      break;
    case 3:
    case 4:
      openSlotsFrom(game, 4, index == 4);
      break;
    case 5:
      f.frmMenu(4).hide();
      f.frmMenu(7).show();
      break;
    default:
      break;
  }
}

}  // namespace morak
