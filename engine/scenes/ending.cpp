#include "scenes/ending.h"

#include <optional>

#include "platform/sheet.h"
#include "scenes/scene_script.h"

namespace morak {

namespace {

// The ending is a step of a script: a picture that cannot be loaded skips
// what it was for, never ends the program at the last moment of the game.
std::optional<plat::Surface> endingPicture(Engine& e, const std::string& name) {
  return e.backend.loadPicture(e.file("dat1", name));
}

// The last picture, drawn with its mask over the last field view.
void finalPicture(Engine& e, const std::string& name) {
  auto picture = endingPicture(e, name);
  if (!picture) return;
  ViewCanvas& v = e.view();
  v.scratch() = std::move(*picture);
  plat::blit(v.work2(), 0, 0, 300, 300, v.work(), 0, 0, plat::Rop::SrcCopy);
  plat::drawMasked(v.work2(), 0, 0, plat::Sheet::stacked(v.scratch(), 300, 300), 0);
  plat::blit(v.screen(), 0, 0, 300, 300, v.work2(), 0, 0, plat::Rop::SrcCopy);
  v.present();
}

std::string closingWords() {
  std::string spaces;
  for (int i = 0; i < 27; ++i) spaces += "\u3000";
  return "Thank you for your playing...\r\n\r\n\r\n\r\n" + spaces + "fin.";
}

}  // namespace

void PlayEnding(Engine& engine) {
  playScene(engine, engine.edition.ending);
  engine.sceneText().showSceneText(false);
  ViewCanvas& v = engine.view();
  if (!engine.edition.endingBackground.empty()) {
    if (auto background = endingPicture(engine, engine.edition.endingBackground)) {
      v.work() = std::move(*background);
      v.work().resize(300, 300, 0);
      plat::blit(v.screen(), 0, 0, 300, 300, v.work(), 0, 0, plat::Rop::SrcCopy);
    }
  }
  finalPicture(engine, engine.edition.endingPicture);
  engine.message().setMessage(closingWords());
}

}  // namespace morak
