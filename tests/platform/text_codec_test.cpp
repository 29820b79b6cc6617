/*
 * Checks the CP932 codec against known byte sequences in both directions, its refusal of text it
 * cannot hold, the byte offset it reports for broken input, and the UTF-8 helpers that count and
 * cut by character. Each conversion returns an optional that is empty on failure, and the tests
 * check that nothing is thrown.
 */
#include "platform/text_codec.h"

#include <gtest/gtest.h>

namespace {

// Each case pairs UTF-8 text with the exact CP932 bytes it must encode to.
struct RoundTrip {
  const char* utf8;
  std::string cp932;
};

class Cp932RoundTrip : public ::testing::TestWithParam<RoundTrip> {};

// The round trip also checks that cp932CanEncode agrees with a successful utf8ToCp932 on the same
// text.
TEST_P(Cp932RoundTrip, EncodesToKnownBytesAndBack) {
  const RoundTrip& c = GetParam();
  const auto bytes = plat::utf8ToCp932(c.utf8);
  ASSERT_TRUE(bytes.has_value());
  EXPECT_EQ(*bytes, c.cp932);
  const auto back = plat::cp932ToUtf8(*bytes);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(*back, c.utf8);
  EXPECT_TRUE(plat::cp932CanEncode(c.utf8));
}

// The empty case must still encode to an empty value that is present, and must count as encodable.
INSTANTIATE_TEST_SUITE_P(
    Characters, Cp932RoundTrip,
    ::testing::Values(RoundTrip{"ABC,\"\\", "ABC,\"\\"},
                      RoundTrip{"デリンジャー", "\x83\x66\x83\x8A\x83\x93\x83\x57\x83\x83\x81\x5B"},
                      RoundTrip{"ｱﾊﾟ", "\xB1\xCA\xDF"},  // half-width kana, one byte each
                      RoundTrip{"①", "\x87\x40"},        // NEC extension row
                      RoundTrip{"髙", "\xFB\xFC"},       // IBM extension row
                      RoundTrip{"～", "\x81\x60"}, RoundTrip{"", ""}));

TEST(Cp932, LongJapaneseTextSurvivesBothWays) {
  const std::string text = "主人公の名前を入力してください。ゼロとミロク、ＤＪブラザーズ①②③ｶﾀｶﾅ";
  const auto bytes = plat::utf8ToCp932(text);
  ASSERT_TRUE(bytes.has_value());
  EXPECT_EQ(plat::cp932ToUtf8(*bytes), text);
}

// cp932CanEncode and utf8ToCp932 must reject the same inputs: characters that CP932 lacks, and
// UTF-8 that is invalid or cut short.
TEST(Cp932, RefusesWhatItCannotHold) {
  for (const char* text :
       {"名前😀", "é", "한국어", "\xFF" /* not UTF-8 */, "\xE3\x81" /* cut off */}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(plat::cp932CanEncode(text));
    EXPECT_FALSE(plat::utf8ToCp932(text).has_value());
  }
}

// The offset names the lead byte of the broken sequence, not the bad trail byte, so "\x82\x20xyz"
// reports 0.
TEST(Cp932, BrokenSequencesReportTheirOffset) {
  struct Case {
    std::string bytes;
    std::size_t offset;
  };
  const Case cases[] = {
      {"ab\x82", 2},       // lead byte with the input ending after it
      {"a\x82\r\n", 1},    // lead byte followed by a line end
      {"\x82\x20xyz", 0},  // trail byte below the allowed range
      {"ok\x85\x40", 2},   // unassigned row
  };
  for (const Case& c : cases) {
    // 999 is a sentinel, so the check proves the offset was written.
    std::size_t bad = 999;
    EXPECT_FALSE(plat::cp932ToUtf8(c.bytes, &bad).has_value());
    EXPECT_EQ(bad, c.offset);
  }
  // The offset pointer is optional, and leaving it out must not change the result.
  EXPECT_FALSE(plat::cp932ToUtf8("\x82").has_value());  // no offset wanted
}

// Lengths and positions count code points, not bytes. A count past the end is clamped ("ｱb"), and
// a start at or past the end (5, 9) gives an empty string.
TEST(Utf8, CountsAndCutsByCharacter) {
  const std::string s = "aデ①ｱb";
  EXPECT_EQ(plat::utf8Length(s), 5u);
  EXPECT_EQ(plat::utf8Length(""), 0u);
  EXPECT_EQ(plat::utf8Substr(s, 1, 2), "デ①");
  EXPECT_EQ(plat::utf8Substr(s, 3, 10), "ｱb");
  EXPECT_EQ(plat::utf8Substr(s, 5, 1), "");
  EXPECT_EQ(plat::utf8Substr(s, 9, 1), "");
  EXPECT_EQ(plat::utf8Substr(s, 0, 0), "");
}

}  // namespace
