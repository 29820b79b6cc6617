#include "scenes/scene_script.h"

namespace morak {

namespace {

std::string withHero(std::string text, const std::string& hero) {
  for (std::size_t at = 0; (at = text.find('@', at)) != std::string::npos; at += hero.size()) {
    text.replace(at, 1, hero);
  }
  return text;
}

}  // namespace

void playScene(Engine& e, const std::vector<SceneLine>& lines) {
  for (const SceneLine& l : lines) {
    switch (l.action) {
      case SceneLine::ClearView:
        e.view().clearScreen();
        break;
      case SceneLine::ShowPicture:
        e.view().setScreen(e.loadPicture("dat1", l.picture));
        break;
      case SceneLine::ClearField:
        // The ending takes the party panel and the arrows off the window.
        e.panel().hidePanel();
        e.view().clearScreen();
        e.frames().hide(MenuFrame::Movement);
        break;
      case SceneLine::None:
        break;
    }
    const std::string words = withHero(l.words, e.state.Party[0].name);
    if (l.text == SceneLine::Set) {
      e.sceneText().setSceneText(words);
      e.sceneText().showSceneText(true);
    } else if (l.text == SceneLine::Append) {
      std::string t = e.sceneText().sceneText();
      for (int i = 0; i < l.breaks; ++i) t += "\r\n";
      e.sceneText().setSceneText(t + words);
    }
    if (l.waitMs > 0) e.pause().TimedWait(l.waitMs);
  }
}

}  // namespace morak
