#pragma once
// A game with the real battle in place of the recorded one, enemies of the
// test's own making, and fixture pictures of distinct colours served from
// memory, so fights play whatever art the data folders hold.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/battle.h"
#include "support/battle_pictures.h"
#include "support/event_harness.h"

namespace morak::test {

struct BattleHarness : EventHarness {
  explicit BattleHarness(const Edition& edition = mainEdition())
      : EventHarness(edition), battle(*game) {
    game->setBattleStarter(&battle);
    battle.onLogLine = [this](const std::string& line) {
      lines.push_back(line);
      lineTimes.push_back(backend.nowMs());
    };
    game->random.seed(7);
    s().Area = 1;
    for (int id = 1; id <= 100; ++id) game->tables.EnemyTable[id] = EnemyRecord{};
  }

  // A plain enemy: one attack, no spoils.
  EnemyRecord& enemy(int id, const std::string& name, int hp = 50, int powerA = 20, int speedA = 10,
                     int w = 100, int h = 100) {
    EnemyRecord& e = game->tables.EnemyTable[id];
    e = EnemyRecord{};
    e.name = name;
    e.hp = hp;
    e.cellWidth = w;
    e.cellHeight = h;
    e.frames = 8;
    e.powerA = powerA;
    e.speedA = speedA;
    e.effectA = 2;
    e.exp = 10;
    return e;
  }

  void serve(const std::string& name, plat::Surface s) {
    backend.pictures()[game->file("dat1", name)] = std::move(s);
  }
  void servePictures() { serveBattlePictures(*game, backend); }

  // Starts a fight with enemies in slots (1..9) as the movement step does.
  void start(const std::vector<std::pair<int, int>>& slotsAndIds) {
    std::string code(18, '0');
    for (auto [slot, id] : slotsAndIds) {
      const std::string two = zeroPadded(2, id);
      code[static_cast<std::size_t>(2 * slot - 2)] = two[0];
      code[static_cast<std::size_t>(2 * slot - 1)] = two[1];
    }
    servePictures();
    game->battles().StartBattle(code);
  }

  BattleWindow& w() { return battle.window(); }
  bool fieldShown() { return game->field().window().visible(); }
  bool logged(const std::string& part) const {
    for (const std::string& line : lines) {
      if (line.find(part) != std::string::npos) return true;
    }
    return false;
  }

  // The middle of an enemy slot's sprite, in field coordinates.
  std::pair<int, int> slotCentre(int slot) {
    static const int ax[] = {0, 208, 280, 352, 104, 176, 248, 0, 72, 144};
    static const int ay[] = {0, 172, 276, 380, 188, 292, 396, 204, 308, 412};
    const EnemyRecord& e = battle.BattleEnemies[slot];
    return {ax[slot] + e.cellWidth / 2, ay[slot] - e.cellHeight / 2};
  }
  void clickSlot(int slot, int button = 1) {
    auto [x, y] = slotCentre(slot);
    clickField(x, y, button);
  }
  void clickField(int x, int y, int button) {
    plat::InputEvent ev;
    ev.window = w().window().id();
    ev.x = x;
    ev.y = y;
    ev.button = button;
    ev.type = plat::EventType::MouseDown;
    backend.push(ev);
    ev.type = plat::EventType::MouseUp;
    backend.push(ev);
    game->ui.pump();
  }
  // Lets virtual time run until the condition holds (or `limitMs` passes).
  bool runUntil(const std::function<bool()>& done, std::uint64_t limitMs = 600000) {
    const std::uint64_t end = backend.nowMs() + limitMs;
    while (!done()) {
      if (backend.nowMs() > end) return false;
      game->ui.waitForEvents();
      game->ui.pump();
    }
    return true;
  }
  // The front-most occupied slot: every member reaches it with either button.
  int frontMost() {
    for (int slot : {1, 2, 3, 4, 5, 6, 7, 8, 9}) {
      if (battle.occupied(slot)) return slot;
    }
    return 0;
  }
  void pushClick(plat::Window& win, int x, int y, int button) {
    plat::InputEvent ev;
    ev.window = win.id();
    ev.x = x;
    ev.y = y;
    ev.button = button;
    ev.type = plat::EventType::MouseDown;
    backend.push(ev);
    ev.type = plat::EventType::MouseUp;
    backend.push(ev);
  }
  // A player: reads messages on, commands whoever waits against the
  // front-most enemy with `button`, and at the game-over window (after
  // `onGameOver`) chooses LOAD START.
  void autoPlay(int button = 1) {
    backend.onIdle = [this, button](plat::HeadlessBackend& b, std::optional<std::uint64_t>) {
      if (f().lblNext().shownOnScreen()) {
        plat::InputEvent ev;
        ev.type = plat::EventType::KeyDown;
        ev.window = f().window().id();
        ev.key = plat::key::Space;
        b.push(ev);
        return true;
      }
      plat::Window* over = game->ui.findWindow("Form3");
      if (over && over->visible()) {
        ++gameOvers;
        if (onGameOver) onGameOver();
        const plat::Rect r = over->get<plat::Label>("lbl_Menu", 0).windowRect();
        pushClick(*over, r.x + r.w / 2, r.y + r.h / 2, 1);
        return true;
      }
      const int n = battle.ActiveMember;
      if (!battle.fighting() || n == 0 ||
          battle.MemberState[static_cast<std::size_t>(n - 1)] != 1 || !w().window().visible() ||
          lastClickMs == b.nowMs()) {
        return false;
      }
      if (const int slot = frontMost()) {
        auto [x, y] = slotCentre(slot);
        pushClick(w().window(), x, y, button);
        lastClickMs = b.nowMs();
        return true;
      }
      return false;
    };
  }

  Battle battle;
  // Every log line of the fights so far, as they scrolled by, and when.
  std::vector<std::string> lines;
  std::vector<std::uint64_t> lineTimes;
  int gameOvers = 0;
  std::function<void()> onGameOver;
  std::uint64_t lastClickMs = 0;
};

}  // namespace morak::test
