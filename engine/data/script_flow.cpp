#include "data/script_flow.h"

#include <algorithm>
#include <cstring>
#include <set>
#include <tuple>

#include "events/script_format.h"
#include "platform/text_codec.h"

namespace morak {
namespace {

struct BlockCounts {
  std::optional<int> flag;  // nothing: the flag field is broken
  int thenCount = 0, elseCount = 0, skipCount = 0;
  bool countsOk = true;
};

BlockCounts readBlock(const std::string& line) {
  BlockCounts b;
  const auto flag = digitsAt(line, 2, 3), value = digitsAt(line, 5, 1);
  if (flag && value) b.flag = *flag;
  const auto t = digitsAt(line, 6, 2), e = digitsAt(line, 8, 2), s = digitsAt(line, 10, 2);
  b.countsOk = t && e && s;
  b.thenCount = t.value_or(0);
  b.elseCount = e.value_or(0);
  b.skipCount = s.value_or(0);
  return b;
}

bool endsEvent(char c) { return c == 'B' || c == 'I'; }

// Walks every path through one script. States are the top level about to
// read a line, and a top-level block loop about to read its next line with
// its counter; both are finite, so the walk visits each once.
class Walker {
 public:
  Walker(const std::vector<std::string>& lines, bool side)
      : lines_(lines), side_(side), n_(static_cast<int>(lines.size())) {
    flow_.levels.assign(lines.size(), 0);
    flow_.endsEvent.assign(lines.size(), false);
  }

  ScriptFlow run() {
    top(0);
    while (!pending_.empty()) {
      const auto [owner, pos, counter] = pending_.back();
      pending_.pop_back();
      if (owner < 0) {
        atTop(pos);
      } else {
        inBlock(owner, pos, counter);
      }
    }
    flow_.overruns.assign(overruns_.begin(), overruns_.end());
    return std::move(flow_);
  }

 private:
  using State = std::tuple<int, int, int>;  // owner (-1 at the top level), line, block counter

  void top(int pos) { push({-1, std::min(pos, n_), 0}); }
  void push(const State& s) {
    if (seen_.insert(s).second) pending_.push_back(s);
  }
  // Marks a count that wants lines the file does not have.
  void needs(int owner, int lastWanted) {
    if (lastWanted > n_) overruns_.insert(owner);
  }
  char command(int pos) const {
    const std::string& line = lines_[static_cast<std::size_t>(pos)];
    return line.empty() ? 0 : line[0];
  }

  void atTop(int pos) {
    if (pos >= n_) return;
    const std::string& line = lines_[static_cast<std::size_t>(pos)];
    // The side story stops reading at the first empty line.
    if (side_ && line.empty()) {
      flow_.endsEvent[static_cast<std::size_t>(pos)] = true;
      return;
    }
    flow_.levels[static_cast<std::size_t>(pos)] |= kRunsAtTop;
    const char c = command(pos);
    if (!levelExecutes(c, 1, side_)) {
      top(pos + 1);
      return;
    }
    if (endsEvent(c)) {
      flow_.endsEvent[static_cast<std::size_t>(pos)] = true;
      return;
    }
    if (c != '2') {
      top(pos + 1);
      return;
    }
    // A broken field reads as 0 at the top level.
    const BlockCounts b = readBlock(line);
    needs(pos, pos + 1 + b.thenCount + b.skipCount);
    top(pos + 1 + b.thenCount + b.skipCount);
    if (b.flag) push({pos, pos + 1, 1});
  }

  void inBlock(int owner, int pos, int counter) {
    const BlockCounts outer = readBlock(lines_[static_cast<std::size_t>(owner)]);
    if (counter > outer.thenCount) {
      needs(owner, pos + outer.elseCount);
      top(pos + outer.elseCount);
      return;
    }
    if (pos >= n_) {
      overruns_.insert(owner);
      return;
    }
    const char c = command(pos);
    const bool runs = levelExecutes(c, 2, side_);
    flow_.levels[static_cast<std::size_t>(pos)] |= kRunsAtLevel2;
    if (runs && endsEvent(c)) {
      flow_.endsEvent[static_cast<std::size_t>(pos)] = true;
      return;
    }
    if (!runs || c != '2') {
      push({owner, pos + 1, counter + 1});
      return;
    }
    const BlockCounts inner = readBlock(lines_[static_cast<std::size_t>(pos)]);
    // A broken field abandons a block line before it reads any further.
    if (!inner.flag || !inner.countsOk) {
      push({owner, pos + 1, counter + 1});
      return;
    }
    const int left = n_ - pos - 1;
    // Flag matches: the block's lines run at level 3, the else lines are read and dropped.
    const int usedIfMatch = std::min(inner.thenCount + inner.elseCount, left);
    for (int k = 1; k <= std::min(inner.thenCount, left); ++k) {
      flow_.levels[static_cast<std::size_t>(pos + k)] |= kRunsAtLevel3;
    }
    needs(pos, pos + 1 + inner.thenCount + inner.elseCount);
    push({owner, pos + 1 + usedIfMatch, counter + 1 + usedIfMatch});
    // No match: the block's lines and the skip lines are read and dropped.
    const int usedIfNot = std::min(inner.thenCount + inner.skipCount, left);
    needs(pos, pos + 1 + inner.thenCount + inner.skipCount);
    push({owner, pos + 1 + usedIfNot, counter + 1 + usedIfNot});
  }

  const std::vector<std::string>& lines_;
  bool side_;
  int n_;
  ScriptFlow flow_;
  std::set<State> seen_;
  std::vector<State> pending_;
  std::set<int> overruns_;
};

}  // namespace

bool levelExecutes(char command, int level, bool side) {
  return runsAt(command, level, side ? sideEdition() : mainEdition());
}

std::optional<int> digitsAt(const std::string& line, int start, int len) {
  const std::string f =
      plat::utf8Substr(line, static_cast<std::size_t>(start - 1), static_cast<std::size_t>(len));
  if (f.size() != static_cast<std::size_t>(len)) return std::nullopt;
  // Any field longer than a few digits is out of every range; the value
  // stops growing there instead of overflowing (a formation code is 18).
  constexpr int kBeyondAnyRange = 1000000;
  int v = 0;
  for (char ch : f) {
    if (ch < '0' || ch > '9') return std::nullopt;
    v = std::min(v * 10 + (ch - '0'), kBeyondAnyRange);
  }
  return v;
}

ScriptFlow traceScript(const std::vector<std::string>& lines, bool side) {
  return Walker(lines, side).run();
}

}  // namespace morak
