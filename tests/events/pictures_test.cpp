// The picture commands of event scripts: portraits and overlays compose over
// the clean view and come off again; a new view picture replaces the clean
// view; the still picture shows and hides; a missing picture is a skipped
// step.
#include <gtest/gtest.h>

#include "platform/picture_io.h"
#include "support/event_harness.h"

namespace morak {
namespace {

using test::EventHarness;

// Both the clean view and the screen start in this color, so any pixel a command draws differs
// from it.
constexpr std::uint32_t kClean = 0x405060;

// An EventHarness whose work surface, the clean view, and on-screen picture both start filled with
// kClean.
struct PictureHarness : EventHarness {
  PictureHarness() {
    f().work().fill(kClean);
    f().main().picture().fill(kClean);
  }
  const plat::Surface& view() { return f().main().picture(); }
  // Loads the same dat1 file the command under test reads, so its pixels can be compared with the
  // view.
  plat::Surface file(const std::string& name) {
    return *plat::readPictureFile(folder + "/dat1/" + name);
  }
};

// The first opaque pixel of a portrait frame's mask, searched on a grid.
std::pair<int, int> opaquePoint(const plat::Surface& sheet, int frame) {
  // Frames sit side by side, 240 pixels wide, with each frame's mask 300 rows below it; a mask
  // pixel of 0 marks an opaque point, and the grid is searched in steps of 5.
  for (int y = 0; y < 300; y += 5) {
    for (int x = 0; x < 240; x += 5) {
      if (sheet.pixel(240 * frame + x, 300 + y) == 0) return {x, y};
    }
  }
  // {-1, -1} means the frame has no opaque point on the grid, which the ASSERT_GE below rejects.
  return {-1, -1};
}

TEST(ScriptPictures, PortraitsSitLeftOrRightAndComeOff) {
  PictureHarness h;
  const plat::Surface sheet = h.file("h2.dat");
  const auto [x, y] = opaquePoint(sheet, 1);
  ASSERT_GE(x, 0);
  // Frame 1 at the left sits at x offset 0; at the right it sits at offset 60, the 300-pixel view
  // less the 240-pixel frame.
  h.run({"C210"});
  EXPECT_EQ(h.view().pixel(x, y), sheet.pixel(240 + x, y)) << "frame 1 at the left";
  EXPECT_EQ(h.view().pixel(299, 0), kClean);
  EXPECT_EQ(h.f().work().pixel(x, y), kClean) << "the clean view stays clean";
  h.run({"C211"});
  EXPECT_EQ(h.view().pixel(60 + x, y), sheet.pixel(240 + x, y)) << "any other side is the right";
  h.run({"C0"});
  EXPECT_EQ(h.view(), h.f().work());
}

TEST(ScriptPictures, OverlaysComposeAndD00TakesThemAway) {
  PictureHarness h;
  const plat::Surface v = h.file("v03.dat");
  h.run({"D03"});
  int opaque = 0, through = 0;
  // Black mask pixels must show the overlay and white ones the clean view; pixels with any other
  // mask value are not checked.
  for (int y = 0; y < 300; y += 6) {
    for (int x = 0; x < 300; x += 6) {
      if (v.pixel(x, 300 + y) == 0) {
        EXPECT_EQ(h.view().pixel(x, y), v.pixel(x, y));
        ++opaque;
      } else if (v.pixel(x, 300 + y) == 0xFFFFFF) {
        EXPECT_EQ(h.view().pixel(x, y), kClean);
        ++through;
      }
    }
  }
  EXPECT_GT(opaque, 0);
  EXPECT_GT(through, 0);
  h.run({"D00"});
  EXPECT_EQ(h.view(), h.f().work());
}

TEST(ScriptPictures, ANewViewPictureBecomesTheCleanView) {
  PictureHarness h;
  // G02 loads b02.dat into the clean view and shows it, so overlays removed afterwards fall back
  // to this picture.
  h.run({"G02"});
  const plat::Surface b = h.file("b02.dat");
  EXPECT_EQ(h.f().work().pixel(150, 150), b.pixel(150, 150));
  EXPECT_EQ(h.view(), h.f().work());
  h.run({"D03", "D00"});
  EXPECT_EQ(h.view().pixel(150, 150), b.pixel(150, 150)) << "overlays come off to the new view";
}

TEST(ScriptPictures, StillPicturesShowOverTheViewAndHide) {
  PictureHarness h;
  // H11 shows st1.dat in the still picture box, sized to the picture, and clears the view beneath
  // it to 0.
  h.run({"H11"});
  plat::PictureBox& st = h.f().st();
  EXPECT_TRUE(st.shownOnScreen());
  const plat::Surface still = h.file("st1.dat");
  EXPECT_EQ(st.rect().w, still.width());
  EXPECT_EQ(st.picture().pixel(10, 10), still.pixel(10, 10));
  EXPECT_EQ(h.view().pixel(150, 150), 0u) << "the view's own picture was cleared";
  h.run({"H10"});
  EXPECT_FALSE(st.visible());
}

// Each command's picture file is absent, so the view stays clean and the final line still sets its
// flag.
TEST(ScriptPictures, AMissingPictureIsASkippedStep) {
  PictureHarness h;
  h.run({"C9", "D77", "G88", "60011"});
  EXPECT_EQ(h.view().pixel(10, 10), kClean);
  EXPECT_EQ(h.s().Flags[1], 1);
}

}  // namespace
}  // namespace morak
