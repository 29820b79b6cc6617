// One redraw of a typical open view against memcpy of as many bytes as the
// redraw writes, both measured in one run so the ratio does not depend on the
// machine. Prints, after the usual table,
//   field.drawview ns=<per redraw> memcpy_ns=<per copy> ratio=<ns/memcpy_ns>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "field/renderer.h"
#include "platform/surface.h"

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
  std::unique_ptr<morak::MapArray> cells = std::make_unique<morak::MapArray>();
  std::unique_ptr<morak::EventArray> events = std::make_unique<morak::EventArray>();

  Scene() {
    for (int k = 0; k < morak::kMapCellsUsed; ++k) (*cells)[k] = MapCell{1, 1, 1, 1, 0, 0};
    const int p = kHero;
    for (int c : {p, p - 50, p - 100}) openNorth(c);
    openEast(p - 1);
    openEast(p);
    openNorth(p + 1);
    openEast(p - 51);
    openNorth(p - 51);
    openEast(p - 100);
    (*cells)[p - 50].floorCode = 1;
    (*cells)[p - 100].ceilCode = 1;
    (*events)[p - 50] = CellEvent{1, 0, 0, 0, 5, 0, 0};
    (*events)[p - 100] = CellEvent{1, 0, 0, 0, 2, 0, 0};
  }
  void openNorth(int c) {
    (*cells)[c].wallN = 0;
    (*cells)[c - 50].wallS = 0;
  }
  void openEast(int c) {
    (*cells)[c].wallE = 0;
    (*cells)[c + 1].wallW = 0;
  }
  morak::ViewWorld world() const { return {cells.get(), events.get(), 5, 1, false}; }
};

struct Setup {
  Sheets sheets;
  Scene scene;
  Surface work{300, 300, 0};
  morak::ViewRenderer renderer;

  std::int64_t compose() {
    renderer.compose(scene.world(), sheets.view(), Scene::kHero, (*scene.cells)[Scene::kHero], 0, work);
    return renderer.pixelsWritten;
  }
};

void benchDrawView(benchmark::State& state, Setup* s) {
  for (auto _ : state) {
    s->compose();
    benchmark::DoNotOptimize(s->work.data());
    benchmark::ClobberMemory();
  }
}

void benchMemcpy(benchmark::State& state, std::size_t bytes) {
  std::vector<unsigned char> src(bytes, 0x5A), dst(bytes);
  for (auto _ : state) {
    std::memcpy(dst.data(), src.data(), bytes);
    benchmark::DoNotOptimize(dst.data());
    benchmark::ClobberMemory();
  }
}

// Shows the usual table and keeps the CPU time per iteration of each run:
// other work on the machine then stretches neither side of the ratio.
class CollectingReporter : public benchmark::ConsoleReporter {
 public:
  // No colour codes: the figure line follows the table and is read by
  // scripts, which must not find escape sequences in front of it.
  CollectingReporter() : ConsoleReporter(OO_Tabular) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs) {
      if (r.run_type == Run::RT_Iteration && r.iterations > 0) {
        nsPerCall[r.benchmark_name()] = r.cpu_accumulated_time * 1e9 / static_cast<double>(r.iterations);
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }

  std::map<std::string, double> nsPerCall;
};

}  // namespace

int main(int argc, char** argv) {
  Setup setup;
  const std::size_t bytes = static_cast<std::size_t>(setup.compose()) * sizeof(std::uint32_t);

  benchmark::RegisterBenchmark("memcpy.drawview_bytes", benchMemcpy, bytes);
  benchmark::RegisterBenchmark("field.drawview", benchDrawView, &setup);

  benchmark::Initialize(&argc, argv);
  CollectingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();

  const auto& ns = reporter.nsPerCall;
  const auto it = ns.find("field.drawview");
  if (it == ns.end()) return 0;  // filtered out on the command line
  const auto base = ns.find("memcpy.drawview_bytes");
  if (base == ns.end() || base->second <= 0) {
    std::fprintf(stderr, "field.drawview: no memcpy baseline was measured\n");
    return 1;
  }
  std::printf("field.drawview ns=%.1f memcpy_ns=%.1f ratio=%.2f\n", it->second, base->second,
              it->second / base->second);
  return 0;
}
