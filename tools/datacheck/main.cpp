// datacheck [--edition main|side] [FOLDER]
// Checks a game data folder (by default the folder this program sits in),
// the save slots in its dat2 included, and prints every problem as
// "<file>:<line>: <what>"; line 0 stands for the file as a whole. Exit status
// 0 when the folder is clean (warnings allowed), 1 when errors were found, 2
// on wrong usage or a folder that does not exist.
#include <cstdio>
#include <filesystem>
#include <string>

#include "data/data_check.h"
#include "platform/paths.h"

namespace {

int usage() {
  std::fprintf(stderr, "usage: datacheck [--edition main|side] [FOLDER]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string folder;
  std::string edition;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--edition" && i + 1 < argc) {
      edition = argv[++i];
      if (edition != "main" && edition != "side") return usage();
    } else if (!arg.empty() && arg[0] == '-') {
      return usage();
    } else if (folder.empty()) {
      folder = arg;
    } else {
      return usage();
    }
  }
  if (folder.empty()) folder = plat::executableDir();
  if (!std::filesystem::is_directory(folder)) {
    std::fprintf(stderr, "datacheck: %s is not a folder\n", folder.c_str());
    return 2;
  }

  const morak::Edition& chosen = edition == "main"   ? morak::mainEdition()
                                 : edition == "side" ? morak::sideEdition()
                                                     : morak::detectEdition(folder);
  const morak::DataFolder data(folder, chosen);
  const morak::CheckReport report = morak::checkDataFolder(data);
  for (const morak::Problem& p : report.problems.list()) {
    std::printf("%s\n", morak::formatProblem(p).c_str());
  }
  if (report.problems.errors() > 0) {
    std::fprintf(stderr, "datacheck: %zu problem(s) in %s\n", report.problems.errors(),
                 folder.c_str());
    return 1;
  }
  std::printf("%s\n", morak::cleanSummary(data, report).c_str());
  return 0;
}
