// Text in labels and text boxes, drawn with a stand-in font whose letters are
// solid blocks, each letter its own shade: what shows where can be read back
// from the pixels.
#include <gtest/gtest.h>

#include "platform/headless_backend.h"
#include "platform/ui.h"

namespace plat {
namespace {

constexpr int kFont = 10;
constexpr int kLine = 12;   // line height at kFont
constexpr int kLetter = 5;  // width of an ASCII letter at kFont

// A letter's coverage is its character code, so 'a' and 'z' differ.
class ShadedLetters : public TextRenderer {
 public:
  AlphaMask render(const std::string& utf8, int px) override {
    AlphaMask m;
    m.w = textWidth(utf8, px);
    m.h = lineHeight(px);
    m.a.resize(static_cast<std::size_t>(m.w) * m.h);
    for (int y = 0; y < m.h; ++y) {
      for (int x = 0; x < m.w; ++x) {
        m.a[static_cast<std::size_t>(y) * m.w + x] =
            static_cast<std::uint8_t>(utf8[static_cast<std::size_t>(x / (px / 2))]);
      }
    }
    return m;
  }
  int textWidth(const std::string& utf8, int px) override {
    return static_cast<int>(utf8.size()) * (px / 2);
  }
  int lineHeight(int px) override { return px + px / 5; }
};

class ShadedBackend : public HeadlessBackend {
 public:
  TextRenderer& text() override { return letters_; }

 private:
  ShadedLetters letters_;
};

// A letter drawn in `rgb` over white.
std::uint32_t shade(char letter, std::uint32_t rgb) {
  const std::uint32_t a = static_cast<unsigned char>(letter), inv = 255 - a;
  auto ch = [&](int shift) { return (((rgb >> shift) & 0xFF) * a + 255 * inv) / 255 << shift; };
  return ch(16) | ch(8) | ch(0);
}

struct Fixture {
  ShadedBackend backend;
  Ui ui{backend};
  Window win{ui, "FormX", "X", 200, 100};
  Fixture() {
    win.setBackColor(0xFFFFFF);
    win.show();
  }
  const Surface& paint() {
    win.invalidate();
    win.paint();
    return win.frame();
  }
};

TEST(UiText, ALabelShowsOnlyTheLinesThatFitWhole) {
  struct Case {
    int height, rowsWithText;
  };
  // Eighteen letters make three lines of six in a label 30 pixels wide.
  const Case cases[] = {{8, 8},
                        {kLine, kLine},
                        {kLine + 4, kLine},
                        {2 * kLine - 1, kLine},
                        {2 * kLine, 2 * kLine},
                        {2 * kLine + 6, 2 * kLine}};
  for (const Case& c : cases) {
    Fixture f;
    f.win.addLabel("lbl", 0, {10, 10, 6 * kLetter, c.height}, "abcdefghijklmnopqr", kFont);
    const Surface& frame = f.paint();
    int rows = 0;
    for (int y = 0; y < frame.height(); ++y) {
      for (int x = 0; x < frame.width(); ++x) {
        if (frame.pixel(x, y) != 0xFFFFFF) {
          ++rows;
          break;
        }
      }
    }
    EXPECT_EQ(rows, c.rowsWithText) << "label " << c.height << " high";
  }
}

TEST(UiText, ATextBoxKeepsTheCaretAndTheTypingInView) {
  // The box's text area starts 3 pixels in and is 54 wide: eleven letters
  // do not fit.
  const Rect boxRect{10, 10, 60, 20};
  const int left = boxRect.x + 3, right = left + 54, row = boxRect.y + (boxRect.h - kLine) / 2;
  struct Case {
    const char* what;
    std::string text, composition;
    int caretX;                 // where the caret must be
    char letterBeforeCaret;     // the last thing typed, just left of the caret
    std::uint32_t colour;       // of that letter
    std::optional<char> first;  // the letter at the left edge, when it is the first one typed
  };
  const std::string alphabet = "abcdefghijklmnopqrstuvwxyz";
  const Case cases[] = {
      {"short text", "ab", "", left + 2 * kLetter, 'b', 0x000000, 'a'},
      {"long text", alphabet, "", right - 1, 'z', 0x000000, std::nullopt},
      {"long text with pending input", alphabet, "XY", right - 1, 'Y', 0x000080, std::nullopt},
  };
  for (const Case& c : cases) {
    Fixture f;
    TextBox& box = f.win.addTextBox("txt", 0, boxRect, kFont);
    f.win.setFocus(&box);
    box.insertText(c.text);
    box.setComposition(c.composition);
    const Surface& frame = f.paint();
    EXPECT_EQ(frame.pixel(c.caretX, row), 0x000000u) << c.what << ": no caret";
    EXPECT_EQ(frame.pixel(c.caretX - 1, row), shade(c.letterBeforeCaret, c.colour)) << c.what;
    if (c.first) {
      EXPECT_EQ(frame.pixel(left, row), shade(*c.first, 0)) << c.what;
    } else {
      bool startShows = false;
      for (int x = left; x < right; ++x) startShows |= frame.pixel(x, row) == shade('a', 0);
      EXPECT_FALSE(startShows) << c.what;
    }
    // Nothing spills past the text area.
    EXPECT_EQ(frame.pixel(right + 1, row), 0xFFFFFFu) << c.what;
  }
}

}  // namespace
}  // namespace plat
