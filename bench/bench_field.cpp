// The field and the script interpreter on the headless backend, each against
// a baseline measured in the same run:
//   field.loadmap        LoadMap of a whole map, pictures already loaded,
//                        against reading the map's two files
//   field.step           one step or turn end to end, no event, against
//                        copying the field window's frame once
//   events.plain_1000    a script of 1,000 plain lines (flags and items),
//                        against reading the script file
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "bench_report.h"
#include "events/run_event.h"
#include "field/map_loader.h"
#include "field/movement.h"
#include "platform/headless_backend.h"
#include "platform/text_file.h"
#include "shell/game.h"
#include "shell/new_game.h"
#include "support/fixture_map.h"
#include "support/game_harness.h"
#include "window/field_window.h"

namespace {

using namespace morak;

struct World {
  test::TempDir dir;
  plat::HeadlessBackend backend;
  std::unique_ptr<Game> game;

  World() {
    test::copyGameTree(dir.path());
    game = std::make_unique<Game>(backend, mainEdition(), dir.path());
    game->field().show();
    NewGameState(game->state, mainEdition());
    // A ring of corridors with side rooms: a view with openings everywhere.
    test::FixtureMap map;
    map.corridor(101, 1, 30);
    map.corridor(101, 50, 20);
    map.corridor(130, 50, 20);
    for (int c = 102; c < 130; c += 3) map.open(c, c + 50);
    map.write(dir.path() + "/dat2", 1);
    game->state.MapLoaded = false;
    LoadMap(*game, 1, kEnterFromBase);
    game->state.MapLoaded = true;
    game->state.HeroPos = 101;
    game->state.HeroFacing = 1;
    game->state.Area = 0;  // no encounters
  }
};

World& world() {
  static World w;
  return w;
}

void loadMap(benchmark::State& state) {
  World& w = world();
  for (auto _ : state) {
    w.game->state.MapLoaded = false;
    LoadMap(*w.game, 1, kEventWarp);
  }
  w.game->state.MapLoaded = true;
}

void readMapFiles(benchmark::State& state) {
  World& w = world();
  const std::string a = w.dir.path() + "/dat2/map01.dat", b = w.dir.path() + "/dat2/ilist01.dat";
  for (auto _ : state) {
    benchmark::DoNotOptimize(plat::readFileBytes(a));
    benchmark::DoNotOptimize(plat::readFileBytes(b));
  }
}

void step(benchmark::State& state) {
  World& w = world();
  GameState& s = w.game->state;
  s.HeroPos = 101;
  s.HeroFacing = 1;
  int n = 0;
  for (auto _ : state) {
    // Along the top corridor and back: forward, and turn round at the ends.
    const bool atEnd =
        (s.HeroFacing == 1 && s.HeroPos == 129) || (s.HeroFacing == 3 && s.HeroPos == 101);
    Step(*w.game, atEnd ? 2 : 0);
    if (++n % 4096 == 0) w.backend.clearRecords();
  }
}

void copyFrame(benchmark::State& state) {
  std::vector<std::uint32_t> a(FieldWindow::kWidth * FieldWindow::kHeight), b(a.size());
  for (auto _ : state) {
    std::memcpy(b.data(), a.data(), a.size() * sizeof(std::uint32_t));
    benchmark::DoNotOptimize(b.data());
    benchmark::ClobberMemory();
  }
}

std::vector<std::string> plainScript() {
  std::vector<std::string> lines;
  for (int i = 0; i < 1000; ++i) {
    char l[16];
    if (i % 2) {
      std::snprintf(l, sizeof l, "6%03d%d", i % 1000, i % 10);
    } else {
      // Each item is added and taken again, so the counts stay put however
      // often the script runs.
      std::snprintf(l, sizeof l, "7%02d1%d", 1 + (i / 4) % 12, (i / 2) % 2);
    }
    lines.push_back(l);
  }
  return lines;
}

void writePlainScript() {
  std::string text;
  for (const auto& l : plainScript()) text += l + "\r\n";
  plat::writeCp932FileAtomic(world().dir.path() + "/dat2/ibent999.dat", text);
}

void plainLines(benchmark::State& state) {
  World& w = world();
  writePlainScript();
  for (auto _ : state) RunEvent(*w.game, 999, 0);
}

void readScript(benchmark::State& state) {
  World& w = world();
  writePlainScript();
  for (auto _ : state) {
    benchmark::DoNotOptimize(plat::readTextLines(w.dir.path() + "/dat2/ibent999.dat"));
  }
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::RegisterBenchmark("field.loadmap", loadMap);
  benchmark::RegisterBenchmark("read_files", readMapFiles);
  benchmark::RegisterBenchmark("field.step", step);
  benchmark::RegisterBenchmark("memcpy_frame", copyFrame);
  benchmark::RegisterBenchmark("events.plain_1000", plainLines);
  benchmark::RegisterBenchmark("read_script", readScript);
  benchmark::Initialize(&argc, argv);
  bench::CollectingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  const bool ok = reporter.print("field.loadmap", "read_files", "ns", "read_files_ns") &
                  reporter.print("field.step", "memcpy_frame", "ns", "memcpy_frame_ns") &
                  reporter.print("events.plain_1000", "read_script", "ns", "read_script_ns");
  return ok ? 0 : 1;
}
