#pragma once
// Shared by the benchmark programs: a console reporter that also keeps the
// CPU time per call of every run, so a program can print its figures as
//   <name> <metric>=<value> <baseline>=<value> ratio=<value>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace bench {

// CPU time rather than wall time: other work on the machine then stretches
// neither side of a ratio.
class CollectingReporter : public benchmark::ConsoleReporter {
 public:
  // No colour codes: the figure lines follow the table and are read by
  // scripts, which must not find escape sequences in front of them.
  CollectingReporter() : ConsoleReporter(OO_Tabular) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs) {
      if (r.run_type == Run::RT_Iteration && r.iterations > 0) {
        nsPerCall[r.benchmark_name()] =
            r.cpu_accumulated_time * 1e9 / static_cast<double>(r.iterations);
        wallNsPerCall[r.benchmark_name()] =
            r.real_accumulated_time * 1e9 / static_cast<double>(r.iterations);
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }

  // Prints one figure line; false when either run is missing.
  bool print(const std::string& name, const std::string& baseline, const char* metric,
             const char* baseMetric) const {
    const auto a = nsPerCall.find(name), b = nsPerCall.find(baseline);
    if (a == nsPerCall.end() || b == nsPerCall.end() || b->second <= 0) return false;
    std::printf("%s %s=%.1f %s=%.1f ratio=%.2f\n", name.c_str(), metric, a->second, baseMetric,
                b->second, a->second / b->second);
    return true;
  }

  std::map<std::string, double> nsPerCall;
  // Wall time per call, for what waits rather than computes (a disk flush).
  std::map<std::string, double> wallNsPerCall;
};

}  // namespace bench
