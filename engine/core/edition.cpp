// The two editions. Each is written out once as the data it is; what they
// share is spelt the same because it is the same game, not because one was
// copied from the other.
#include "core/edition.h"

#include "core/edition_data.h"

namespace morak {

const Edition& mainEdition() {
  static const Edition e = makeMainEdition();
  return e;
}

const Edition& sideEdition() {
  static const Edition e = makeSideEdition();
  return e;
}

}  // namespace morak
