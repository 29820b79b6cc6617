/*
 * Draws a note as a translucent black band along the bottom of a destination rectangle, tall
 * enough for every line plus padding. Each line is trimmed from the front to fit, rendered into an
 * alpha mask by the TextRenderer, and copied in white. Font size and padding grow with the frame's
 * display factor.
 */
#include "sdl_note.h"

#include <algorithm>
#include <cstdint>

#include "platform/text_codec.h"

namespace plat {

namespace {

// The game's small print, in logical pixels.
constexpr int kFontPx = 12;
constexpr int kPadPx = 3;

// Drops one whole UTF-8 character from the front on each pass until an ellipsis plus the remaining
// tail fits the width. If no tail fits, only the ellipsis is returned.
std::string fitFromTheEnd(TextRenderer& text, const std::string& line, int px, int width) {
  if (text.textWidth(line, px) <= width) return line;
  const std::string ellipsis = "…";
  for (std::size_t i = 0; i < line.size();) {
    i += utf8CharLen(static_cast<unsigned char>(line[i]));
    const std::string tail = ellipsis + line.substr(std::min(i, line.size()));
    if (text.textWidth(tail, px) <= width) return tail;
  }
  return ellipsis;
}

void drawLine(SDL_Renderer* renderer, const AlphaMask& m, int x, int y) {
  if (m.w <= 0 || m.h <= 0) return;
  SDL_Texture* t =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, m.w, m.h);
  if (!t) return;
  std::vector<std::uint32_t> argb(m.a.size());
  // Every pixel is white, with the mask's coverage as its alpha, so blending shows only the glyph
  // shapes.
  for (std::size_t i = 0; i < m.a.size(); ++i) argb[i] = (std::uint32_t{m.a[i]} << 24) | 0xFFFFFF;
  SDL_UpdateTexture(t, nullptr, argb.data(), m.w * 4);
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  const SDL_Rect to{x, y, m.w, m.h};
  SDL_RenderCopy(renderer, t, nullptr, &to);
  SDL_DestroyTexture(t);
}

}  // namespace

void drawNote(SDL_Renderer* renderer, TextRenderer& text, const SDL_Rect& dest, int scale,
              const std::vector<std::string>& lines) {
  if (lines.empty()) return;
  const int px = kFontPx * scale;
  const int pad = kPadPx * scale;
  const int lh = text.lineHeight(px);
  // Example: three lines at scale 2 with a 28-pixel line height give 3*28 + 2*6 = 96 pixels, and
  // the band sits flush with the bottom of dest.
  const int bandH = static_cast<int>(lines.size()) * lh + 2 * pad;
  const SDL_Rect band{dest.x, dest.y + dest.h - bandH, dest.w, bandH};
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 192);
  SDL_RenderFillRect(renderer, &band);
  // Blending is switched off once the band is filled. The glyphs still blend through the blend
  // mode that drawLine sets on each texture.
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  int y = band.y + pad;
  for (const std::string& line : lines) {
    drawLine(renderer, text.render(fitFromTheEnd(text, line, px, dest.w - 2 * pad), px),
             band.x + pad, y);
    y += lh;
  }
}

}  // namespace plat
