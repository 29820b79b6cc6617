#include "scenes/opening.h"

namespace morak {

// The opening's text and pictures come with the story scenes; until then a
// new game goes straight to the home base.
void PlayOpening(Game&) {}

}  // namespace morak
