#include "scenes/scene_script.h"

namespace morak {

namespace {

// Whether a scene is playing and whether the player asked to skip it.
struct ScenePlayback {
  explicit ScenePlayback(Engine&) {}
  bool playing = false;
  bool skipping = false;
};

std::string withHero(std::string text, const std::string& hero) {
  for (std::size_t at = 0; (at = text.find('@', at)) != std::string::npos; at += hero.size()) {
    text.replace(at, 1, hero);
  }
  return text;
}

void apply(Engine& e, const SceneLine& l) {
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
}

}  // namespace

void playScene(Engine& e, const std::vector<SceneLine>& lines) {
  ScenePlayback& playback = e.part<ScenePlayback>();
  playback.playing = true;
  playback.skipping = false;
  struct Over {
    ScenePlayback& p;
    ~Over() { p.playing = p.skipping = false; }
  } over{playback};
  for (std::size_t i = 0; i < lines.size(); ++i) {
    apply(e, lines[i]);
    if (lines[i].waitMs <= 0) continue;
    if (!playback.skipping) e.pause().TimedWait(lines[i].waitMs);
    if (!playback.skipping) continue;
    // Skipping: the text stays up until the player reads on, once a
    // paragraph is whole (the next step replaces it, or the scene ends).
    const bool whole = i + 1 == lines.size() || lines[i + 1].text == SceneLine::Set;
    if (whole && !e.sceneText().sceneText().empty()) e.message().waitForReader();
  }
}

bool skipScene(Engine& e) {
  ScenePlayback* playback = e.findPart<ScenePlayback>();
  if (!playback || !playback->playing) return false;
  playback->skipping = true;
  return true;
}

}  // namespace morak
