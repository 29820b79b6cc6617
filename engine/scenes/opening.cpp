/*
 * Plays the opening script, then empties and hides the scene label it wrote to.
 */
#include "scenes/opening.h"

#include "scenes/scene_script.h"

namespace morak {

void PlayOpening(Engine& engine) {
  playScene(engine, engine.edition.opening);
  engine.sceneText().setSceneText("");
  engine.sceneText().showSceneText(false);
}

}  // namespace morak
