#include "stretch_rows.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
#include <immintrin.h>
#define PLAT_VECTOR_GATHER 1
#else
#define PLAT_VECTOR_GATHER 0
#endif

namespace plat::detail {

namespace {

using Pixel = std::uint32_t;

// Pixels from..n-1 of a scaled row, one source pixel each. `sx` and `mx`
// are where the column map starts in the source and mask rows.
template <Kind K>
void gatherRow(Pixel* __restrict d, const Pixel* __restrict s, int sx,
               [[maybe_unused]] const Pixel* __restrict m, [[maybe_unused]] int mx,
               const int* __restrict off, int from, int n) {
  for (int i = from; i < n; ++i) {
    d[i] = combine<K>(s[sx + off[i]], K == Kind::Masked ? m[mx + off[i]] : 0, d[i]);
  }
}

// Where one source row is read: the row, the source column the column
// map's offsets count from, and the last column a run of eight pixels can
// start at.
struct SourceRow {
  const Pixel* row = nullptr;
  int x = 0;
  int last = 0;
};

#if PLAT_VECTOR_GATHER

bool haveAvx2() {
  static const bool yes = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") != 0;
  }();
  return yes;
}

__attribute__((target("avx2"))) inline __m256i lanesAt(const std::uint8_t* lanes, int i) {
  return _mm256_cvtepu8_epi32(
      _mm_loadl_epi64(reinterpret_cast<const __m128i*>(lanes + static_cast<std::size_t>(i) * 8)));
}

// Eight destination pixels picked by their lanes out of the eight source
// pixels at a, or (two windows) the first four out of those at a and the
// last four out of those at b.
template <bool kOneWindow>
__attribute__((target("avx2"))) inline __m256i pickEight(const Pixel* row, int a, int b,
                                                         __m256i lanes) {
  const __m256i low = _mm256_permutevar8x32_epi32(
      _mm256_loadu_si256(reinterpret_cast<const __m256i*>(row + a)), lanes);
  if constexpr (kOneWindow) {
    return low;
  } else {
    const __m256i high = _mm256_permutevar8x32_epi32(
        _mm256_loadu_si256(reinterpret_cast<const __m256i*>(row + b)), lanes);
    return _mm256_blend_epi32(low, high, 0xF0);
  }
}

// The same near the end of the source row: a window that would run past it
// is read from `last` instead, its lanes moved to pick the same pixels.
template <bool kOneWindow>
__attribute__((target("avx2"))) inline __m256i pickEightNearEnd(const Pixel* row, int a, int b,
                                                                int last, __m256i lanes) {
  const int ma = a - std::min(a, last), mb = b - std::min(b, last);
  const __m256i moved =
      kOneWindow ? _mm256_set1_epi32(ma) : _mm256_setr_epi32(ma, ma, ma, ma, mb, mb, mb, mb);
  return pickEight<kOneWindow>(row, a - ma, b - mb, _mm256_add_epi32(lanes, moved));
}

template <Kind K>
__attribute__((target("avx2"))) inline void putEight(Pixel* d, __m256i v,
                                                     [[maybe_unused]] __m256i mask) {
  __m256i* out = reinterpret_cast<__m256i*>(d);
  if constexpr (K == Kind::Copy) {
    _mm256_storeu_si256(out, v);
  } else {
    const __m256i was = _mm256_loadu_si256(out);
    if constexpr (K == Kind::Erase) {
      _mm256_storeu_si256(out, _mm256_andnot_si256(was, v));
    } else if constexpr (K == Kind::Invert) {
      _mm256_storeu_si256(out, _mm256_xor_si256(v, was));
    } else {
      _mm256_storeu_si256(out, _mm256_xor_si256(v, _mm256_andnot_si256(was, mask)));
    }
  }
}

// Groups of eight pixels: freely while i + 8 <= reach, then with windows
// kept inside the row while i + 8 <= end. Returns where it stopped, for the
// scalar loop to finish the row.
template <Kind K, bool kOneWindow>
__attribute__((target("avx2"))) int gatherEights(Pixel* d, SourceRow s,
                                                 [[maybe_unused]] SourceRow m, const int* off,
                                                 const std::uint8_t* lanes, int reach, int end) {
  int i = 0;
  for (; i + 8 <= reach; i += 8) {
    const __m256i at = lanesAt(lanes, i);
    const int a = off[i], b = off[i + 4];
    putEight<K>(d + i, pickEight<kOneWindow>(s.row, s.x + a, s.x + b, at),
                K == Kind::Masked ? pickEight<kOneWindow>(m.row, m.x + a, m.x + b, at) : at);
  }
  for (; i + 8 <= end; i += 8) {
    const __m256i at = lanesAt(lanes, i);
    const int a = off[i], b = off[i + 4];
    putEight<K>(
        d + i, pickEightNearEnd<kOneWindow>(s.row, s.x + a, s.x + b, s.last, at),
        K == Kind::Masked ? pickEightNearEnd<kOneWindow>(m.row, m.x + a, m.x + b, m.last, at) : at);
  }
  return i;
}

#endif

// How far into a row eight-pixel groups can read without running past the
// end of one source's rows: a group at i reads eight pixels from its last
// window, at off[i] or off[i + 4].
int vectorReach(const AxisMap& cols, const Layer& l) {
  const std::int64_t last = static_cast<std::int64_t>(l.pic->width()) - 8 - l.x;
  const int past = static_cast<int>(std::upper_bound(cols.off, cols.off + cols.len, last,
                                                     [](std::int64_t v, int o) { return v < o; }) -
                                    cols.off);
  return std::min(cols.len, past + (cols.oneWindow ? 7 : 3));
}

// The vector gather's limits for a transfer: `reach` as above, `end` how
// far it goes with windows pulled back (none when a source row is shorter
// than a window).
struct VectorPlan {
  int reach = 0, end = 0;
};

VectorPlan planVector([[maybe_unused]] Kind kind, [[maybe_unused]] const AxisMap& cols,
                      [[maybe_unused]] const Layer& image, [[maybe_unused]] const Layer& mask) {
  VectorPlan plan;
#if PLAT_VECTOR_GATHER
  if (cols.identity || !cols.lanes || !haveAvx2()) return plan;
  plan.reach = vectorReach(cols, image);
  bool wide = image.pic->width() >= 8;
  if (kind == Kind::Masked) {
    plan.reach = std::min(plan.reach, vectorReach(cols, mask));
    wide = wide && mask.pic->width() >= 8;
  }
  plan.end = wide ? cols.len : plan.reach;
#endif
  return plan;
}

template <Kind K>
void transferRows(Surface& dst, const AxisMap& cols, const AxisMap& rows, Layer image,
                  [[maybe_unused]] Layer mask) {
  const int n = cols.len;
  [[maybe_unused]] const VectorPlan plan = planVector(K, cols, image, mask);
  for (int r = 0; r < rows.len; ++r) {
    const int dy = rows.first + r;
    Pixel* d = dst.row(dy) + cols.first;
    const int at = rows.off[r];
    if constexpr (K == Kind::Copy) {
      // Enlarging repeats source rows; a copy then only needs the row above.
      if (r > 0 && at == rows.off[r - 1]) {
        std::memcpy(d, dst.row(dy - 1) + cols.first, static_cast<std::size_t>(n) * sizeof(Pixel));
        continue;
      }
    }
    const SourceRow s{image.pic->row(image.y + at), image.x, image.pic->width() - 8};
    SourceRow m;
    if constexpr (K == Kind::Masked)
      m = {mask.pic->row(mask.y + at), mask.x, mask.pic->width() - 8};
    if (cols.identity) {
      const int from = cols.off[0];
      spanRow<K>(d, s.row + s.x + from, m.row ? m.row + m.x + from : nullptr, n);
      continue;
    }
    int done = 0;
#if PLAT_VECTOR_GATHER
    if (plan.end >= 8) {
      done = cols.oneWindow
                 ? gatherEights<K, true>(d, s, m, cols.off, cols.lanes, plan.reach, plan.end)
                 : gatherEights<K, false>(d, s, m, cols.off, cols.lanes, plan.reach, plan.end);
    }
#endif
    gatherRow<K>(d, s.row, s.x, m.row, m.x, cols.off, done, n);
  }
}

}  // namespace

void stretchRows(Kind kind, Surface& dst, const AxisMap& cols, const AxisMap& rows, Layer image,
                 Layer mask) {
  switch (kind) {
    case Kind::Copy:
      transferRows<Kind::Copy>(dst, cols, rows, image, mask);
      return;
    case Kind::Erase:
      transferRows<Kind::Erase>(dst, cols, rows, image, mask);
      return;
    case Kind::Invert:
      transferRows<Kind::Invert>(dst, cols, rows, image, mask);
      return;
    case Kind::Masked:
      transferRows<Kind::Masked>(dst, cols, rows, image, mask);
      return;
  }
}

}  // namespace plat::detail
