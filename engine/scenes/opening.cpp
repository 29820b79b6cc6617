#include "scenes/opening.h"

#include "menus/field_window.h"
#include "scenes/scene_script.h"
#include "shell/game.h"

namespace morak {

namespace {

void clearView(Game& g) { g.field().main().clear(); }

std::function<void(Game&)> showPicture(const char* name) {
  return [name](Game& g) {
    FieldWindow& f = g.field();
    f.main().setPicture(f.loadPicture("dat1", name));
  };
}

SceneStep set(std::string text, int wait) { return {SceneStep::Set, std::move(text), 0, {}, wait}; }
SceneStep add(int breaks, std::string text, int wait) {
  return {SceneStep::Append, std::move(text), breaks, {}, wait};
}
SceneStep with(std::function<void(Game&)> action, SceneStep s) {
  s.action = std::move(action);
  return s;
}

std::vector<SceneStep> mainOpening() {
  return {
      with(clearView, {SceneStep::Action, "", 0, {}, 2000}),
      set("太古の昔、この地球上には", 1000),
      add(2, "今を遥かに凌ぐ高度な文明が", 1000),
      add(2, "存在していたと言われている", 3000),
      with(showPicture("op1.dat"), add(3, "神話や伝説として語り継がれている", 1000)),
      add(2, "古代人達のテクノロジー・・・", 2000),
      add(3, "現代、さまざまな機関によって", 1000),
      add(2, "研究が進められているが", 1000),
      add(2, "その殆どが、今もって解明されていない", 4000),
      with(clearView, set("神話や伝説と共に", 1000)),
      add(2, "世界各地に数多く残されている古代の遺跡", 2000),
      add(2, "それらの一つ『Ω』のある地方で", 1000),
      add(2, "大規模な地震が起こった", 3000),
      with(showPicture("op2.dat"), add(3, "後日、遺跡の被害を調べるために", 1000)),
      add(2, "『Ω』に入った調査隊は、", 2000),
      add(2, "今まで最下層であると思われていた、その下に", 1000),
      add(2, "未知の巨大な遺跡が広がっている事を知った", 4000),
      with(clearView, set("『Ω』には、一つの伝説が残っている", 2000)),
      with(showPicture("op3.dat"), add(3, "現代よりも遥かに高度だったと言われる超古代文明", 1000)),
      add(2, "その全てを滅ぼした『破壊神モラク』が", 1000),
      add(2, "『Ω』の奥深くに眠っているという伝説が・・・", 4000),
  };
}

std::vector<SceneStep> sideOpening(const std::string& hero) {
  return {
      with(clearView, {SceneStep::Action, "", 0, {}, 2000}),
      set("遺跡荒らしとして", 1000),
      add(2, "危険かつ多忙な日々を送る", 1000),
      add(2, hero, 2000),
      add(2, "彼は今、つかの間の休暇を過ごしていた・・・", 5000),
  };
}

}  // namespace

void PlayOpening(Game& game) {
  playScene(game, game.edition.side() ? sideOpening(game.state.Party[0].name) : mainOpening());
  plat::Label& label = game.field().label1();
  label.setCaption("");
  label.hide();
}

}  // namespace morak
