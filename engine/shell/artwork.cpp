/*
 * Paints the title and game-over backdrops in code. The title gets a sky gradient, seeded stars, a
 * glow and a stepped ruin; the game-over window gets a red gradient lit from below. Colours are
 * packed as 0xRRGGBB and blended channel by channel. The lettering functions put centred labels
 * over those backdrops.
 */
#include "shell/artwork.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace morak {

namespace {

// Each channel is clamped to 0..255 before packing, so an out-of-range value saturates instead of
// spilling into the next channel.
std::uint32_t rgb(int r, int g, int b) {
  auto c = [](int v) { return static_cast<std::uint32_t>(std::clamp(v, 0, 255)); };
  return (c(r) << 16) | (c(g) << 8) | c(b);
}

// t 0 gives a and t 1 gives b. Halfway from 0x000000 to 0xFF0000 the red channel is 127.5, which
// lround makes 128, giving 0x800000.
std::uint32_t mix(std::uint32_t a, std::uint32_t b, double t) {
  auto ch = [&](int shift) {
    const double x = ((a >> shift) & 0xFF) * (1 - t) + ((b >> shift) & 0xFF) * t;
    return static_cast<int>(std::lround(x));
  };
  return rgb(ch(16), ch(8), ch(0));
}

// A fixed little generator so the artwork is the same on every run.
struct Lcg {
  std::uint32_t s;
  // The low eight bits of the state are dropped; in this kind of generator they repeat on short
  // cycles.
  std::uint32_t next() {
    s = s * 1664525u + 1013904223u;
    return s >> 8;
  }
};

void verticalGradient(plat::Surface& s, std::uint32_t top, std::uint32_t bottom) {
  for (int y = 0; y < s.height(); ++y) {
    // Dividing by height minus 1 makes the first row exactly top and the last row exactly bottom.
    s.fillRect({0, y, s.width(), 1}, mix(top, bottom, static_cast<double>(y) / (s.height() - 1)));
  }
}

void stars(plat::Surface& s, int count, int maxY, std::uint32_t seed) {
  Lcg g{seed};
  for (int i = 0; i < count; ++i) {
    const int x = static_cast<int>(g.next() % s.width());
    const int y = static_cast<int>(g.next() % maxY);
    // Brightness runs from 120 to 255. Blue is raised by 20, capped at 255, which gives a slightly
    // bluish white.
    const int b = 120 + static_cast<int>(g.next() % 136);
    s.setPixel(x, y, rgb(b, b, std::min(255, b + 20)));
  }
}

// A soft radial glow, blended over what is there.
void glow(plat::Surface& s, int cx, int cy, int radius, std::uint32_t colour, double strength) {
  for (int y = std::max(0, cy - radius); y < std::min(s.height(), cy + radius); ++y) {
    for (int x = std::max(0, cx - radius); x < std::min(s.width(), cx + radius); ++x) {
      // The blend falls with the square of the distance: a pixel at half the radius takes a
      // quarter of strength.
      const double d = std::hypot(x - cx, y - cy) / radius;
      if (d >= 1) continue;
      s.setPixel(x, y, mix(s.pixel(x, y), colour, strength * (1 - d) * (1 - d)));
    }
  }
}

// The stepped ruin of the legend on the horizon, with its dark doorway.
void ruin(plat::Surface& s, int baseY, std::uint32_t stone, std::uint32_t edge) {
  const int cx = s.width() / 2;
  for (int step = 0; step < 7; ++step) {
    // Seven tiers, each 14 pixels high and 15 pixels narrower on each side: 240 wide at the base
    // down to 60 at the top.
    const int half = 120 - step * 15;
    const int top = baseY - (step + 1) * 14;
    s.fillRect({cx - half, top, half * 2, 14}, stone);
    s.fillRect({cx - half, top, half * 2, 1}, edge);
  }
  // Drawn after the tiers, so the doorway covers them.
  s.fillRect({cx - 9, baseY - 30, 18, 30}, rgb(8, 6, 12));
  s.fillRect({0, baseY, s.width(), s.height() - baseY}, rgb(14, 12, 20));
  // Broken columns either side.
  for (int i = 0; i < 4; ++i) {
    const int x = 18 + i * 22;
    // Heights are 40, 27, 39 and 26 for i from 0 to 3; each right-hand column is 6 pixels shorter
    // than its left twin.
    const int hgt = 40 - (i * 13) % 25;
    s.fillRect({x, baseY - hgt, 9, hgt}, stone);
    s.fillRect({s.width() - x - 9, baseY - hgt + 6, 9, hgt - 6}, stone);
  }
}

}  // namespace

plat::Surface titleArtwork(const Edition& edition, int w, int h) {
  plat::Surface s(w, h);
  const TitleLook& look = edition.title;
  verticalGradient(s, look.skyTop, look.skyBottom);
  stars(s, 90, h * 2 / 3, look.starSeed);
  glow(s, w / 2, h - 70, 150, look.glow, 0.45);
  ruin(s, h - 48, look.ruinDark, look.ruinLight);
  return s;
}

void addTitleLettering(plat::Window& window, const Edition& edition) {
  plat::Label& name =
      window.addLabel("lbl_Title", 0, {0, 14, window.width(), 44}, edition.title.name, 38);
  name.setAlign(plat::Align::Center);
  name.setForeColor(0xF0C850);
  plat::Label& sub =
      window.addLabel("lbl_Title", 1, {0, 58, window.width(), 16}, edition.title.subtitle, 12);
  sub.setAlign(plat::Align::Center);
  sub.setForeColor(0xB8C8E0);
}

plat::Surface gameOverArtwork(int w, int h) {
  plat::Surface s(w, h);
  verticalGradient(s, rgb(20, 0, 0), rgb(70, 6, 10));
  glow(s, w / 2, h + 40, 160, rgb(180, 30, 20), 0.5);
  return s;
}

void addGameOverLettering(plat::Window& window) {
  plat::Label& l = window.addLabel("lbl_Title", 0, {0, 128, window.width(), 24}, "GAME OVER", 20);
  l.setAlign(plat::Align::Center);
  l.setForeColor(0xA02020);
}

}  // namespace morak
