/*
 * Draws a window's controls into a Surface: labels, frames with their children, text boxes and
 * picture boxes. Text goes through layoutLines, which wraps it to a width, and blendMask, which
 * alpha-blends the glyph mask from Ui::textMask in one colour, clipped to a rectangle. Each draw
 * method gets its container's origin in window coordinates and adds its own rect to it; Frame
 * passes its own box on, so nested controls land in place. Setters store the new value and call
 * invalidate, which marks the whole window for repainting.
 */
#include <algorithm>

#include "platform/text_codec.h"
#include "platform/ui.h"

namespace plat {

namespace {

// Composites an 8-bit coverage mask in one colour onto the target, clipped to
// `clip` (window coordinates).
void blendMask(Surface& target, const AlphaMask& m, int x, int y, std::uint32_t rgb, Rect clip) {
  // The drawn area is where the mask, the clip rectangle and the target all overlap; where they do
  // not, the loops run zero times.
  const int x0 = std::max({x, clip.x, 0});
  const int y0 = std::max({y, clip.y, 0});
  const int x1 = std::min({x + m.w, clip.x + clip.w, target.width()});
  const int y1 = std::min({y + m.h, clip.y + clip.h, target.height()});
  const std::uint32_t cr = (rgb >> 16) & 0xFF, cg = (rgb >> 8) & 0xFF, cb = rgb & 0xFF;
  for (int py = y0; py < y1; ++py) {
    std::uint32_t* row = target.row(py);
    const std::uint8_t* a = m.a.data() + static_cast<std::size_t>(py - y) * m.w;
    for (int px = x0; px < x1; ++px) {
      const std::uint32_t al = a[px - x];
      if (al == 0) continue;
      const std::uint32_t d = row[px];
      // Each channel mixes colour and destination by coverage: with al 128, colour 255 and
      // destination 0, (255*128 + 0*127)/255 gives 128.
      const std::uint32_t inv = 255 - al;
      const std::uint32_t r = (cr * al + ((d >> 16) & 0xFF) * inv) / 255;
      const std::uint32_t g = (cg * al + ((d >> 8) & 0xFF) * inv) / 255;
      const std::uint32_t b = (cb * al + (d & 0xFF) * inv) / 255;
      row[px] = (r << 16) | (g << 8) | b;
    }
  }
}

// Breaks text into display lines: at line breaks, and wherever a line would
// run past `width` (between any two characters, as Japanese text allows).
std::vector<std::string> layoutLines(Ui& ui, const std::string& text, int fontPx, int width) {
  std::vector<std::string> out;
  std::string para;
  auto flush = [&](const std::string& p) {
    // A paragraph that fits, or an empty one, stays one line, so blank lines in the text survive
    // as empty display lines.
    if (p.empty() || ui.textWidth(p, fontPx) <= width) {
      out.push_back(p);
      return;
    }
    std::string line;
    for (std::size_t i = 0; i < p.size();) {
      // Steps one UTF-8 character at a time, its length taken from the lead byte and capped by
      // what is left, so a cut-off sequence at the end cannot run past the string.
      const std::size_t n = std::min(utf8CharLen(static_cast<unsigned char>(p[i])), p.size() - i);
      std::string next = line + p.substr(i, n);
      // A character joins a non-empty line only while the result fits; each line takes at least
      // one character, so a glyph wider than width still gets a line of its own.
      if (!line.empty() && ui.textWidth(next, fontPx) > width) {
        out.push_back(line);
        line = p.substr(i, n);
      } else {
        line = std::move(next);
      }
      i += n;
    }
    out.push_back(line);
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      flush(para);
      para.clear();
      // CR LF counts as one break, so it does not add an empty line.
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      para += c;
    }
  }
  // The text after the last break is always flushed, so empty text gives one empty line and text
  // ending in a break gives a final empty line.
  flush(para);
  return out;
}

void drawText(Ui& ui, Surface& target, const std::string& text, int fontPx, Rect box,
              std::uint32_t rgb, Align align, std::optional<std::uint32_t> outline = std::nullopt) {
  const int lh = ui.lineHeight(fontPx);
  int y = box.y;
  for (const std::string& line : layoutLines(ui, text, fontPx, box.w)) {
    // Only whole lines are shown: the top of a line that does not fit would
    // peek out under the last one. The first line is shown in any case,
    // cut at the bottom, since a box lower than one line shows nothing else.
    if (y > box.y && y + lh > box.y + box.h) break;
    if (!line.empty()) {
      const AlphaMask& m = ui.textMask(line, fontPx);
      int x = box.x;
      // When the line is wider than the box these offsets go negative, and the clip to box then
      // cuts both sides for Center or the left side for Right.
      if (align == Align::Center) x += (box.w - m.w) / 2;
      if (align == Align::Right) x += box.w - m.w;
      if (outline) {
        // The outline is the mask drawn in the outline colour at five offsets around the glyph,
        // with the text colour drawn over it last.
        for (const auto& [ox, oy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {1, 1}}) {
          blendMask(target, m, x + ox, y + oy, *outline, box);
        }
      }
      blendMask(target, m, x, y, rgb, box);
    }
    y += lh;
  }
}

// One line of text at (x, y), neither wrapped nor aligned, clipped to `clip`.
void drawLine(Ui& ui, Surface& target, const std::string& text, int fontPx, int x, int y, Rect clip,
              std::uint32_t rgb) {
  if (!text.empty()) blendMask(target, ui.textMask(text, fontPx), x, y, rgb, clip);
}

// A rectangle cut down to what lies inside `clip`.
Rect clipped(Rect r, Rect clip) {
  const int x0 = std::max(r.x, clip.x), y0 = std::max(r.y, clip.y);
  const int x1 = std::min(r.x + r.w, clip.x + clip.w), y1 = std::min(r.y + r.h, clip.y + clip.h);
  // Where the rectangles do not meet, the width or height comes out 0 instead of negative, so
  // fillRect gets an empty area.
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

}  // namespace

Control::Control(Window& window, Frame* parent, std::string name, int index, Rect rect)
    : window_(window), parent_(parent), name_(std::move(name)), index_(index), rect_(rect) {}

Control::~Control() = default;

Rect Control::windowRect() const {
  Rect r = rect_;
  // Adds the offset of every enclosing frame, since rect_ is relative to the direct parent.
  for (Frame* p = parent_; p; p = p->parent()) {
    r.x += p->rect().x;
    r.y += p->rect().y;
  }
  return r;
}

void Control::setRect(Rect r) {
  // This setter and others that compare first skip the repaint when nothing changes.
  if (r == rect_) return;
  rect_ = r;
  invalidate();
}

void Control::setVisible(bool v) {
  if (v == visible_) return;
  visible_ = v;
  invalidate();
}

void Control::setEnabled(bool e) {
  if (e == enabled_) return;
  enabled_ = e;
  invalidate();
}

bool Control::shownOnScreen() const {
  // True only if the control, its window and every enclosing frame are visible; dispatch uses it
  // to keep key and text input from hidden controls.
  if (!visible_ || !window_.visible()) return false;
  for (Frame* p = parent_; p; p = p->parent()) {
    if (!p->visible()) return false;
  }
  return true;
}

void Control::invalidate() { window_.invalidate(); }

Label::Label(Window& w, Frame* parent, std::string name, int index, Rect rect, std::string caption,
             int fontPx)
    : Control(w, parent, std::move(name), index, rect),
      caption_(std::move(caption)),
      fontPx_(fontPx) {}

void Label::setCaption(const std::string& c) {
  if (c == caption_) return;
  caption_ = c;
  invalidate();
}

void Label::setForeColor(std::uint32_t rgb) {
  if (rgb == fore_) return;
  fore_ = rgb;
  invalidate();
}

void Label::setBackColor(std::optional<std::uint32_t> rgb) {
  back_ = rgb;
  invalidate();
}

void Label::setAlign(Align a) {
  align_ = a;
  invalidate();
}

void Label::setOutline(std::optional<std::uint32_t> rgb) {
  outline_ = rgb;
  invalidate();
}

void Label::draw(Surface& target, int ox, int oy) {
  const Rect box{ox + rect().x, oy + rect().y, rect().w, rect().h};
  if (back_) target.fillRect(box, *back_);
  // A disabled entry is shown greyed, as the desktop does.
  const std::uint32_t colour = enabled() ? fore_ : 0x808080;
  drawText(window().ui(), target, caption_, fontPx_, box, colour, align_, outline_);
}

Frame::Frame(Window& w, Frame* parent, std::string name, int index, Rect rect)
    : Control(w, parent, std::move(name), index, rect) {}

void Frame::setBackColor(std::optional<std::uint32_t> rgb) {
  back_ = rgb;
  invalidate();
}

void Frame::setBorderColor(std::optional<std::uint32_t> rgb) {
  border_ = rgb;
  invalidate();
}

void Frame::draw(Surface& target, int ox, int oy) {
  const Rect box{ox + rect().x, oy + rect().y, rect().w, rect().h};
  if (back_) target.fillRect(box, *back_);
  if (border_) {
    // The border is four one-pixel lines on the inside edges of the box, drawn over the
    // background.
    target.fillRect({box.x, box.y, box.w, 1}, *border_);
    target.fillRect({box.x, box.y + box.h - 1, box.w, 1}, *border_);
    target.fillRect({box.x, box.y, 1, box.h}, *border_);
    target.fillRect({box.x + box.w - 1, box.y, 1, box.h}, *border_);
  }
  // Children draw in the order added, so later ones cover earlier ones; hit in the window code
  // searches that same list from the back.
  for (Control* c : children_) {
    if (c->visible()) c->draw(target, box.x, box.y);
  }
}

TextBox::TextBox(Window& w, Frame* parent, std::string name, int index, Rect rect, int fontPx)
    : Control(w, parent, std::move(name), index, rect), fontPx_(fontPx) {}

void TextBox::setText(const std::string& t) {
  text_ = t;
  invalidate();
}

void TextBox::insertText(const std::string& utf8) {
  text_ += utf8;
  // Committed input ends any pending composition.
  composition_.clear();
  invalidate();
}

void TextBox::setComposition(const std::string& utf8) {
  composition_ = utf8;
  invalidate();
}

void TextBox::backspace() {
  if (text_.empty()) return;
  std::size_t i = text_.size() - 1;
  while (i > 0 && (static_cast<unsigned char>(text_[i]) & 0xC0) == 0x80) --i;
  text_.erase(i);
  invalidate();
}

void TextBox::draw(Surface& target, int ox, int oy) {
  const Rect box{ox + rect().x, oy + rect().y, rect().w, rect().h};
  // A white field with a dark top and left edge and a light bottom and right edge.
  target.fillRect(box, 0xFFFFFF);
  target.fillRect({box.x, box.y, box.w, 1}, 0x404040);
  target.fillRect({box.x, box.y + box.h - 1, box.w, 1}, 0xE0E0E0);
  target.fillRect({box.x, box.y, 1, box.h}, 0x404040);
  target.fillRect({box.x + box.w - 1, box.y, 1, box.h}, 0xE0E0E0);
  Ui& ui = window().ui();
  const int lh = ui.lineHeight(fontPx_);
  // Inner area: 3 pixels in from each side, one line high and centred vertically, held at the top
  // when the box is lower than a line.
  const Rect inner{box.x + 3, box.y + std::max(0, (box.h - lh) / 2), box.w - 6, lh};
  // Text wider than the box slides left, its beginning out of sight, so the
  // caret and what is being typed stay in view.
  const int textW = ui.textWidth(text_, fontPx_);
  const int compW = composition_.empty() ? 0 : ui.textWidth(composition_, fontPx_);
  const int caretW = 1;
  // Shifts left by the overflow: with inner.w 100, text 90, composition 20 and a caret 1 pixel
  // wide, x is inner.x - 11, hiding the first 11 pixels.
  const int x = inner.x - std::max(0, textW + compW + caretW - inner.w);
  drawLine(ui, target, text_, fontPx_, x, inner.y, inner, 0x000000);
  int caret = x + textW;
  if (!composition_.empty()) {
    // The IME's pending text, underlined, after what is already committed.
    drawLine(ui, target, composition_, fontPx_, caret, inner.y, inner, 0x000080);
    target.fillRect(clipped({caret, inner.y + lh - 1, compW, 1}, inner), 0x000080);
    caret += compW;
  }
  // The caret shows only in the focused text box, after any composition.
  if (window().focus() == this) target.fillRect(clipped({caret, inner.y, caretW, lh}, inner), 0);
}

PictureBox::PictureBox(Window& w, Frame* parent, std::string name, int index, Rect rect)
    : Control(w, parent, std::move(name), index, rect), picture_(rect.w, rect.h, 0) {}

void PictureBox::setPicture(Surface s) {
  picture_ = std::move(s);
  stale_ = false;
  invalidate();
}

void PictureBox::clear() {
  // A fresh box-sized surface in the background colour.
  picture_ = Surface(rect().w, rect().h, back_);
  stale_ = false;
  invalidate();
}

void PictureBox::draw(Surface& target, int ox, int oy) {
  const Surface& shown = picture();
  const Rect box{ox + rect().x, oy + rect().y, rect().w, rect().h};
  // Only a picture smaller than its box leaves background showing.
  if (shown.width() < box.w || shown.height() < box.h) target.fillRect(box, back_);
  // Copies only the part that fits in both the box and the picture, from the picture's top-left
  // corner, so a larger picture is cut at the right and bottom.
  blit(target, box.x, box.y, std::min(box.w, shown.width()), std::min(box.h, shown.height()), shown,
       0, 0, Rop::SrcCopy);
}

}  // namespace plat
