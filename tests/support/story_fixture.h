#pragma once
// The game's own maps and scripts played directly: go out onto a map, stand
// somewhere, step, run a script, and ask what was said.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "field/movement.h"
#include "support/event_harness.h"

namespace morak::test {

class StoryFixture : public ::testing::Test {
 protected:
  explicit StoryFixture(const Edition& edition = mainEdition()) : h(edition) {}

  GameState& s() { return h.s(); }

  // 外に出る from the home base.
  void goOut(int map) {
    s().MapLoaded = false;
    LoadMap(*h.game, map, kEnterFromBase);
    s().MapLoaded = true;
    h.f().frmMenu(MenuFrame::Movement).show();
  }
  void standAt(int pos, int facing) {
    s().HeroPos = pos;
    s().HeroFacing = facing;
  }
  void forward() { Step(*h.game, 0); }
  void run(int script) { RunEvent(*h.game, script, 0); }
  bool said(const std::string& part) const {
    return std::any_of(h.messages.begin(), h.messages.end(),
                       [&](const std::string& m) { return m.find(part) != std::string::npos; });
  }

  EventHarness h;
};

}  // namespace morak::test
