// The battle on the headless backend, each figure against a baseline or a
// budget measured in the same run:
//   battle.repaint  the whole scene (background, 3 members, 9 enemies, an
//                   effect) composed and handed to the play field, against
//                   memcpy of the 610 x 412 x 4 bytes it writes
//   battle.window_paint  the window's paint of the changed field (the platform's
//                   part: the window frame composed and presented)
//   battle.start    StartBattle of a nine-enemy formation, pictures cached,
//                   against its 5 ms budget
//   battle.whole    a whole fight on the virtual clock (CPU time), against
//                   its 50 ms budget
//   battle.idle     CPU per second of virtual time while a member waits for
//                   a command, against 2 % of a core (20 ms a second)
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "battle/battle.h"
#include "bench_report.h"
#include "platform/headless_backend.h"
#include "shell/game.h"
#include "shell/new_game.h"
#include "support/battle_pictures.h"
#include "support/game_harness.h"
#include "window/field_window.h"

namespace {

using namespace morak;

constexpr const char* kNine = "010203040506070809";

struct World {
  plat::HeadlessBackend backend;
  std::unique_ptr<Game> game;
  std::unique_ptr<Battle> battle;

  World() {
    game = std::make_unique<Game>(backend, mainEdition(), test::builtFolder(mainEdition()));
    game->field().show();
    NewGameState(game->state, mainEdition());
    GameState& s = game->state;
    s.Area = 1;
    for (int k = 0; k < 3; ++k) {
      s.Party[k].joined = 1;
      s.Party[k].name = "m" + std::to_string(k + 1);
    }
    for (int id = 1; id <= 9; ++id) {
      EnemyRecord& e = game->tables.EnemyTable[id];
      e = EnemyRecord{};
      e.name = "e" + std::to_string(id);
      e.hp = 40;
      e.cellWidth = 120;
      e.cellHeight = 100;
      e.frames = 8;
      e.powerA = 30;
      e.speedA = 20;
      e.effectA = 1 + id % 17;
      e.exp = 5;
    }
    test::serveBattlePictures(*game, backend);
    battle = std::make_unique<Battle>(*game);
    game->setBattleStarter(battle.get());
    // A simple player: whoever waits strikes the front-most enemy.
    backend.onIdle = [this](plat::HeadlessBackend& b, std::optional<std::uint64_t>) {
      if (!player) return false;
      Battle& f = *battle;
      const int n = f.ActiveMember;
      if (!f.fighting() || n == 0 || f.MemberState[static_cast<std::size_t>(n - 1)] != 1 ||
          lastClick == b.nowMs()) {
        return false;
      }
      static const int ax[] = {0, 208, 280, 352, 104, 176, 248, 0, 72, 144};
      static const int ay[] = {0, 172, 276, 380, 188, 292, 396, 204, 308, 412};
      for (int slot = 1; slot <= 9; ++slot) {
        if (!f.occupied(slot)) continue;
        plat::InputEvent ev;
        ev.window = f.window().window().id();
        ev.x = ax[slot] + 60;
        ev.y = ay[slot] - 50;
        ev.button = 1;
        ev.type = plat::EventType::MouseDown;
        b.push(ev);
        ev.type = plat::EventType::MouseUp;
        b.push(ev);
        lastClick = b.nowMs();
        return true;
      }
      return false;
    };
  }

  void heal() {
    for (int k = 0; k < 3; ++k) {
      PartyMember& m = game->state.Party[k];
      m.joined = 1;
      m.hp = m.hpMax = 999;
    }
  }
  void runUntil(const std::function<bool()>& done) {
    while (!done()) {
      game->ui.waitForEvents();
      game->ui.pump();
    }
  }

  bool player = false;
  std::uint64_t lastClick = 0;
};

World& world() {
  static World w;
  return w;
}

// One effect frame over a struck enemy: the whole scene recomposed (the
// background, every member and enemy, the struck one in its hit frame), the
// effect drawn over it and the result handed to the play field.
void repaint(benchmark::State& state) {
  World& w = world();
  w.heal();
  w.battle->StartBattle(kNine);
  Battle& b = *w.battle;
  int i = 0;
  for (auto _ : state) {
    const int actor = 4 + i % 9;
    b.DrawEffect(1, 0, actor);
    ++i;
  }
}

// The window's own paint of a changed play field: the platform composes the
// window frame and presents it.
void present(benchmark::State& state) {
  World& w = world();
  plat::Window& win = w.battle->window().window();
  for (auto _ : state) {
    w.battle->window().picture1().refresh();
    win.paint();
  }
}

void memcpyField(benchmark::State& state) {
  std::vector<std::uint32_t> a(610 * 412), b(a.size());
  for (auto _ : state) {
    std::memcpy(b.data(), a.data(), a.size() * sizeof(std::uint32_t));
    benchmark::DoNotOptimize(b.data());
    benchmark::ClobberMemory();
  }
}

void start(benchmark::State& state) {
  World& w = world();
  w.heal();
  w.battle->StartBattle(kNine);  // the pictures are read once
  for (auto _ : state) w.battle->StartBattle(kNine);
}

void whole(benchmark::State& state) {
  World& w = world();
  w.player = true;
  for (auto _ : state) {
    w.heal();
    w.game->random.seed(11);
    w.battle->StartBattle(kNine);
    w.runUntil([&] { return !w.game->state.BattleWait; });
    w.backend.clearRecords();
  }
  w.player = false;
}

// Sixty seconds of a member waiting, with the enemies far from their turns.
void idle(benchmark::State& state) {
  World& w = world();
  for (int id = 1; id <= 9; ++id) w.game->tables.EnemyTable[id].speedA = 1;
  for (auto _ : state) {
    w.heal();
    w.battle->StartBattle(kNine);
    const std::uint64_t until = w.backend.nowMs() + 60000;
    w.runUntil([&] { return w.backend.nowMs() >= until; });
  }
  for (int id = 1; id <= 9; ++id) w.game->tables.EnemyTable[id].speedA = 20;
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RegisterBenchmark("battle.repaint", repaint);
  benchmark::RegisterBenchmark("memcpy_610x412", memcpyField);
  benchmark::RegisterBenchmark("battle.window_paint", present);
  benchmark::RegisterBenchmark("battle.start", start);
  benchmark::RegisterBenchmark("battle.whole", whole)->Iterations(20);
  benchmark::RegisterBenchmark("battle.idle_60s", idle)->Iterations(5);
  bench::CollectingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.print("battle.repaint", "memcpy_610x412", "ns", "memcpy_ns");
  reporter.print("battle.window_paint", "memcpy_610x412", "ns", "memcpy_ns");
  auto budget = [&](const char* name, const char* run, double per, double budgetNs) {
    auto it = reporter.nsPerCall.find(run);
    if (it == reporter.nsPerCall.end()) return;
    const double ns = it->second / per;
    std::printf("%s ns=%.1f budget_ns=%.1f ratio=%.2f\n", name, ns, budgetNs, ns / budgetNs);
  };
  budget("battle.start", "battle.start", 1, 5e6);
  budget("battle.whole", "battle.whole/iterations:20", 1, 50e6);
  // CPU per second of waiting against 2 % of a second.
  budget("battle.idle", "battle.idle_60s/iterations:5", 60, 20e6);
  benchmark::Shutdown();
  return 0;
}
