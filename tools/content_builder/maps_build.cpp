/*
 * Finds the map plans of an edition in the maps subfolder of the source folder and parses each one
 * with parseMapPlan. It writes a map file and an item list from that one parsed plan into the
 * output folder. Any .txt file there that does not fit the plan name pattern stops the build.
 * Plans are converted in sorted path order.
 */
#include "maps_build.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "build_io.h"
#include "maps_plan.h"
#include "text_convert.h"

namespace build {
namespace {

// "<prefix>mapNN.txt"
bool isPlanName(const std::string& name, const std::string& prefix) {
  const std::string head = prefix + "map";
  const auto digit = [&](std::size_t i) {
    return std::isdigit(static_cast<unsigned char>(name[i])) != 0;
  };
  // A match is exactly head plus six characters: two digits, then ".txt". With the prefix "s", for
  // example, "smap07.txt" is 4 + 6 = 10 characters long.
  return name.size() == head.size() + 6 && name.rfind(head, 0) == 0 && digit(head.size()) &&
         digit(head.size() + 1) && name.ends_with(".txt");
}

}  // namespace

int convertMapPlans(const morak::Edition& edition, const std::filesystem::path& sourceDir,
                    const std::filesystem::path& dat2Dir) {
  const std::filesystem::path mapsDir = sourceDir / "maps";
  if (!std::filesystem::is_directory(mapsDir)) return 0;
  std::vector<std::filesystem::path> plans;
  for (const auto& entry : std::filesystem::directory_iterator(mapsDir)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".txt") continue;
    if (!isPlanName(entry.path().filename().string(), edition.prefix)) {
      throw BuildError(entry.path().string() + ": not a map plan name (expected " + edition.prefix +
                       "mapNN.txt)");
    }
    plans.push_back(entry.path());
  }
  std::sort(plans.begin(), plans.end());
  for (const auto& path : plans) {
    // The two digits follow the prefix and "map", so they start at prefix size + 3. isPlanName has
    // already checked that they exist and are digits.
    const std::string number = path.filename().string().substr(edition.prefix.size() + 3, 2);
    const MapPlan plan = parseMapPlan(readFile(path), path.string());
    writeFile(dat2Dir / (edition.prefix + "map" + number + ".dat"),
              toCp932(mapFileLines(plan), path.string()));
    writeFile(dat2Dir / (edition.prefix + "ilist" + number + ".dat"),
              toCp932(itemListLines(plan), path.string()));
  }
  return static_cast<int>(plans.size());
}

}  // namespace build
