#include "axis_map.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace plat::detail {

namespace {

// Spans up to this long get one table for every placement; longer ones (only
// absurd callers make them) get a table of their visible part alone.
constexpr std::int64_t kWholeTableLimit = 4096;

// Source offsets of the destination pixels k0 .. k0 + count - 1 of a span
// of dn pixels drawn from sn.
struct Table {
  std::int64_t sn = 0, dn = 0, k0 = 0, count = 0;
  std::uint64_t lastUse = 0;
  std::vector<int> off;
  std::vector<std::uint8_t> lanes;  // empty when the vector gather cannot use it
  bool oneWindow = false;

  bool is(std::int64_t n, std::int64_t d, std::int64_t k, std::int64_t c) const {
    return sn == n && dn == d && k0 == k && count == c;
  }

  void build(std::int64_t n, std::int64_t d, std::int64_t k, std::int64_t c) {
    sn = n;
    dn = d;
    k0 = k;
    count = c;
    off.resize(static_cast<std::size_t>(count));
    for (std::int64_t i = 0; i < count; ++i) off[i] = static_cast<int>((k0 + i) * sn / dn);
    oneWindow = true;
    if (fillLanes()) return;
    oneWindow = false;
    if (!fillLanes()) lanes.clear();
  }

  // Lanes for every position; past the end of the table its last pixel
  // stands in. False when some pixel lies outside its window.
  bool fillLanes() {
    lanes.resize(static_cast<std::size_t>(count) * 8);
    const int split = oneWindow ? 8 : 4;
    auto at = [&](std::int64_t k) { return off[std::min(k, count - 1)]; };
    for (std::int64_t i = 0; i < count; ++i) {
      for (int j = 0; j < 8; ++j) {
        const int spread = at(i + j) - at(i + j / split * split);
        if (spread > 7) return false;
        lanes[i * 8 + j] = static_cast<std::uint8_t>(spread);
      }
    }
    return true;
  }
};

// Least recently used goes first, so the maps of the transfer in hand (at
// most four) never push each other out.
class TableCache {
 public:
  const Table& get(std::int64_t sn, std::int64_t dn, std::int64_t k0, std::int64_t count) {
    ++clock_;
    Table* pick = nullptr;
    for (std::size_t i = 0; i < used_; ++i) {
      Table& t = tables_[i];
      if (t.is(sn, dn, k0, count)) {
        t.lastUse = clock_;
        return t;
      }
      if (!pick || t.lastUse < pick->lastUse) pick = &t;
    }
    if (used_ < tables_.size()) pick = &tables_[used_++];
    pick->build(sn, dn, k0, count);
    pick->lastUse = clock_;
    return *pick;
  }

 private:
  std::array<Table, kKeptAxisMaps> tables_;
  std::size_t used_ = 0;
  std::uint64_t clock_ = 0;
};

}  // namespace

AxisMap mapAxis(int d, int s, int dn, int sn, int dstLimit, int srcLimit) {
  if (dn <= 0 || sn <= 0) return {};
  const std::int64_t lo = std::max<std::int64_t>(0, -static_cast<std::int64_t>(d));
  const std::int64_t hi = std::min<std::int64_t>(dn, static_cast<std::int64_t>(dstLimit) - d);
  if (lo >= hi) return {};
  const bool whole = dn <= kWholeTableLimit;
  const std::int64_t k0 = whole ? 0 : lo;
  thread_local TableCache cache;
  const Table& t = cache.get(sn, dn, k0, whole ? dn : hi - lo);

  const int* table = t.off.data();
  const std::int64_t s64 = s;
  const int* begin = std::partition_point(table + (lo - k0), table + (hi - k0),
                                          [&](int v) { return v + s64 < 0; });
  const int* end =
      std::partition_point(begin, table + (hi - k0), [&](int v) { return v + s64 < srcLimit; });
  if (begin == end) return {};
  const std::ptrdiff_t at = begin - table;
  AxisMap m;
  m.first = static_cast<int>(d + k0 + at);
  m.len = static_cast<int>(end - begin);
  m.shift = s;
  m.off = begin;
  m.lanes = t.lanes.empty() ? nullptr : t.lanes.data() + at * 8;
  m.oneWindow = t.oneWindow;
  m.identity = sn == dn;
  return m;
}

}  // namespace plat::detail
