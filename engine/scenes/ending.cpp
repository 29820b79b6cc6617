#include "scenes/ending.h"

#include "platform/sheet.h"
#include "scenes/scene_script.h"

namespace morak {

namespace {

// The last picture, drawn with its mask over the last field view.
void finalPicture(Engine& e, const std::string& name) {
  ViewCanvas& v = e.view();
  v.scratch() = e.loadPicture("dat1", name);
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
    v.work() = engine.loadPicture("dat1", engine.edition.endingBackground);
    v.work().resize(300, 300, 0);
    plat::blit(v.screen(), 0, 0, 300, 300, v.work(), 0, 0, plat::Rop::SrcCopy);
  }
  finalPicture(engine, engine.edition.endingPicture);
  engine.message().setMessage(closingWords());
}

}  // namespace morak
