// Saving and loading a slot, each against a baseline measured in the same run:
//   save.write   one whole slot (the state formatted, each file written and
//                renamed into place over a backup of the old slot), the
//                flushes to disk left out, against writing the same bytes
//                with plain fwrite; the flushes are measured on their own
//                (wall time of a save with them, less one without) and
//                printed after the ratio as fsync_ns
//   save.load    loading a slot into the state (read, checked, put in),
//                against reading its three files
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "bench_report.h"
#include "platform/headless_backend.h"
#include "platform/text_file.h"
#include "save/save_game.h"
#include "save/slot_files.h"
#include "support/game_harness.h"
#include "support/slot_fixture.h"

namespace {

using namespace morak;

// The real file system without its flushes to disk.
class NoFlushOps : public FileOps {
 protected:
  int intercept(Op op, const std::string&) override {
    return op == Op::Sync || op == Op::SyncFolder ? kSkip : 0;
  }
};

struct World {
  test::TempDir dir;
  plat::HeadlessBackend backend;
  std::unique_ptr<Engine> engine;
  NoFlushOps noFlush;

  World() {
    test::isolateUserData(dir.path());
    engine = std::make_unique<Engine>(backend, mainEdition(), MORAK_GAME_DIR, dir.path());
    applySlot(test::distinctSlot(mainEdition()), engine->state, mainEdition());
    engine->state.Party[0].name = "デリンジャー";
    SaveGame(*engine, 1);
    SaveGame(*engine, 2);
  }
  SlotPaths paths(int n) { return slotPathsIn(dir.path() + "/dat2", n, mainEdition()); }
};

World& world() {
  static World w;
  return w;
}

// Saves slot 1 over and over, the game changing between saves as it does
// in play (money, a door), so every save writes all three files anew.
void saves(benchmark::State& state, FileOps& ops) {
  World& w = world();
  w.engine->part<SaveStorage>().ops = &ops;
  GameState& s = w.engine->state;
  int n = 0;
  for (auto _ : state) {
    ++n;
    s.Money = 1000 + n % 2;
    s.MapCells[612].wallN = n % 2;
    s.CellEvents[612].script = n % 2;
    if (!SaveGame(*w.engine, 1).ok) state.SkipWithError("the save failed");
  }
}

void saveWithout(benchmark::State& state) { saves(state, world().noFlush); }

void saveWithFlushes(benchmark::State& state) { saves(state, systemFileOps()); }

void plainFwrite(benchmark::State& state) {
  World& w = world();
  const SlotPaths from = w.paths(1), to = w.paths(3);
  const SlotBytes bytes{plat::readFileBytes(from.gdata), plat::readFileBytes(from.gmap),
                        plat::readFileBytes(from.gilist)};
  for (auto _ : state) {
    for (const auto& [path, data] :
         {std::pair{&to.gdata, &bytes.gdata}, std::pair{&to.gmap, &bytes.gmap},
          std::pair{&to.gilist, &bytes.gilist}}) {
      std::FILE* f = std::fopen(path->c_str(), "wb");
      std::fwrite(data->data(), 1, data->size(), f);
      std::fclose(f);
    }
  }
}

void load(benchmark::State& state) {
  World& w = world();
  for (auto _ : state) {
    if (!LoadGame(*w.engine, 2).ok) state.SkipWithError("the load failed");
  }
}

void readFiles(benchmark::State& state) {
  World& w = world();
  const SlotPaths p = w.paths(2);
  for (auto _ : state) {
    benchmark::DoNotOptimize(plat::readFileBytes(p.gdata));
    benchmark::DoNotOptimize(plat::readFileBytes(p.gmap));
    benchmark::DoNotOptimize(plat::readFileBytes(p.gilist));
  }
}

}  // namespace

int main(int argc, char** argv) {
  // How the benchmark library names a run timed by the clock on the wall.
  const std::string kFlushed = "save.write.flushed/real_time";
  benchmark::RegisterBenchmark("save.write", saveWithout);
  benchmark::RegisterBenchmark("plain_fwrite", plainFwrite);
  benchmark::RegisterBenchmark("save.write.flushed", saveWithFlushes)->UseRealTime();
  benchmark::RegisterBenchmark("save.load", load);
  benchmark::RegisterBenchmark("read_slot", readFiles);
  benchmark::Initialize(&argc, argv);
  bench::CollectingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  const auto& wall = reporter.wallNsPerCall;
  const auto& cpu = reporter.nsPerCall;
  if (!cpu.count("save.write") || !cpu.count("plain_fwrite") || !wall.count(kFlushed)) {
    return 1;
  }
  const double fsyncNs = wall.at(kFlushed) - wall.at("save.write");
  std::printf("save.write ns=%.1f plain_fwrite_ns=%.1f ratio=%.2f fsync_ns=%.1f\n",
              cpu.at("save.write"), cpu.at("plain_fwrite"),
              cpu.at("save.write") / cpu.at("plain_fwrite"), fsyncNs);
  return reporter.print("save.load", "read_slot", "ns", "read_slot_ns") ? 0 : 1;
}
