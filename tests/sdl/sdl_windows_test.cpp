// The real windows on SDL's stand-in video driver: the factor a first window
// picks, what is remembered, fullscreen and back, and the note over a frame.
#include "sdl_windows.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/headless_backend.h"
#include "sdl_session.h"

namespace plat {
namespace {

struct Geometry {
  int x = 0, y = 0, w = 0, h = 0;
  bool operator==(const Geometry&) const = default;
};

Geometry geometryOf(SDL_Window* w) {
  Geometry g;
  SDL_GetWindowPosition(w, &g.x, &g.y);
  SDL_GetWindowSize(w, &g.w, &g.h);
  return g;
}

class SdlWindowsTest : public test::SdlSession {
 protected:
  BoxTextRenderer text;
  std::vector<int> remembered;
  std::function<void(int)> remember() {
    return [this](int s) { remembered.push_back(s); };
  }
};

TEST_F(SdlWindowsTest, TheFirstWindowFitsTheDesktopAndOnlyAChoiceIsRemembered) {
  SdlWindows windows(text, std::nullopt, remember());
  // 640 × 640 and a title bar fit in 90 % of 1024 × 768; 960 would not.
  const int id = windows.open("Morak", 320, 320);
  EXPECT_EQ(geometryOf(windows.handle(id)), (Geometry{192, 64, 640, 640}));
  EXPECT_TRUE(remembered.empty());
  windows.cycleScale(id);  // two is all that fits: back to one
  EXPECT_EQ(geometryOf(windows.handle(id)), (Geometry{352, 224, 320, 320}));
  windows.cycleScale(id);
  EXPECT_EQ(geometryOf(windows.handle(id)), (Geometry{192, 64, 640, 640}));
  EXPECT_EQ(remembered, (std::vector<int>{1, 2}));

  SdlWindows chosen(text, 1, remember());
  EXPECT_EQ(geometryOf(chosen.handle(chosen.open("Morak", 320, 320))).w, 320);
}

TEST_F(SdlWindowsTest, FullscreenAndBackLeavesTheWindowAsItWas) {
  SdlWindows windows(text, 1, remember());
  const int id = windows.open("Morak", 320, 240);
  windows.present(id, Surface(320, 240, 0x336699));
  windows.move(id, 100, 50);
  const Geometry before = geometryOf(windows.handle(id));
  EXPECT_EQ(before, (Geometry{100, 50, 320, 240}));

  windows.toggleFullscreen(id);
  EXPECT_EQ(geometryOf(windows.handle(id)), (Geometry{0, 0, 1024, 768}));
  // Letterboxed at three: a pointer on the frame's pixel (5, 7).
  int x = (1024 - 960) / 2 + 5 * 3 + 2, y = (768 - 720) / 2 + 7 * 3;
  windows.toLogical(id, x, y);
  EXPECT_EQ(x, 5);
  EXPECT_EQ(y, 7);

  windows.toggleFullscreen(id);
  EXPECT_EQ(geometryOf(windows.handle(id)), before);
  x = 5, y = 7;
  windows.toLogical(id, x, y);
  EXPECT_EQ(x, 5);
  EXPECT_EQ(y, 7);

  // Changes of factor afterwards keep the window on the desktop and bring it
  // back to its place, not a pixel off.
  windows.cycleScale(id);
  EXPECT_EQ(geometryOf(windows.handle(id)), (Geometry{0, 0, 640, 480}));
  windows.cycleScale(id);
  EXPECT_EQ(geometryOf(windows.handle(id)), (Geometry{0, 0, 960, 720}));
  windows.cycleScale(id);
  EXPECT_EQ(geometryOf(windows.handle(id)), before);
}

TEST_F(SdlWindowsTest, ANoteLiesOverTheFrameUntilItsTimeIsUp) {
  SdlWindows windows(text, 1, remember());
  const int id = windows.open("Morak", 200, 100);
  windows.present(id, Surface(200, 100, 0xFFFFFF));
  SDL_Renderer* renderer = SDL_GetRenderer(windows.handle(id));
  auto bottomLeft = [&] {
    Uint32 px = 0;
    const SDL_Rect at{1, 98, 1, 1};
    SDL_RenderReadPixels(renderer, &at, SDL_PIXELFORMAT_RGB888, &px, 4);
    return px & 0xFFFFFF;
  };
  ASSERT_EQ(bottomLeft(), 0xFFFFFFu);
  windows.showNote(id, {"saved"}, 60'000);
  EXPECT_NE(bottomLeft(), 0xFFFFFFu);
  windows.expireNotes();
  EXPECT_NE(bottomLeft(), 0xFFFFFFu) << "gone before its time";
  EXPECT_TRUE(windows.noteDeadline().has_value());

  windows.showNote(id, {"saved"}, 0);
  windows.expireNotes();
  EXPECT_EQ(bottomLeft(), 0xFFFFFFu);
  EXPECT_FALSE(windows.noteDeadline().has_value());
}

}  // namespace
}  // namespace plat
