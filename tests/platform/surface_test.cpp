/*
 * Checks Surface and its transfers against slow pixel-by-pixel references. applyRop combines one
 * source pixel with one destination pixel, referenceStretch applies that with a nearest-neighbour
 * map and clipping, and referenceMasked chains SrcErase and SrcInvert. The tests compare blit,
 * stretchBlit and maskedStretchBlit with these references on whole surfaces: clipped placements,
 * extreme coordinates, wide rows, many size pairs, and transfers onto the same surface. The last
 * test covers Surface's own access, fill and resize rules.
 */
#include "platform/surface.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace plat {
namespace {

// Every pixel distinct and the top byte clear, so a misplaced pixel shows.
Surface numbered(int w, int h, std::uint32_t base) {
  // Each pixel is base + y × 256 + x, so x sits in the low byte and y above it, and every pixel
  // differs while widths stay at or below 256.
  Surface s(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) s.setPixel(x, y, base + static_cast<std::uint32_t>(y * 256 + x));
  return s;
}

// SrcErase keeps source bits where the destination bit is clear, masked to 24 bits because ~d sets
// the top byte; 0xF0F0F0 with destination 0x3C3C3C gives 0xC0C0C0. SrcInvert is a plain XOR.
std::uint32_t applyRop(Rop rop, std::uint32_t s, std::uint32_t d) {
  switch (rop) {
    case Rop::SrcCopy:
      return s;
    case Rop::SrcErase:
      return s & ~d & 0xFFFFFF;
    case Rop::SrcInvert:
      return s ^ d;
  }
  return 0;
}

// Pixel-by-pixel statement of a stretched transfer: every destination pixel
// of the rectangle that lies on `dst` and whose source lies on `src` is
// written; nothing else is touched.
void referenceStretch(Surface& dst, int dx, int dy, int dw, int dh, const Surface& src, int sx,
                      int sy, int sw, int sh, Rop rop) {
  // A zero or negative size on either side draws nothing.
  if (dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0) return;
  // Reading from a copy means a transfer from a surface onto itself sees the pixels as they were
  // before any write.
  const Surface from = src;
  for (int y = 0; y < dst.height(); ++y) {
    for (int x = 0; x < dst.width(); ++x) {
      // 64-bit arithmetic keeps x − dx and i × sw from overflowing when placements reach
      // ±2147483647 or spans reach 10,000,000.
      const std::int64_t i = std::int64_t{x} - dx, j = std::int64_t{y} - dy;
      if (i < 0 || j < 0 || i >= dw || j >= dh) continue;
      // With i ≥ 0 the division floors, so an enlargement of 3 to 6 maps i = 5 to sx + 15 / 6 = sx
      // + 2.
      const std::int64_t u = sx + i * sw / dw, v = sy + j * sh / dh;
      if (u < 0 || v < 0 || u >= from.width() || v >= from.height()) continue;
      const std::uint32_t s = from.pixel(static_cast<int>(u), static_cast<int>(v));
      dst.setPixel(x, y, applyRop(rop, s, dst.pixel(x, y)));
    }
  }
}

std::vector<std::uint32_t> rowOf(const Surface& s, int y) {
  return {s.row(y), s.row(y) + s.width()};
}

// Each case fills both surfaces with one colour, so every pixel of the result must be want; the 3
// × 2 source is then stretched onto 6 × 4, and the far corner is checked.
TEST(RasterOps, CombineSourceAndDestinationBits) {
  struct Case {
    Rop rop;
    std::uint32_t src, dst, want;
  };
  const Case cases[] = {
      {Rop::SrcCopy, 0x123456, 0xABCDEF, 0x123456},
      {Rop::SrcErase, 0xFFFFFF, 0x00FF0F, 0xFF00F0},  // white mask: NOT background
      {Rop::SrcErase, 0x000000, 0xABCDEF, 0x000000},  // black mask: hole
      {Rop::SrcErase, 0xF0F0F0, 0x3C3C3C, 0xC0C0C0},
      {Rop::SrcInvert, 0xFFFFFF, 0xFF00F0, 0x00FF0F},
      {Rop::SrcInvert, 0x123456, 0x000000, 0x123456},
      {Rop::SrcInvert, 0xF0F0F0, 0x3C3C3C, 0xCCCCCC},
  };
  for (const Case& c : cases) {
    Surface src(3, 2, c.src), dst(3, 2, c.dst);
    blit(dst, 0, 0, 3, 2, src, 0, 0, c.rop);
    for (int y = 0; y < 2; ++y)
      for (int x = 0; x < 3; ++x)
        EXPECT_EQ(dst.pixel(x, y), c.want) << std::hex << static_cast<std::uint32_t>(c.rop);
    // Same through the stretched path, which has its own loops.
    Surface big(6, 4, c.dst);
    stretchBlit(big, 0, 0, 6, 4, src, 0, 0, 3, 2, c.rop);
    EXPECT_EQ(big.pixel(5, 3), c.want) << std::hex << static_cast<std::uint32_t>(c.rop);
  }
}

// A white mask pixel erases the background to its inverse, and XOR with the white image pixel
// restores it: 0x8040A0 becomes 0x7FBF5F and then 0x8040A0 again. A black mask pixel clears the
// background to 0, and XOR then leaves art.
TEST(RasterOps, MaskThenImageDrawsOpaquePartOverBackground) {
  const std::uint32_t white = 0xFFFFFF, black = 0x000000, art = 0x3366CC;
  // A 2x1 picture: left pixel transparent, right pixel opaque.
  Surface image(2, 1), mask(2, 1);
  image.setPixel(0, 0, white);
  image.setPixel(1, 0, art);
  mask.setPixel(0, 0, white);
  mask.setPixel(1, 0, black);
  for (Surface background : {Surface(2, 1, 0x8040A0), numbered(2, 1, 0x102030)}) {
    const Surface before = background;
    blit(background, 0, 0, 2, 1, mask, 0, 0, Rop::SrcErase);
    blit(background, 0, 0, 2, 1, image, 0, 0, Rop::SrcInvert);
    EXPECT_EQ(background.pixel(0, 0), before.pixel(0, 0));
    EXPECT_EQ(background.pixel(1, 0), art);
  }
}

// blit is checked against referenceStretch with equal source and destination sizes, which means no
// scaling; in the extreme case the rectangle ends exactly at column 0, so nothing may change.
TEST(Blit, ClipsAgainstEverySideOfBothSurfaces) {
  const Surface src = numbered(5, 4, 0x010000);
  struct Case {
    const char* what;
    int dx, dy, w, h, sx, sy;
  };
  const Case cases[] = {
      {"inside", 1, 1, 3, 2, 1, 1},
      {"destination off left and top", -2, -1, 5, 4, 0, 0},
      {"destination off right and bottom", 4, 3, 5, 4, 0, 0},
      {"source off left and top", 0, 0, 5, 4, -2, -3},
      {"source off right and bottom", 0, 0, 5, 4, 3, 2},
      {"both negative", -1, -1, 6, 6, -2, -2},
      {"larger than everything", -10, -10, 100, 100, -7, -7},
      {"entirely outside", 6, 0, 3, 3, 0, 0},
      {"source entirely outside", 0, 0, 3, 3, 0, 9},
      {"empty", 0, 0, 0, 3, 0, 0},
      {"negative size", 2, 2, -2, 2, 0, 0},
      {"extreme coordinates", -2147483647, 0, 2147483647, 4, 0, 0},
  };
  for (const Case& c : cases) {
    for (Rop rop : {Rop::SrcCopy, Rop::SrcErase, Rop::SrcInvert}) {
      Surface got = numbered(6, 5, 0x400000), want = got;
      blit(got, c.dx, c.dy, c.w, c.h, src, c.sx, c.sy, rop);
      referenceStretch(want, c.dx, c.dy, c.w, c.h, src, c.sx, c.sy, c.w, c.h, rop);
      EXPECT_EQ(got, want) << c.what << " rop " << std::hex << static_cast<std::uint32_t>(rop);
    }
  }
}

TEST(Blit, ClippedCornerLandsWhereExpected) {
  const Surface src = numbered(4, 4, 0);
  Surface dst(3, 3, 0xFFFFFF);
  // The rectangle hangs off the destination's top-left and the source's
  // bottom-right at once: only source (2,3),(3,3) reach dst (0,0),(1,0).
  blit(dst, -1, -2, 4, 3, src, 1, 1, Rop::SrcCopy);
  // dst (0,0) lies at offset (1,2) in the rectangle, so it reads source (2,3), whose value is 3 ×
  // 256 + 2 = 0x0302.
  EXPECT_EQ(rowOf(dst, 0), (std::vector<std::uint32_t>{0x0302, 0x0303, 0xFFFFFF}));
  EXPECT_EQ(rowOf(dst, 1), (std::vector<std::uint32_t>{0xFFFFFF, 0xFFFFFF, 0xFFFFFF}));
}

TEST(Blit, OntoItselfReadsTheSourceAsItWasBefore) {
  Surface s = numbered(6, 4, 0);
  const Surface before = s;
  // Source and destination overlap shifted by one right and one down, so every written pixel must
  // still hold the value from before the transfer.
  blit(s, 1, 1, 5, 3, s, 0, 0, Rop::SrcCopy);
  for (int y = 1; y < 4; ++y)
    for (int x = 1; x < 6; ++x)
      EXPECT_EQ(s.pixel(x, y), before.pixel(x - 1, y - 1)) << x << "," << y;

  Surface t = numbered(6, 4, 0);
  // The top-left 3 × 2 block is enlarged over the whole surface, so (5,3) reads source (5 × 3 / 6,
  // 3 × 2 / 4) = (2,1).
  stretchBlit(t, 0, 0, 6, 4, t, 0, 0, 3, 2, Rop::SrcCopy);
  EXPECT_EQ(t.pixel(5, 3), before.pixel(2, 1));
}

TEST(StretchBlit, NearestNeighbourColumnAndRowMaps) {
  Surface src(4, 4);
  // Row 0 holds i and column 0 holds i × 16, so a horizontal result reads back as source column
  // numbers and a vertical one as row numbers times 16; pixel (0,0) is 0 in both.
  for (int i = 0; i < 4; ++i) {
    src.setPixel(i, 0, static_cast<std::uint32_t>(i));
    src.setPixel(0, i, static_cast<std::uint32_t>(i * 16));
  }
  struct Case {
    int dn, sn;
    std::vector<std::uint32_t> want;  // source index per destination pixel
  };
  // Destination pixel x reads source x × sn / dn; for 6 from 4, x = 3 gives 2 and x = 5 gives 20 /
  // 6 = 3.
  const Case cases[] = {
      {8, 4, {0, 0, 1, 1, 2, 2, 3, 3}},
      {6, 4, {0, 0, 1, 2, 2, 3}},
      {5, 3, {0, 0, 1, 1, 2}},
      {4, 4, {0, 1, 2, 3}},
      {3, 4, {0, 1, 2}},
      {2, 4, {0, 2}},
      {1, 4, {0}},
  };
  for (const Case& c : cases) {
    Surface across(c.dn, 1, 0xFFFFFF);
    stretchBlit(across, 0, 0, c.dn, 1, src, 0, 0, c.sn, 1, Rop::SrcCopy);
    EXPECT_EQ(rowOf(across, 0), c.want) << c.sn << " -> " << c.dn;

    Surface down(1, c.dn, 0xFFFFFF);
    stretchBlit(down, 0, 0, 1, c.dn, src, 0, 0, 1, c.sn, Rop::SrcCopy);
    for (int j = 0; j < c.dn; ++j)
      EXPECT_EQ(down.pixel(0, j), c.want[j] * 16) << c.sn << " -> " << c.dn;
  }
}

// The reference maps each visible pixel from its place in the unclipped rectangle, so a clipped
// transfer must begin its map partway along the span, not at the source's start.
TEST(StretchBlit, ClippingKeepsEachPixelsUnclippedSource) {
  const Surface src = numbered(7, 5, 0x010000);
  struct Case {
    const char* what;
    int dx, dy, dw, dh, sx, sy, sw, sh;
  };
  const Case cases[] = {
      {"enlarge inside", 1, 1, 8, 6, 1, 1, 3, 2},
      {"enlarge off left and top", -5, -3, 13, 9, 0, 0, 5, 4},
      {"enlarge off right and bottom", 4, 3, 13, 9, 0, 0, 5, 4},
      {"shrink off every side", -3, -2, 20, 14, 0, 0, 7, 5},
      {"source off left and top", 0, 0, 9, 8, -2, -1, 6, 5},
      {"source off right and bottom", 0, 0, 9, 8, 3, 2, 6, 5},
      {"shrink with source outside", -1, -1, 5, 4, -3, -3, 12, 11},
      {"odd ratio", 0, 0, 11, 7, 1, 0, 4, 5},
      {"nothing overlaps", 0, 0, 5, 5, 7, 0, 3, 3},
      {"zero source", 0, 0, 5, 5, 0, 0, 0, 3},
      {"negative destination", 0, 0, -5, 5, 0, 0, 3, 3},
      {"extreme sizes", -1000000000, 0, 2000000000, 9, 0, 0, 7, 5},
  };
  for (const Case& c : cases) {
    for (Rop rop : {Rop::SrcCopy, Rop::SrcErase, Rop::SrcInvert}) {
      Surface got = numbered(10, 8, 0x400000), want = got;
      stretchBlit(got, c.dx, c.dy, c.dw, c.dh, src, c.sx, c.sy, c.sw, c.sh, rop);
      referenceStretch(want, c.dx, c.dy, c.dw, c.dh, src, c.sx, c.sy, c.sw, c.sh, rop);
      EXPECT_EQ(got, want) << c.what << " rop " << std::hex << static_cast<std::uint32_t>(rop);
    }
  }
}

TEST(StretchBlit, ExhaustiveSmallPlacementsMatchThePixelRule) {
  const Surface src = numbered(4, 3, 0x020000);
  // dy is dx / 2, rounded toward zero, and sy is sx / 2; 5 × 7 × 5 × 6 = 1050 placements run, and
  // ASSERT stops at the first mismatch.
  for (int dx = -4; dx <= 4; dx += 2)
    for (int sx = -3; sx <= 3; ++sx)
      for (int dw = 1; dw <= 9; dw += 2)
        for (int sw = 1; sw <= 6; sw += 1) {
          Surface got = numbered(5, 4, 0x300000), want = got;
          stretchBlit(got, dx, dx / 2, dw, 3, src, sx, sx / 2, sw, 2, Rop::SrcInvert);
          referenceStretch(want, dx, dx / 2, dw, 3, src, sx, sx / 2, sw, 2, Rop::SrcInvert);
          ASSERT_EQ(got, want) << dx << " " << sx << " " << dw << " " << sw;
        }
}

// Wide enough rows for the eight-pixel groups, every kind of column map
// (unscaled, enlarged, shrunk a little, shrunk a lot, from a source narrower
// than a group), clipped at each edge of both surfaces, with rows enlarged,
// shrunk and unscaled.
TEST(StretchBlit, WideRowsMatchThePixelRule) {
  const Surface src = numbered(61, 5, 0x030000);
  struct Cols {
    int sw, dw;
  };
  const Cols cols[] = {{61, 75}, {20, 75}, {61, 40}, {61, 27}, {61, 20},
                       {40, 40}, {7, 30},  {61, 9},  {13, 8},  {9, 17}};
  struct Place {
    int dx, sx;
  };
  const Place places[] = {{0, 0}, {-11, 0}, {30, 0}, {0, -9}, {0, 30}, {-5, 17}, {3, 52}};
  struct Rows {
    int dy, sy, dh, sh;
  };
  const Rows rows[] = {{0, 0, 7, 5}, {-2, 1, 9, 3}, {1, -1, 4, 6}, {0, 0, 5, 5}, {2, 3, 6, 4}};
  for (const Cols& c : cols)
    for (const Place& p : places)
      for (const Rows& r : rows)
        for (Rop rop : {Rop::SrcCopy, Rop::SrcErase, Rop::SrcInvert}) {
          Surface got = numbered(75, 7, 0x500000), want = got;
          stretchBlit(got, p.dx, r.dy, c.dw, r.dh, src, p.sx, r.sy, c.sw, r.sh, rop);
          referenceStretch(want, p.dx, r.dy, c.dw, r.dh, src, p.sx, r.sy, c.sw, r.sh, rop);
          ASSERT_EQ(got, want) << c.sw << "->" << c.dw << " at " << p.dx << "," << r.dy << " from "
                               << p.sx << "," << r.sy << " rows " << r.sh << "->" << r.dh << " rop "
                               << std::hex << static_cast<std::uint32_t>(rop);
        }
}

TEST(StretchBlit, ManySizesInTurnAndHugeSpansKeepTheirOwnMaps) {
  const Surface src = numbered(50, 4, 0x040000);
  // More size pairs than are kept at once, twice over, so later transfers
  // meet both kept and rebuilt maps.
  for (int pass = 0; pass < 2; ++pass)
    for (int dw = 20; dw < 60; ++dw) {
      Surface got = numbered(64, 3, 0x200000), want = got;
      stretchBlit(got, 1, 0, dw, 3, src, 2, 0, 47, 4, Rop::SrcInvert);
      referenceStretch(want, 1, 0, dw, 3, src, 2, 0, 47, 4, Rop::SrcInvert);
      ASSERT_EQ(got, want) << "pass " << pass << " width " << dw;
    }
  // Spans far longer than any surface, placed so different stretches of
  // them are visible.
  for (int dx : {-5000000, -4999990, -123456, 0}) {
    Surface got = numbered(40, 2, 0x200000), want = got;
    // Only 40 of the 10,000,000 columns are visible, and each reads source column i × 49 /
    // 10,000,000; at dx = −5,000,000 that is i = 5,000,000 and up, all reading column 24.
    stretchBlit(got, dx, 0, 10000000, 2, src, 0, 0, 49, 4, Rop::SrcCopy);
    referenceStretch(want, dx, 0, 10000000, 2, src, 0, 0, 49, 4, Rop::SrcCopy);
    ASSERT_EQ(got, want) << dx;
  }
}

// The pixels of the mask's SrcErase followed by the image's SrcInvert.
void referenceMasked(Surface& dst, int dx, int dy, int dw, int dh, const Surface& image, int ix,
                     int iy, const Surface& mask, int mx, int my, int sw, int sh) {
  referenceStretch(dst, dx, dy, dw, dh, mask, mx, my, sw, sh, Rop::SrcErase);
  referenceStretch(dst, dx, dy, dw, dh, image, ix, iy, sw, sh, Rop::SrcInvert);
}

TEST(MaskedStretchBlit, LeavesWhatEraseThenInvertLeave) {
  // Image in rows 0-5, its mask in rows 6-11; every bit pattern differs.
  const Surface sheet = numbered(61, 12, 0x060000);
  const Surface narrowMask = numbered(6, 6, 0x0A0000);
  struct Case {
    const char* what;
    int dx, dy, dw, dh, ix, iy, sw, sh;
    bool narrow;  // mask from narrowMask at the image's place
  };
  const Case cases[] = {
      {"unscaled", 3, 1, 40, 6, 5, 0, 40, 6, false},
      {"unscaled clipped", -4, -2, 40, 6, 5, 0, 40, 6, false},
      {"unscaled columns", 2, 0, 50, 8, 1, 0, 50, 5, false},
      {"shrink", 0, 0, 40, 4, 0, 0, 61, 6, false},
      {"strong shrink", 1, 1, 19, 3, 0, 0, 61, 6, false},
      {"enlarge past every edge", -7, -3, 90, 12, 0, 0, 61, 6, false},
      {"source off the right", 0, 0, 70, 6, 20, 0, 61, 6, false},
      {"source off the left", 0, 0, 70, 6, -8, 0, 61, 6, false},
      {"mask runs off the sheet", 0, 0, 60, 9, 0, 3, 50, 6, false},
      {"image starts above the sheet", 0, 0, 60, 9, 0, -2, 50, 6, false},
      {"narrow mask", 0, 0, 30, 7, 0, 0, 6, 6, true},
      {"narrow mask, wider image", 0, 0, 30, 7, 0, 0, 9, 6, true},
  };
  for (const Case& c : cases) {
    const Surface& mask = c.narrow ? narrowMask : sheet;
    // Without the narrow mask, the mask is read six rows below the image on the same sheet, at the
    // same column.
    const int my = c.narrow ? c.iy : c.iy + 6;
    Surface got = numbered(72, 10, 0x700000), want = got;
    maskedStretchBlit(got, c.dx, c.dy, c.dw, c.dh, sheet, c.ix, c.iy, mask, c.ix, my, c.sw, c.sh);
    referenceMasked(want, c.dx, c.dy, c.dw, c.dh, sheet, c.ix, c.iy, mask, c.ix, my, c.sw, c.sh);
    EXPECT_EQ(got, want) << c.what;
  }
}

TEST(MaskedStretchBlit, OntoItsOwnSheetReadsWhatTheMaskPassLeft) {
  // The destination overlaps the image rows, so the image pass must read
  // them as the mask pass left them.
  for (int dw : {20, 27}) {
    const Surface sheet = numbered(30, 12, 0x080000);
    Surface got = sheet;
    // The image at (0,0) and the mask at (0,6) both live on the surface being drawn to, and
    // destination rows 2 to 6 overlap image rows 0 to 4.
    maskedStretchBlit(got, 4, 2, dw, 5, got, 0, 0, got, 0, 6, 20, 5);
    Surface want = sheet;
    referenceStretch(want, 4, 2, dw, 5, sheet, 0, 6, 20, 5, Rop::SrcErase);
    const Surface afterErase = want;
    // The invert pass reads a copy of the surface taken after the erase pass, which gives the
    // ordering the real call must reproduce.
    referenceStretch(want, 4, 2, dw, 5, afterErase, 0, 0, 20, 5, Rop::SrcInvert);
    EXPECT_EQ(got, want) << dw;
  }
}

TEST(Surface, AccessFillAndResize) {
  // The top byte is dropped both when constructing and when setting; reads outside the surface
  // give 0, and writes outside it are ignored.
  Surface s(3, 2, 0xFF123456);
  EXPECT_EQ(s.pixel(0, 0), 0x123456u);  // the top byte never enters a surface
  EXPECT_EQ(s.pixel(-1, 0), 0u);
  EXPECT_EQ(s.pixel(3, 0), 0u);
  s.setPixel(5, 5, 1);  // dropped
  s.setPixel(2, 1, 0xAA000001);
  EXPECT_EQ(s.pixel(2, 1), 0x000001u);

  // The rectangle is x, y, width, height: columns −1 to 1 clip to 0 and 1, and rows 1 to 5 clip to
  // row 1, so (2,1) keeps 0x000001.
  s.fillRect({-1, 1, 3, 5}, 0x777777);
  EXPECT_EQ(rowOf(s, 0), (std::vector<std::uint32_t>{0x123456, 0x123456, 0x123456}));
  EXPECT_EQ(rowOf(s, 1), (std::vector<std::uint32_t>{0x777777, 0x777777, 0x000001}));

  // Resizing keeps the top-left pixels that still fit and fills only the new column with the given
  // colour.
  s.resize(4, 1, 0x00FF00);
  EXPECT_EQ(s.width(), 4);
  EXPECT_EQ(rowOf(s, 0), (std::vector<std::uint32_t>{0x123456, 0x123456, 0x123456, 0x00FF00}));

  EXPECT_TRUE(Surface(0, 5).empty());
  EXPECT_TRUE(Surface(-3, 5).empty());
  // fromBgr swaps the low and high bytes: 8065023 is 0x7B0FFF, which becomes 0xFF0F7B.
  EXPECT_EQ(fromBgr(8065023), 0xFF0F7Bu);
}

}  // namespace
}  // namespace plat
