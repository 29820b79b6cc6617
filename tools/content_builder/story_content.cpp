/*
 * Lists each edition's story pictures and renders them to files. A StoryPicture pairs a file name
 * with a deferred drawing function. There are three helpers: opaque renders into a surface of a
 * given size, masked renders a 300 x 300 overlay into a 300 x 600 surface, and portrait builds a
 * three-mood sheet. writeStory picks the main or side list for the edition. It draws each picture
 * only when writing it, encodes it as BMP under the edition prefix, then writes the event sounds
 * and returns both counts.
 */
#include "story_content.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "build_io.h"
#include "platform/picture_io.h"
#include "portraits.h"
#include "story_art.h"

namespace build {
namespace {

using Scene = void (*)(art::Canvas&);

struct StoryPicture {
  std::string name;  // without the edition prefix
  std::function<plat::Surface()> draw;
};

// A picture that replaces what is under it: the opening's, a new view, a still.
StoryPicture opaque(std::string name, int w, int h, Scene paint) {
  // The lambda captures w, h and the function pointer by value, so it stays usable after opaque
  // returns; nothing is drawn until draw() is called.
  return {std::move(name), [=] {
            art::Canvas c(w, h);
            paint(c);
            plat::Surface s(w, h);
            c.resolveOpaque(s, 0, 0);
            return s;
          }};
}

// A 300 x 300 picture laid over the view: the image above its mask.
StoryPicture masked(std::string name, Scene paint) {
  return {std::move(name), [=] {
            art::Canvas c(300, 300);
            paint(c);
            // The surface is twice the canvas height: resolveMasked at offset 0, 0 puts the image
            // in the top half and its mask below it.
            plat::Surface s(300, 600);
            c.resolveMasked(s, 0, 0);
            return s;
          }};
}

StoryPicture portrait(std::string name, art::PortraitPainter paint) {
  // The sheet comes out 720 x 600: three 240-wide frames, each twice 300 high.
  return {std::move(name), [paint] { return art::portraitSheet(paint); }};
}

// Several names (b01, v01 to v09, h4, h5, st1, st2) are in both lists; the files stay apart only
// through the edition prefix that writeStory adds.
std::vector<StoryPicture> mainPictures() {
  using namespace art::story;
  return {
      opaque("op1.dat", 300, 300, ancientCivilisation),
      opaque("op2.dat", 300, 300, surveyTeamDescending),
      opaque("op3.dat", 300, 300, sleepingMorak),
      masked("v07.dat", expeditionFlag),
      portrait("h4.dat", paintCommander),
      portrait("h5.dat", paintShopkeeper),
      portrait("h6.dat", paintHologram),
      portrait("h7.dat", paintMerylSpirit),
      portrait("h8.dat", paintRivalOfficer),
      portrait("h9.dat", paintCultist),
      masked("v01.dat", dyingSoldier),
      masked("v02.dat", relicOnPedestal),
      masked("v03.dat", monsterLunging),
      masked("v04.dat", fallingRocks),
      masked("v05.dat", warpGate),
      masked("v06.dat", sageMirror),
      masked("v08.dat", holoConsole),
      masked("v09.dat", cagedPrisoner),
      masked("v10.dat", morakEye),
      masked("v11.dat", bloodOrb),
      masked("v12.dat", sealedDoor),
      opaque("b01.dat", 300, 300, homeBase),
      opaque("b02.dat", 300, 300, armyCamp),
      opaque("b03.dat", 300, 300, weaponShop),
      opaque("b04.dat", 300, 300, labControlRoom),
      opaque("b05.dat", 300, 300, sanctumAltar),
      opaque("b06.dat", 300, 300, outsideInDaylight),
      opaque("st1.dat", 280, 240, surveyMap),
      opaque("st2.dat", 240, 180, oldPhotograph),
      opaque("st3.dat", 260, 180, inscription),
      opaque("st4.dat", 220, 280, letter),
  };
}

std::vector<StoryPicture> sidePictures() {
  using namespace art::story;
  return {
      opaque("b01.dat", 300, 300, djRoomWall),
      masked("v09.dat", statuesOnWall),
      portrait("h2.dat", art::paintJimmy),
      portrait("h4.dat", paintEmilio),
      portrait("h5.dat", paintGangBoss),
      masked("v01.dat", gunPointed),
      masked("v02.dat", gangCar),
      masked("v03.dat", moneyCase),
      masked("v04.dat", grenade),
      masked("v05.dat", keyInPipe),
      masked("v06.dat", skeleton),
      masked("v07.dat", clinicStatues),
      masked("v08.dat", messiahXX),
      opaque("b02.dat", 300, 300, djBar),
      opaque("b03.dat", 300, 300, clinic),
      opaque("b04.dat", 300, 300, fortressGate),
      opaque("b05.dat", 300, 300, townStreet),
      opaque("st1.dat", 280, 240, townMap),
      opaque("st2.dat", 280, 220, messiahBlueprint),
  };
}

}  // namespace

StoryCount writeStory(const morak::Edition& edition, const std::filesystem::path& dat1Dir,
                      const std::filesystem::path& sndDir) {
  // Only the chosen list is built, and each picture's surface is made, encoded and written before
  // the next is drawn.
  const std::vector<StoryPicture> pictures = edition.side() ? sidePictures() : mainPictures();
  for (const StoryPicture& p : pictures) {
    writeFile(dat1Dir / (edition.prefix + p.name), plat::encodeBmp(p.draw()));
  }
  // The sound count comes from writeStorySounds, which runs only after every picture has been
  // written.
  return {static_cast<int>(pictures.size()), writeStorySounds(edition, sndDir)};
}

}  // namespace build
