// The opening and ending as sequences of (text, picture, wait) on the
// virtual clock.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/picture_io.h"
#include "scenes/ending.h"
#include "scenes/opening.h"
#include "support/event_harness.h"
#include "window/field_window.h"

namespace morak {
namespace {

// One snapshot per timed wait of a scene: the caption on label1, whether label1 is visible, how
// long the wait lasts from the moment it began, and a sample of the view.
struct Beat {
  std::string text;
  bool shown;
  std::uint64_t waitMs;
  std::uint32_t centre;  // the view's middle pixel
};

// Records what is on screen at every timed wait of a scene.
std::vector<Beat> record(test::EventHarness& h, void (*scene)(Engine&)) {
  std::vector<Beat> beats;
  // The backend calls this hook when it has nothing to do; a deadline means the scene is pausing
  // on the virtual clock. The hook pushes no input and returns false, so each pause is left to the
  // scene's own timing.
  h.backend.onIdle = [&](plat::HeadlessBackend& b, std::optional<std::uint64_t> deadline) {
    // Idle moments with no deadline are not pauses and are not recorded as beats.
    if (!deadline) return false;
    plat::Label& l = h.f().label1();
    // The wait is the deadline minus the current virtual time, so a pause due at 5000 ms that
    // starts at 3000 ms is recorded as 2000 ms. Pixel (150, 150) is the centre sample.
    beats.push_back(
        {l.caption(), l.visible(), *deadline - b.nowMs(), h.f().main().picture().pixel(150, 150)});
    return false;
  };
  // The scene runs to its end inside this call, so every beat has been captured when it returns.
  scene(*h.game);
  return beats;
}

TEST(Opening, PlaysItsParagraphsOverThirtyNineSeconds) {
  test::EventHarness h;
  const auto beats = record(h, PlayOpening);
  // Twenty-one pauses in all. Their lengths must add up to 39000 ms, which is the thirty-nine
  // seconds in the test's name.
  ASSERT_EQ(beats.size(), 21u);
  std::uint64_t total = 0;
  for (const Beat& b : beats) total += b.waitMs;
  EXPECT_EQ(total, 39000u);
  // The scene opens on a 2000 ms pause with label1 still hidden, which is why that beat has no
  // text.
  EXPECT_FALSE(beats[0].shown);
  EXPECT_EQ(beats[0].waitMs, 2000u);
  EXPECT_EQ(beats[1].text, "太古の昔、この地球上には");
  EXPECT_EQ(beats[3].text,
            "太古の昔、この地球上には\r\n\r\n今を遥かに凌ぐ高度な文明が\r\n\r\n存在していたと言われ"
            "ている");
  EXPECT_EQ(beats[3].waitMs, 3000u);
  // A paragraph that starts with a picture appends after three breaks.
  EXPECT_EQ(beats[4].text.substr(beats[3].text.size()),
            "\r\n\r\n\r\n神話や伝説として語り継がれている");
  // The view's centre at beat 4 must equal op1's centre, so the picture appears together with the
  // paragraph it belongs to.
  const plat::Surface op1 = *plat::readPictureFile(h.folder + "/dat1/op1.dat");
  EXPECT_EQ(beats[4].centre, op1.pixel(150, 150));
  EXPECT_EQ(beats[9].text, "神話や伝説と共に") << "a new paragraph replaces the text";
  EXPECT_EQ(beats[9].centre, 0u) << "and clears the picture";
  // Only the last line of the final text is compared: everything after its last line feed.
  EXPECT_EQ(beats[20].text.substr(beats[20].text.rfind('\n') + 1),
            "『Ω』の奥深くに眠っているという伝説が・・・");
  // When the scene returns, label1 is hidden and emptied.
  EXPECT_FALSE(h.f().label1().visible());
  EXPECT_EQ(h.f().label1().caption(), "");
}

TEST(Opening, TheSideStoryWritesTheHerosName) {
  // The hero's name is set before the scene plays, because the side story's opening puts
  // Party[0]'s name into its own text.
  test::EventHarness h(sideEdition());
  h.s().Party[0].name = "ジョー";
  const auto beats = record(h, PlayOpening);
  ASSERT_EQ(beats.size(), 5u);
  EXPECT_EQ(beats[3].text, "遺跡荒らしとして\r\n\r\n危険かつ多忙な日々を送る\r\n\r\nジョー");
  EXPECT_EQ(beats[4].waitMs, 5000u);
}

TEST(Ending, EndsOverTheLastFieldViewWithTheClosingWords) {
  test::EventHarness h;
  // The work surface is filled with 0x123456 to stand for the last field view, so any pixel the
  // ending leaves see-through can be recognised.
  h.f().work().fill(0x123456);
  h.f().frmMenu(MenuFrame::Movement).show();
  const auto beats = record(h, PlayEnding);
  ASSERT_EQ(beats.size(), 10u);
  std::uint64_t total = 0;
  for (const Beat& b : beats) total += b.waitMs;
  EXPECT_EQ(total, 20000u);
  // When the ending is over, the status frame, the money, the movement menu and label1 are all
  // hidden.
  EXPECT_FALSE(h.f().frmState(0).visible());
  EXPECT_FALSE(h.f().lblMoney().visible());
  EXPECT_FALSE(h.f().frmMenu(MenuFrame::Movement).visible());
  EXPECT_FALSE(h.f().label1().visible());
  std::string spaces;
  // Twenty-seven ideographic spaces push "fin." to the right of its line.
  for (int i = 0; i < 27; ++i) spaces += "\u3000";
  EXPECT_EQ(h.f().lblMsg().caption(),
            "Thank you for your playing...\r\n\r\n\r\n\r\n" + spaces + "fin.");
  // Where the last picture is transparent the field view shows through.
  const plat::Surface v07 = *plat::readPictureFile(h.folder + "/dat1/v07.dat");
  const plat::Surface& view = h.f().main().picture();
  int through = 0;
  // Every seventh pixel of the 300 × 300 view is sampled. v07 holds its mask in rows 300 and
  // below: white mask pixels must show the field colour, and black ones the picture's own pixel
  // from the upper half. Other mask values are not checked.
  for (int y = 0; y < 300; y += 7) {
    for (int x = 0; x < 300; x += 7) {
      if (v07.pixel(x, y + 300) == 0xFFFFFF) {
        EXPECT_EQ(view.pixel(x, y), 0x123456u);
        ++through;
      } else if (v07.pixel(x, y + 300) == 0) {
        EXPECT_EQ(view.pixel(x, y), v07.pixel(x, y));
      }
    }
  }
  // At least one sample must fall on a white mask pixel; otherwise the see-through check would
  // have tested nothing.
  EXPECT_GT(through, 0);
}

// What a scene leaves for the rest of the game.
struct SceneEnd {
  std::string label, message;
  bool labelShown, arrows, panel;
  plat::Surface view;
  // The defaulted equality compares every field, the whole view surface included.
  bool operator==(const SceneEnd&) const = default;
};

SceneEnd endOf(test::EventHarness& h) {
  FieldWindow& f = h.f();
  return {f.label1().caption(),    f.lblMsg().caption(),
          f.label1().visible(),    f.frmMenu(MenuFrame::Movement).visible(),
          f.frmState(0).visible(), f.main().picture()};
}

// The paragraphs as a scene shows them whole: the scene's text just before
// a new paragraph replaces it, and at its end.
std::vector<std::string> paragraphs(const std::vector<Beat>& beats) {
  std::vector<std::string> whole;
  for (std::size_t i = 0; i < beats.size(); ++i) {
    // rfind(x, 0) == 0 is a prefix test. For the texts "A", then "A\r\n\r\nB", then "C": "A" is
    // only extended, so it is not a whole paragraph; "A\r\n\r\nB" is replaced by "C", so it is
    // one; "C" is the last beat, so it counts too.
    const bool replaced = i + 1 == beats.size() || beats[i + 1].text.rfind(beats[i].text, 0) != 0;
    // Empty texts, such as the hidden first beat, are never counted as paragraphs.
    if (replaced && !beats[i].text.empty()) whole.push_back(beats[i].text);
  }
  return whole;
}

// Each scene plays twice. The first run waits out every pause and gives the expected paragraphs.
// The second presses Escape at the first timed pause and Space whenever the next-page prompt
// shows, then must read the same paragraphs and leave the same state.
TEST(Scenes, EscapeSkipsThePausesShowsEveryParagraphAndEndsTheSame) {
  struct Case {
    const char* what;
    const Edition& edition;
    void (*scene)(Engine&);
    std::size_t paragraphs;
  };
  const Case cases[] = {{"the opening", mainEdition(), PlayOpening, 3},
                        {"the ending", mainEdition(), PlayEnding, 1},
                        {"the side story's opening", sideEdition(), PlayOpening, 1},
                        {"the side story's ending", sideEdition(), PlayEnding, 1}};
  for (const Case& c : cases) {
    test::EventHarness played(c.edition);
    // Both runs show the movement menu first, so the end states compare the scene's effect from
    // the same starting point.
    played.f().frmMenu(MenuFrame::Movement).show();
    const std::vector<std::string> expected = paragraphs(record(played, c.scene));
    EXPECT_EQ(expected.size(), c.paragraphs) << c.what;

    test::EventHarness skipped(c.edition);
    skipped.f().frmMenu(MenuFrame::Movement).show();
    std::vector<std::string> read;
    bool escaped = false;
    skipped.backend.onIdle = [&](plat::HeadlessBackend& b, std::optional<std::uint64_t> deadline) {
      plat::InputEvent ev;
      ev.type = plat::EventType::KeyDown;
      ev.window = skipped.f().window().id();
      // While the next-page prompt is on screen, label1 holds a whole paragraph; it is recorded,
      // then Space moves on.
      if (skipped.f().lblNext().shownOnScreen()) {
        read.push_back(skipped.f().label1().caption());
        ev.key = plat::key::Space;
      } else if (deadline && !escaped) {
        escaped = true;
        ev.key = plat::key::Escape;
      } else {
        return false;
      }
      b.push(ev);
      // Returning true tells the backend that an event is waiting.
      return true;
    };
    const auto start = skipped.backend.nowMs();
    c.scene(*skipped.game);
    // The virtual clock must not move at all during the skipped run.
    EXPECT_EQ(skipped.backend.nowMs(), start) << c.what << ": no pause is waited out";
    EXPECT_EQ(read, expected) << c.what;
    EXPECT_TRUE(endOf(skipped) == endOf(played)) << c.what;
  }
}

TEST(Ending, APictureThatCannotBeLoadedIsSkippedAndTheEndingFinishes) {
  struct Case {
    const Edition& edition;
    const char* picture;
  };
  const Case cases[] = {
      {mainEdition(), "v07.dat"}, {sideEdition(), "t_v09.dat"}, {sideEdition(), "t_b01.dat"}};
  for (const Case& c : cases) {
    test::EventHarness h(c.edition);
    // Bytes that are not a picture are written under the picture's name in the overlay folder, so
    // this one picture fails to load.
    std::ofstream(h.overlay + "/dat1/" + c.picture, std::ios::binary) << "not a picture";
    h.f().frmMenu(MenuFrame::Movement).show();
    h.run({"Y", "60071"});
    // 29 is the length of "Thank you for your playing...", so only the opening of the closing
    // words is compared.
    EXPECT_EQ(h.f().lblMsg().caption().substr(0, 29), "Thank you for your playing...") << c.picture;
    EXPECT_EQ(h.s().HeroPos, kHomeBase) << c.picture;
    EXPECT_EQ(h.s().Flags[7], 1) << c.picture << ": the script goes on";
  }
}

}  // namespace
}  // namespace morak
