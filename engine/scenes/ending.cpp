#include "scenes/ending.h"

#include "menus/field_window.h"
#include "scenes/scene_script.h"
#include "shell/game.h"

namespace morak {

namespace {

SceneStep set(std::string text, int wait) { return {SceneStep::Set, std::move(text), 0, {}, wait}; }
SceneStep add(int breaks, std::string text, int wait) {
  return {SceneStep::Append, std::move(text), breaks, {}, wait};
}

void clearField(Game& g) {
  FieldWindow& f = g.field();
  for (int k = 0; k < 3; ++k) f.frmState(k).hide();
  f.lblMoney().hide();
  f.lblMoneyT().hide();
  f.main().clear();
  f.frmMenu(7).hide();
}

// The last picture, drawn with its mask over the last field view.
void finalPicture(Game& g, const char* name) {
  FieldWindow& f = g.field();
  f.label1().hide();
  f.src6 = f.loadPicture("dat1", name);
  plat::blit(f.work2, 0, 0, 300, 300, f.work, 0, 0, plat::Rop::SrcCopy);
  plat::blit(f.work2, 0, 0, 300, 300, f.src6, 0, 300, plat::Rop::SrcErase);
  plat::blit(f.work2, 0, 0, 300, 300, f.src6, 0, 0, plat::Rop::SrcInvert);
  plat::blit(f.main().picture(), 0, 0, 300, 300, f.work2, 0, 0, plat::Rop::SrcCopy);
  f.main().refresh();
}

std::string closingWords() {
  std::string spaces;
  for (int i = 0; i < 27; ++i) spaces += "\u3000";
  return "Thank you for your playing...\r\n\r\n\r\n\r\n" + spaces + "fin.";
}

}  // namespace

void PlayEnding(Game& game) {
  SceneStep first{SceneStep::Action, "", 0, clearField, 2000};
  std::vector<SceneStep> steps;
  if (game.edition.side()) {
    const std::string& hero = game.state.Party[0].name;
    steps = {first,
             set("これは後日談であるが・・・", 3000),
             add(3, hero + "が久しぶりにDJブラザーズを訪ねたところ", 2000),
             add(3, "どうやって持って帰ってきたものか", 1000),
             add(2, "エミリオの診療所にあった金と銀の像が", 1000),
             add(2, "並べて壁に飾られていて", 3000),
             add(3, "ディックは それを眺めては", 1000),
             add(2, "一人 悦に入っていたらしい", 4000)};
  } else {
    steps = {first,
             set("数日後、軍部の発掘調査隊が", 1000),
             add(2, "『Ω』の真の最下層に到達した", 3000),
             add(3, "無数のトラップや凶暴な古代生物、", 1000),
             add(2, "そして他国との争いによって", 1000),
             add(2, "多くの人命が犠牲になったものの", 2000),
             add(2, "数多くの貴重な遺産が発見された", 3000),
             add(3, "しかしながら", 2000),
             add(2, "彼らの『本当の目的』が不達成に終わった事は", 1000),
             add(2, "言うを待たないだろう・・・", 4000)};
  }
  playScene(game, steps);
  if (game.edition.side()) {
    FieldWindow& f = game.field();
    f.label1().hide();
    f.work = f.loadPicture("dat1", "b01.dat");
    f.work.resize(300, 300, 0);
    plat::blit(f.main().picture(), 0, 0, 300, 300, f.work, 0, 0, plat::Rop::SrcCopy);
    finalPicture(game, "v09.dat");
  } else {
    finalPicture(game, "v07.dat");
  }
  game.field().lblMsg().setCaption(closingWords());
}

}  // namespace morak
