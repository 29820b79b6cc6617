// One redraw of a typical open view against memcpy of as many bytes as the
// redraw writes, both measured in one run so the ratio does not depend on the
// machine. Prints, after the usual table,
//   field.drawview ns=<per redraw> memcpy_ns=<per copy> ratio=<ns/memcpy_ns>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <vector>

#include "bench_report.h"
#include "field/renderer.h"
#include "platform/surface.h"
#include "support/fixture_map.h"

namespace {

using morak::CellEvent;
using morak::MapCell;
using plat::Surface;

// Sheets laid out like the game's own; the colours do not change the cost.
struct Sheets {
  Surface src1{400, 600, 0x808080}, src2{300, 100, 0x40A040}, src3{300, 300, 0x606060},
      src4{300, 300, 0x102040};
  std::map<int, Surface> src5;

  Sheets() {
    src1.fillRect({0, 300, 400, 300}, 0);
    src3.fillRect({50, 50, 200, 200}, 0x905030);
    for (int key : {1, 4}) {
      Surface s(300, 600, 0xFFFFFF);
      s.fillRect({80, 60, 140, 240}, 0x2060C0);
      s.fillRect({80, 360, 140, 240}, 0);
      src5[key] = std::move(s);
    }
  }
  morak::ViewSheets view() const { return {&src1, &src2, &src3, &src4, &src5}; }
};

// A corridor three deep with openings on both sides at several depths, a
// face piece, wall variants and two objects, seen facing north.
struct Scene {
  static constexpr int kHero = 1025;
  std::unique_ptr<morak::test::FixtureMap> map = std::make_unique<morak::test::FixtureMap>();

  Scene() {
    const int p = kHero;
    morak::test::FixtureMap& m = *map;
    m.corridor(p, -50, 4);
    m.open(p, p - 1);  // the side cell's front is a wall: a face piece
    m.open(p, p + 1);  // open beyond: column 3 one cell ahead
    m.open(p + 1, p - 49);
    m.open(p - 50, p - 51);  // open beyond: column 1 two cells ahead
    m.open(p - 51, p - 101);
    m.open(p - 100, p - 99);
    m.cells[p - 50].floorCode = 1;
    m.cells[p - 100].ceilCode = 1;
    m.events[p - 50] = CellEvent{1, 0, 0, 0, 5, 0, 0};
    m.events[p - 100] = CellEvent{1, 0, 0, 0, 2, 0, 0};
  }
  morak::ViewWorld world() const { return {&map->cells, &map->events, 5, 1, false}; }
};

struct Setup {
  Sheets sheets;
  Scene scene;
  Surface work{300, 300, 0};
  morak::ViewRenderer renderer;

  std::int64_t compose() {
    const MapCell& here = scene.map->cells[Scene::kHero];
    renderer.compose(scene.world(), sheets.view(), Scene::kHero, here, 0, work);
    return renderer.pixelsWritten;
  }
};

void benchDrawView(benchmark::State& state, Setup* s) {
  std::int64_t pixels = 0;
  for (auto _ : state) {
    pixels = s->compose();
    benchmark::DoNotOptimize(s->work.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * pixels * 4);
}

void benchMemcpy(benchmark::State& state, std::size_t bytes) {
  std::vector<unsigned char> src(bytes, 0x5A), dst(bytes);
  for (auto _ : state) {
    std::memcpy(dst.data(), src.data(), bytes);
    benchmark::DoNotOptimize(dst.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes));
}

}  // namespace

int main(int argc, char** argv) {
  Setup setup;
  const std::size_t bytes = static_cast<std::size_t>(setup.compose()) * sizeof(std::uint32_t);

  benchmark::RegisterBenchmark("memcpy.drawview_bytes", benchMemcpy, bytes);
  benchmark::RegisterBenchmark("field.drawview", benchDrawView, &setup);

  benchmark::Initialize(&argc, argv);
  bench::CollectingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();

  if (!reporter.nsPerCall.count("field.drawview")) return 0;  // filtered out on the command line
  if (!reporter.print("field.drawview", "memcpy.drawview_bytes", "ns", "memcpy_ns")) {
    std::fprintf(stderr, "field.drawview: no memcpy baseline was measured\n");
    return 1;
  }
  return 0;
}
