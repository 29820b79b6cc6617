/*
 * Keeps the far background made in code as src4. It loads a sheet slot only when the file path
 * remembered for that slot's name differs from the one asked for.
 */
#include "field/field_view.h"

#include "field/far_background.h"

namespace morak {

FieldView::FieldView(Engine& engine) : src4(farBackground()), engine_(engine) {}

void FieldView::loadSheet(plat::Surface& dst, const std::string& slot, const std::string& sub,
                          const std::string& name) {
  const std::string path = engine_.file(sub, name);
  auto it = sheetFiles_.find(slot);
  if (it != sheetFiles_.end() && it->second == path) return;
  dst = engine_.loadPicture(sub, name);
  sheetFiles_[slot] = path;
}

}  // namespace morak
