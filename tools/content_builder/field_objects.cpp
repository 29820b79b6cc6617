/*
 * Names object files by number (5 gives obj005.dat) and paints one canvas into a 300 x 600 sheet.
 */
#include "field_objects.h"

#include <cstdio>

namespace art {

std::string objectFileName(int number) {
  char name[16];
  std::snprintf(name, sizeof name, "obj%03d.dat", number);
  return name;
}

plat::Surface objectSheet(const std::function<void(Canvas&)>& paint) {
  plat::Surface sheet(300, 600);
  Canvas c(300, 300, 2);
  paint(c);
  c.resolveMasked(sheet, 0, 0);
  return sheet;
}

}  // namespace art
