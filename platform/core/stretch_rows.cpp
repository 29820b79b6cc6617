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
  // Wide index arithmetic lets the compiler fold the shift into the row's
  // address instead of adding it to each offset.
  const std::ptrdiff_t sx64 = sx, mx64 = mx;
  for (int i = from; i < n; ++i) {
    d[i] = combine<K>(s[sx64 + off[i]], K == Kind::Masked ? m[mx64 + off[i]] : 0, d[i]);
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

// One destination row of a transfer and the source rows it reads.
struct RowJob {
  Pixel* d = nullptr;
  SourceRow s, m;
};

// Sets up row r of a transfer; false when the row repeats the one above
// and has been copied from it, leaving nothing to gather.
template <Kind K>
bool startRow(Surface& dst, const AxisMap& cols, const AxisMap& rows, const Layer& image,
              [[maybe_unused]] const Layer& mask, int r, RowJob& job) {
  const int dy = rows.first + r;
  job.d = dst.row(dy) + cols.first;
  const int at = rows.off[r];
  if constexpr (K == Kind::Copy) {
    // Enlarging repeats source rows; a copy then only needs the row above.
    if (r > 0 && at == rows.off[r - 1]) {
      std::memcpy(job.d, dst.row(dy - 1) + cols.first,
                  static_cast<std::size_t>(cols.len) * sizeof(Pixel));
      return false;
    }
  }
  job.s = {image.pic->row(image.y + at), image.x, image.pic->width() - 8};
  if constexpr (K == Kind::Masked) {
    job.m = {mask.pic->row(mask.y + at), mask.x, mask.pic->width() - 8};
  }
  return true;
}

#if PLAT_VECTOR_GATHER

// When a transfer uses the vector gather: groups of eight read freely while
// i + 8 <= reach; with `toEnd`, the rest of the row follows with windows
// pulled back inside the source rows (which needs rows of eight or more).
struct VectorPlan {
  bool on = false;
  bool toEnd = false;
  int reach = 0;
};

bool haveAvx2() {
  // The first transfer may come before main (a picture built statically),
  // when the CPU has not been looked at yet.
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

template <bool kOneWindow>
__attribute__((target("avx2"))) inline __m256i pickNearEnd(const SourceRow& from, int a, int b,
                                                           __m256i lanes) {
  return pickEightNearEnd<kOneWindow>(from.row, from.x + a, from.x + b, from.last, lanes);
}

template <Kind K>
__attribute__((target("avx2"))) inline __m256i combineEight(__m256i v,
                                                            [[maybe_unused]] __m256i mask,
                                                            [[maybe_unused]] __m256i was) {
  if constexpr (K == Kind::Copy) {
    return v;
  } else if constexpr (K == Kind::Erase) {
    return _mm256_andnot_si256(was, v);
  } else if constexpr (K == Kind::Invert) {
    return _mm256_xor_si256(v, was);
  } else {
    return _mm256_xor_si256(v, _mm256_andnot_si256(was, mask));
  }
}

template <Kind K>
__attribute__((target("avx2"))) inline void putEight(Pixel* d, __m256i v, __m256i mask) {
  __m256i* out = reinterpret_cast<__m256i*>(d);
  const __m256i was = K == Kind::Copy ? v : _mm256_loadu_si256(out);
  _mm256_storeu_si256(out, combineEight<K>(v, mask, was));
}

// Only the lanes `keep` selects; the destination under the others is
// neither read nor written.
template <Kind K>
__attribute__((target("avx2"))) inline void putSome(Pixel* d, __m256i v, __m256i mask,
                                                    __m256i keep) {
  int* out = reinterpret_cast<int*>(d);
  const __m256i was = K == Kind::Copy ? v : _mm256_maskload_epi32(out, keep);
  _mm256_maskstore_epi32(out, keep, combineEight<K>(v, mask, was));
}

// Returns how many pixels of the row it wrote, for the scalar loop to finish
// the rest.
template <Kind K, bool kOneWindow>
__attribute__((target("avx2"))) int gatherEights(Pixel* d, SourceRow s,
                                                 [[maybe_unused]] SourceRow m, const int* off,
                                                 const std::uint8_t* lanes, int n,
                                                 const VectorPlan& plan) {
  const int reach = plan.reach;  // kept in a register: the stores could alias `plan`
  int i = 0;
  for (; i + 8 <= reach; i += 8) {
    const __m256i at = lanesAt(lanes, i);
    const int a = off[i], b = off[i + 4];
    putEight<K>(d + i, pickEight<kOneWindow>(s.row, s.x + a, s.x + b, at),
                K == Kind::Masked ? pickEight<kOneWindow>(m.row, m.x + a, m.x + b, at) : at);
  }
  if (!plan.toEnd) return i;
  for (; i + 8 <= n; i += 8) {
    const __m256i at = lanesAt(lanes, i);
    const int a = off[i], b = off[i + 4];
    putEight<K>(d + i, pickNearEnd<kOneWindow>(s, a, b, at),
                K == Kind::Masked ? pickNearEnd<kOneWindow>(m, a, b, at) : at);
  }
  if (i < n) {
    // Fewer than eight left: lanes past the row's end pick whatever they
    // pick and are not stored.
    const __m256i keep =
        _mm256_cmpgt_epi32(_mm256_set1_epi32(n - i), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
    const __m256i at = lanesAt(lanes, i);
    const int a = off[i], b = off[std::min(i + 4, n - 1)];
    putSome<K>(d + i, pickNearEnd<kOneWindow>(s, a, b, at),
               K == Kind::Masked ? pickNearEnd<kOneWindow>(m, a, b, at) : at, keep);
    i = n;
  }
  return i;
}

// The rows of a scaled transfer with the vector gather, in one function so
// the groups are inlined into the row loop.
template <Kind K, bool kOneWindow>
__attribute__((target("avx2"))) void vectorRows(Surface& dst, const AxisMap& cols,
                                                const AxisMap& rows, const Layer& image,
                                                const Layer& mask, const VectorPlan& plan) {
  const int n = cols.len;
  for (int r = 0; r < rows.len; ++r) {
    RowJob job;
    if (!startRow<K>(dst, cols, rows, image, mask, r, job)) continue;
    const int done =
        gatherEights<K, kOneWindow>(job.d, job.s, job.m, cols.off, cols.lanes, n, plan);
    if (done < n) gatherRow<K>(job.d, job.s.row, job.s.x, job.m.row, job.m.x, cols.off, done, n);
  }
}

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

VectorPlan planVector(Kind kind, const AxisMap& cols, const Layer& image, const Layer& mask) {
  VectorPlan plan;
  if (cols.identity || !cols.lanes || !haveAvx2()) return plan;
  plan.on = true;
  plan.reach = vectorReach(cols, image);
  plan.toEnd = image.pic->width() >= 8;
  if (kind == Kind::Masked) {
    plan.reach = std::min(plan.reach, vectorReach(cols, mask));
    plan.toEnd = plan.toEnd && mask.pic->width() >= 8;
  }
  return plan;
}

#endif

template <Kind K>
void transferRows(Surface& dst, const AxisMap& cols, const AxisMap& rows, const Layer& image,
                  const Layer& mask) {
#if PLAT_VECTOR_GATHER
  const VectorPlan plan = planVector(K, cols, image, mask);
  if (plan.on) {
    if (cols.oneWindow) {
      vectorRows<K, true>(dst, cols, rows, image, mask, plan);
    } else {
      vectorRows<K, false>(dst, cols, rows, image, mask, plan);
    }
    return;
  }
#endif
  const int n = cols.len;
  for (int r = 0; r < rows.len; ++r) {
    RowJob job;
    if (!startRow<K>(dst, cols, rows, image, mask, r, job)) continue;
    const SourceRow& s = job.s;
    const SourceRow& m = job.m;
    if (cols.identity) {
      const int from = cols.off[0];
      spanRow<K>(job.d, s.row + s.x + from, m.row ? m.row + m.x + from : nullptr, n);
    } else {
      gatherRow<K>(job.d, s.row, s.x, m.row, m.x, cols.off, 0, n);
    }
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
