/*
 * Draws every field picture an edition needs and writes each as a BMP into the given folder: three
 * sheets per tile style, then every object picture, then the numbered loading scenes. The side
 * edition gets the alley and fortress styles and the side object list; the main edition gets four
 * other styles and the main list. A shared write lambda adds the edition prefix, encodes and
 * counts, so the return value equals the number of files written.
 */
#include "field_pictures.h"

#include <string>
#include <vector>

#include "build_io.h"
#include "field_loading.h"
#include "field_objects.h"
#include "field_tiles.h"
#include "platform/picture_io.h"

namespace build {
namespace {

struct SheetSet {
  std::string digits;  // the set's number, "11" for chip11..chip13
  const art::TileStyle& style;
};

std::vector<SheetSet> sheetSets(bool side) {
  if (side) return {{"1", art::alleyStyle()}, {"3", art::fortressStyle()}};
  return {{"1", art::ruinStyle()},
          {"4", art::labStyle()},
          {"5", art::hiveStyle()},
          {"6", art::sanctumStyle()}};
}

}  // namespace

int writeFieldPictures(const morak::Edition& edition, const std::filesystem::path& dat1Dir) {
  const bool side = edition.side();
  int written = 0;
  const auto write = [&](const std::string& name, const plat::Surface& picture) {
    writeFile(dat1Dir / (edition.prefix + name), plat::encodeBmp(picture));
    ++written;
  };
  // The map loader takes chipN1 as the side walls, chipN2 as the
  // alternative strips and chipN3 as the main sheet.
  for (const SheetSet& set : sheetSets(side)) {
    const art::TileSheets sheets = art::buildTileSheets(set.style);
    write("chip" + set.digits + "1.dat", sheets.walls);
    write("chip" + set.digits + "2.dat", sheets.strips);
    write("chip" + set.digits + "3.dat", sheets.main);
  }
  for (const art::ObjectPicture& object :
       side ? art::sideObjectPictures() : art::mainObjectPictures()) {
    write(object.name, art::objectSheet(object.paint));
  }
  for (int n = 1; n <= art::kLoadingScenes; ++n) {
    art::Canvas c(300, 300, 2);
    art::paintLoadingScene(c, side, n);
    plat::Surface scene(300, 300);
    c.resolveOpaque(scene, 0, 0);
    // For n = 1 this writes "nl01.dat" after the prefix.
    write("nl0" + std::to_string(n) + ".dat", scene);
  }
  return written;
}

}  // namespace build
