/*
 * Starts a game. NewGameState resets the party, progress, inventory, ammo and position from the
 * edition. LoadTables reseeds the random service and reads the three tables. BeginNameEntry puts
 * the hero's portrait on the field view and opens the name entry. installNewGame sets the entry's
 * callback, which runs NewGameState before the opening and the first event, since both read the
 * state it builds.
 */
#include "shell/new_game.h"

#include "events/run_event.h"
#include "platform/sheet.h"
#include "scenes/opening.h"
#include "shell/game.h"
#include "window/field_window.h"

namespace morak {

namespace {

void setStats(PartyMember& m, const MemberStart& v) {
  // An empty name leaves the current one, so the hero keeps the name typed at the name entry.
  if (!v.name.empty()) m.name = v.name;
  m.level = v.level;
  m.exp = v.exp;
  m.hp = v.hp;
  m.mp = v.mp;
  // A new member starts at full health: the maxima are the starting values.
  m.hpMax = v.hp;
  m.mpMax = v.mp;
  m.power = v.power;
  m.stamina = v.stamina;
  m.regist = v.regist;
  m.speed = v.speed;
  m.joined = v.joined;
}

}  // namespace

void NewGameState(GameState& s, const Edition& e) {
  for (int k = 0; k < 3; ++k) {
    // Record 0 is filled whatever its level; records 1 and 2 are cleared when the edition lists
    // fewer members or gives them level 0.
    if (k >= static_cast<int>(e.party.size()) || (k > 0 && e.party[k].level == 0)) {
      // A record the edition never fills stays blank.
      if (k > 0) s.Party[k] = PartyMember{};
      continue;
    }
    setStats(s.Party[k], e.party[static_cast<std::size_t>(k)]);
  }

  s.Money = 0;
  // Flag 1000 outlives new games and saves alike.
  for (int i = 0; i <= 999; ++i) s.Flags[i] = 0;
  s.OwnedWeapons.fill(0);
  s.ItemCounts.fill(0);
  // Weapon 1 is a blade and 6 the first gun (blades end at kLastBlade 5), so each slot starts with
  // one owned weapon.
  s.Equipped[0] = 1;
  s.Equipped[1] = 6;
  s.OwnedWeapons[1] = 1;
  s.OwnedWeapons[6] = 1;

  s.HeroFacing = 0;
  s.Area = 1;
  s.AreaStep = 1;
  for (int i = 0; i < 2; ++i) {
    s.Ammo[i] = i < static_cast<int>(e.newGameAmmo.size()) ? e.newGameAmmo[i] : 0;
  }
  s.HeroPos = kHomeBase;
}

void LoadTables(Engine& e) {
  e.random.seedFromClock();
  e.state.MapLoaded = false;
  TableFiles files;
  files.weapons = e.file("dat2", "wdata.dat");
  files.items = e.file("dat2", "idata.dat");
  files.enemies = e.file("dat2", "edata.dat");
  files.weaponRows = e.edition.weaponRows;
  files.itemRows = e.edition.itemRows;
  files.enemyRows = e.edition.enemyRows;
  e.tables = readTables(files);
}

void BeginNameEntry(Game& game) {
  FieldWindow& f = game.field();
  f.clearScreen();
  f.scratch() = game.loadPicture("dat1", "h1.dat");
  // The hero's portrait, drawn with its mask over the cleared view.
  plat::blit(f.work2(), 0, 0, 300, 300, f.screen(), 0, 0, plat::Rop::SrcCopy);
  plat::drawMasked(f.work2(), 0, 0, plat::Sheet::stacked(f.scratch(), 240, 300), 0);
  plat::blit(f.screen(), 0, 0, 300, 300, f.work2(), 0, 0, plat::Rop::SrcCopy);
  f.present();
  f.setMessage("主人公の名前を入力してください");
  f.frmNminput().show();
  f.window().setFocus(&f.text1());
}

void installNewGame(Game& game, FieldWindow& window) {
  window.onNameEntered = [&game, &window](const std::string& name) {
    GameState& s = game.state;
    s.Party[0].name = name;
    NewGameState(s, game.edition);
    PlayOpening(game);
    window.Setdata();
    // The first event is numbered Area*10+AreaStep: after NewGameState that is 1*10+1 = 11.
    RunEvent(game, s.Area * 10 + s.AreaStep, 1);
    window.show(MenuFrame::Home);
  };
}

}  // namespace morak
