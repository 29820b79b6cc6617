// Raster operations against memcpy of the same bytes, measured in one run so
// the ratio does not depend on the machine. Prints, after the usual table,
//   raster.<figure>.<W>x<H> ns=<per call> memcpy_ns=<per call> ratio=<ns/memcpy_ns>
#include <benchmark/benchmark.h>

#include "bench_report.h"

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "platform/surface.h"

namespace {

using plat::Rop;
using plat::Surface;

struct Size {
  int w, h;
  std::string name() const { return std::to_string(w) + "x" + std::to_string(h); }
};

// The field view and the battle window.
const Size kSizes[] = {{300, 300}, {610, 412}};

Surface patterned(int w, int h) {
  Surface s(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      s.setPixel(x, y, static_cast<std::uint32_t>(x * 2654435761u + y * 40503u));
  return s;
}

void benchMemcpy(benchmark::State& state, Size size) {
  const std::size_t bytes = static_cast<std::size_t>(size.w) * size.h * sizeof(std::uint32_t);
  std::vector<unsigned char> src(bytes, 0x5A), dst(bytes);
  for (auto _ : state) {
    std::memcpy(dst.data(), src.data(), bytes);
    benchmark::DoNotOptimize(dst.data());
    benchmark::ClobberMemory();
  }
}

void benchBlit(benchmark::State& state, Size size, Rop rop) {
  const Surface src = patterned(size.w, size.h);
  Surface dst = patterned(size.w, size.h);
  for (auto _ : state) {
    plat::blit(dst, 0, 0, size.w, size.h, src, 0, 0, rop);
    benchmark::DoNotOptimize(dst.data());
    benchmark::ClobberMemory();
  }
}

// The source is about two thirds of the destination on each axis, as when a
// near element is drawn from a smaller sheet.
void benchStretch(benchmark::State& state, Size size) {
  const int sw = size.w * 2 / 3, sh = size.h * 2 / 3;
  const Surface src = patterned(sw, sh);
  Surface dst = patterned(size.w, size.h);
  for (auto _ : state) {
    plat::stretchBlit(dst, 0, 0, size.w, size.h, src, 0, 0, sw, sh, Rop::SrcCopy);
    benchmark::DoNotOptimize(dst.data());
    benchmark::ClobberMemory();
  }
}

// A source half as large again, as when a far element is drawn from a
// sheet made for a near one.
void benchShrink(benchmark::State& state, Size size) {
  const int sw = size.w * 3 / 2, sh = size.h * 3 / 2;
  const Surface src = patterned(sw, sh);
  Surface dst = patterned(size.w, size.h);
  for (auto _ : state) {
    plat::stretchBlit(dst, 0, 0, size.w, size.h, src, 0, 0, sw, sh, Rop::SrcCopy);
    benchmark::DoNotOptimize(dst.data());
    benchmark::ClobberMemory();
  }
}

// An image over its mask, both from one sheet two thirds the size on each
// axis, the mask below the image.
void benchMasked(benchmark::State& state, Size size) {
  const int sw = size.w * 2 / 3, sh = size.h * 2 / 3;
  const Surface sheet = patterned(sw, sh * 2);
  Surface dst = patterned(size.w, size.h);
  for (auto _ : state) {
    plat::maskedStretchBlit(dst, 0, 0, size.w, size.h, sheet, 0, 0, sheet, 0, sh, sw, sh);
    benchmark::DoNotOptimize(dst.data());
    benchmark::ClobberMemory();
  }
}

}  // namespace

int main(int argc, char** argv) {
  struct Figure {
    const char* name;
    Rop rop;
    void (*stretched)(benchmark::State&, Size);  // null for a plain transfer of `rop`
  };
  const Figure figures[] = {
      {"srccopy", Rop::SrcCopy, nullptr},     {"srcerase", Rop::SrcErase, nullptr},
      {"srcinvert", Rop::SrcInvert, nullptr}, {"stretch", Rop::SrcCopy, benchStretch},
      {"shrink", Rop::SrcCopy, benchShrink},  {"masked", Rop::SrcCopy, benchMasked}};

  for (const Size& size : kSizes) {
    benchmark::RegisterBenchmark(("memcpy." + size.name()).c_str(), benchMemcpy, size);
    for (const Figure& f : figures) {
      const std::string name = std::string("raster.") + f.name + "." + size.name();
      if (f.stretched) {
        benchmark::RegisterBenchmark(name.c_str(), f.stretched, size);
      } else {
        benchmark::RegisterBenchmark(name.c_str(), benchBlit, size, f.rop);
      }
    }
  }

  benchmark::Initialize(&argc, argv);
  bench::CollectingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();

  const auto& ns = reporter.nsPerCall;
  int status = 0;
  for (const Size& size : kSizes) {
    const auto base = ns.find("memcpy." + size.name());
    for (const Figure& f : figures) {
      const std::string name = std::string("raster.") + f.name + "." + size.name();
      const auto it = ns.find(name);
      if (it == ns.end()) continue;  // filtered out on the command line
      if (base == ns.end() || base->second <= 0) {
        std::fprintf(stderr, "%s: no memcpy baseline was measured\n", name.c_str());
        status = 1;
        continue;
      }
      std::printf("%s ns=%.1f memcpy_ns=%.1f ratio=%.2f\n", name.c_str(), it->second, base->second,
                  it->second / base->second);
    }
  }
  return status;
}
