#include "maps_build.h"

#include <algorithm>
#include <regex>
#include <vector>

#include "build_io.h"
#include "maps_plan.h"
#include "text_convert.h"

namespace build {

int convertMapPlans(const morak::Edition& edition, const std::filesystem::path& sourceDir,
                    const std::filesystem::path& dat2Dir) {
  const std::filesystem::path mapsDir = sourceDir / "maps";
  if (!std::filesystem::is_directory(mapsDir)) return 0;
  const std::regex planName(edition.prefix + "map([0-9][0-9])\\.txt");
  std::vector<std::filesystem::path> plans;
  for (const auto& entry : std::filesystem::directory_iterator(mapsDir)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".txt") continue;
    if (!std::regex_match(entry.path().filename().string(), planName)) {
      throw BuildError(entry.path().string() + ": not a map plan name (expected " + edition.prefix + "mapNN.txt)");
    }
    plans.push_back(entry.path());
  }
  std::sort(plans.begin(), plans.end());
  for (const auto& path : plans) {
    const std::string number = path.filename().string().substr(edition.prefix.size() + 3, 2);
    const MapPlan plan = parseMapPlan(readFile(path), path.string());
    writeFile(dat2Dir / (edition.prefix + "map" + number + ".dat"), toCp932(mapFileLines(plan), path.string()));
    writeFile(dat2Dir / (edition.prefix + "ilist" + number + ".dat"), toCp932(itemListLines(plan), path.string()));
  }
  return static_cast<int>(plans.size());
}

}  // namespace build
