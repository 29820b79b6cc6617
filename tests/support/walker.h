#pragma once
// Walks the hero like a player would: finds a way through the open walls of
// the map in memory and presses the arrow keys along it, one step at a time,
// so every step runs the real movement step with its events.
#include <deque>
#include <vector>

#include "support/game_harness.h"
#include "window/field_window.h"

namespace morak::test {

// The cells from `from` to `to` through open sides, or empty. With
// `keepOffEvents` the way goes round the cells whose events a step would
// start (other than `to` itself).
inline std::vector<int> findWay(const GameState& s, int from, int to, bool keepOffEvents = false) {
  constexpr int kStep[4] = {-50, 1, 50, -1};
  std::vector<int> prev(kMapCellsUsed, -1);
  std::deque<int> queue{from};
  prev[from] = from;
  while (!queue.empty()) {
    const int k = queue.front();
    queue.pop_front();
    if (k == to) break;
    for (int f = 0; f < 4; ++f) {
      const int n = k + kStep[f];
      if (wallToward(s.MapCells[k], f) != 0 || n < 0 || n >= kMapCellsUsed || prev[n] != -1)
        continue;
      if (keepOffEvents && n != to && s.CellEvents[n].trigger == 0 && s.CellEvents[n].script != 0)
        continue;
      prev[n] = k;
      queue.push_back(n);
    }
  }
  if (prev[to] == -1) return {};
  std::vector<int> way{to};
  while (way.back() != from) way.push_back(prev[way.back()]);
  return {way.rbegin(), way.rend()};
}

// Turns to `facing` with the arrow keys.
inline void face(GameHarness& h, int facing) {
  const int turn = (facing - h.game->state.HeroFacing + 4) % 4;
  if (turn == 1) h.key("Form1", plat::key::Right);
  if (turn == 2) h.key("Form1", plat::key::Down);
  if (turn == 3) h.key("Form1", plat::key::Left);
}

// Walks to `to`; false when there is no way or a step on the way did not go
// as planned (an event moved the hero, a battle or a message is still up).
// The cell's own event may move the hero on arrival (stairs, warps).
inline bool walkTo(GameHarness& h, int to) {
  const GameState& s = h.game->state;
  const std::vector<int> way = findWay(s, s.HeroPos, to);
  if (way.empty()) return false;
  for (std::size_t i = 1; i < way.size(); ++i) {
    const int d = way[i] - way[i - 1];
    face(h, d == -50 ? 0 : d == 1 ? 1 : d == 50 ? 2 : 3);
    if (!h.game->field().frmMenu(MenuFrame::Movement).shownOnScreen()) return false;
    const int before = s.HeroPos;
    h.key("Form1", plat::key::Up);
    if (s.HeroPos != way[i]) return i + 1 == way.size() && s.HeroPos != before;
  }
  return true;
}

// Walks to `cell`, faces `facing` and walks into the wall there.
inline bool bump(GameHarness& h, int cell, int facing) {
  if (!walkTo(h, cell)) return false;
  face(h, facing);
  h.key("Form1", plat::key::Up);
  return true;
}

}  // namespace morak::test
