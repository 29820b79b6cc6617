#include "scenes/scene_script.h"

#include "menus/field_window.h"
#include "shell/game.h"

namespace morak {

void playScene(Game& game, const std::vector<SceneStep>& steps) {
  FieldWindow& f = game.field();
  plat::Label& label = f.label1();
  for (const SceneStep& s : steps) {
    if (s.action) s.action(game);
    if (s.kind == SceneStep::Set) {
      label.setCaption(s.text);
      label.show();
    } else if (s.kind == SceneStep::Append) {
      std::string t = label.caption();
      for (int i = 0; i < s.breaks; ++i) t += "\r\n";
      label.setCaption(t + s.text);
    }
    if (s.waitMs > 0) f.TimedWait(s.waitMs);
  }
}

}  // namespace morak
