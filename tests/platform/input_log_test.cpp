/*
 * Tests for plat::formatTimedEvent and plat::parseInputLog, which write and read an input log with
 * one text line per event: time, kind, window, x, y, button, key, a modifier number and, for text
 * events, the text. Round trips must return every field of every kind. Parse errors are
 * plat::DataError carrying the file name, the line and a detail.
 */
#include "platform/input_log.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/text_file.h"

namespace {

using plat::EventType;
using plat::InputEvent;
using plat::TimedEvent;

// Sets only the time, kind, window and text; every other field keeps its default.
TimedEvent timed(std::uint64_t ms, EventType type, int window, std::string text = {}) {
  TimedEvent e;
  e.ms = ms;
  e.ev.type = type;
  e.ev.window = window;
  e.ev.text = std::move(text);
  return e;
}

// Compares every field of the event, so a field the log drops shows up as a mismatch.
void expectSame(const InputEvent& a, const InputEvent& b) {
  EXPECT_EQ(a.type, b.type);
  EXPECT_EQ(a.window, b.window);
  EXPECT_EQ(a.x, b.x);
  EXPECT_EQ(a.y, b.y);
  EXPECT_EQ(a.button, b.button);
  EXPECT_EQ(a.key, b.key);
  EXPECT_EQ(a.shift, b.shift);
  EXPECT_EQ(a.ctrl, b.ctrl);
  EXPECT_EQ(a.alt, b.alt);
  EXPECT_EQ(a.text, b.text);
}

TEST(InputLog, WritesOneReadableLinePerEvent) {
  TimedEvent down = timed(1500, EventType::MouseDown, 2);
  down.ev.x = 120;
  down.ev.y = -3;
  down.ev.button = 2;
  down.ev.shift = true;
  down.ev.alt = true;
  // 120 and -3 are x and y, 2 is the button, 0 the key, and 5 is the modifier number for shift and
  // alt together.
  EXPECT_EQ(plat::formatTimedEvent(down), "1500 down 2 120 -3 2 0 5");
  EXPECT_EQ(plat::formatTimedEvent(timed(7, EventType::TextInput, 1, "デリンジャー")),
            "7 text 1 0 0 0 0 0 デリンジャー");
}

// This covers the largest 64-bit time, text of only spaces, a backslash, a literal "\n", a real
// newline and CR, and empty text. Each has to be escaped so that every event stays on one line.
// Equal times (10, 10) are allowed.
TEST(InputLog, EveryKindAndAwkwardTextRoundTrip) {
  std::vector<TimedEvent> events = {
      timed(0, EventType::MouseMove, 1),
      timed(10, EventType::MouseDown, 1),
      timed(10, EventType::MouseUp, 1),
      timed(20, EventType::KeyDown, 2),
      timed(30, EventType::TextInput, 2, " "),
      timed(31, EventType::TextInput, 2, "  two leading, trailing  "),
      timed(32, EventType::TextInput, 2, "back\\slash \\n and\nbreak\r"),
      timed(40, EventType::TextEditing, 2, "でりんじゃ"),
      timed(41, EventType::TextEditing, 2),
      timed(50, EventType::CloseWindow, 3),
      timed(18446744073709551615u, EventType::Quit, 0),
  };
  events[0].ev.x = 299;
  events[0].ev.y = 0;
  events[1].ev.button = 1;
  events[3].ev.key = 38;
  events[3].ev.ctrl = true;

  std::string log;
  for (const TimedEvent& e : events) log += plat::formatTimedEvent(e) + "\n";
  std::vector<TimedEvent> back = plat::parseInputLog("session.log", log);
  ASSERT_EQ(back.size(), events.size());
  for (std::size_t i = 0; i < events.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(back[i].ms, events[i].ms);
    expectSame(back[i].ev, events[i].ev);
  }
}

// Lines starting with '#' and blank lines are skipped, CRLF is accepted and runs of spaces
// separate fields. A key event without text parses with empty text.
TEST(InputLog, SkipsCommentsAndBlankLinesAndAcceptsCrLf) {
  std::vector<TimedEvent> got = plat::parseInputLog(
      "hand.log", "# written by hand\r\n\r\n100  key 1 0 0 0 112 0\r\n200 quit 0 0 0 0 0 0\r\n");
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].ms, 100u);
  EXPECT_EQ(got[0].ev.key, 112);
  EXPECT_EQ(got[0].ev.text, "");
  EXPECT_EQ(got[1].ev.type, EventType::Quit);
}

TEST(InputLog, ReportsTheLineAndWhatWasWrong) {
  struct Case {
    const char* text;
    int line;
    const char* detail;
  };
  const Case cases[] = {
      {"10 key 1 0 0 0 38 0\n20 jump 1 0 0 0 0 0\n", 2, "unknown event kind \"jump\""},
      {"x10 key 1 0 0 0 38 0\n", 1, "time \"x10\" is not a number"},
      {"-5 key 1 0 0 0 38 0\n", 1, "time \"-5\" is not a number"},
      {"\n\n10 down 1 5 5 1\n", 3, "the line ends before the key"},
      {"10 down 1 5 5 1 0 8\n", 1, "modifiers 8 are not in 0..7"},
      {"10 down 1 5 5.5 1 0 0\n", 1, "y \"5.5\" is not a number"},
      {"10 text 1 0 0 0 0 0 C:\\dat\n", 1, "backslash"},
      {"10 text 1 0 0 0 0 0 trailing\\\n", 1, "backslash"},
      {"50 move 1 0 0 0 0 0\n40 move 1 0 0 0 0 0\n", 2, "earlier than the line before (50)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    try {
      plat::parseInputLog("bad.log", c.text);
      ADD_FAILURE() << "no error";
    } catch (const plat::DataError& e) {
      EXPECT_EQ(e.file(), "bad.log");
      EXPECT_EQ(e.line(), c.line);
      EXPECT_NE(e.detail().find(c.detail), std::string::npos) << e.detail();
    }
  }
}

}  // namespace
