// What the equipment frame and the weapon shop share: how a category and an
// index name a weapon and its picture, the gun types, and a scene played
// over the frame.
#include "events/run_event.h"
#include "menus/menus.h"

namespace morak {

int weaponNumber(int category, int index) { return category * 5 + index; }

std::string weaponPicture(int category, int index) {
  return (category == 0 ? "weponA" : "weponB") + std::to_string(index) + ".dat";
}

std::string gunTypeName(int kind) {
  switch (kind) {
    case 1:
      return "ハンドガン";
    case 2:
      return "アサルトライフル";
    case 3:
      return "サブマシンガン";
    case 4:
      return "ショットガン";
    default:
      return {};
  }
}

void runFrameScene(Engine& engine, FieldWindow& window, MenuFrame frame, int number) {
  // The frame steps aside while someone talks: a click in it during the
  // scene would start a second script over the first. The picture steps
  // aside too, so that it does not hide the speaker's portrait.
  window.hide(frame);
  window.iandW().hide();
  RunEvent(engine, number, 2);
  window.show(frame);
}

}  // namespace morak
