/*
 * Finds a folder for screenshots and writes a frame into it as a PNG file. The folder is the
 * pictures folder plus "/Morak". The pictures folder is taken from XDG_PICTURES_DIR, else from the
 * user-dirs.dirs file under XDG_CONFIG_HOME or ~/.config, else it is home + "/Pictures". The home
 * folder comes from HOME or the password entry. saveScreenshot creates the folder, names the file
 * after the local time, and returns either the path written or an error message.
 */
#include "platform/screenshot.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include "platform/paths.h"
#include "platform/picture_io.h"

namespace plat {

namespace {

// Relative values are invalid under the XDG rules and are ignored.
std::string absoluteEnv(const char* name) {
  const char* v = std::getenv(name);
  // A value that does not start with '/' counts as unset, so callers test only for an empty
  // string.
  return v && v[0] == '/' ? v : "";
}

std::string homeFolder() {
  if (std::string home = absoluteEnv("HOME"); !home.empty()) return home;
  const passwd* pw = getpwuid(getuid());
  // Empty when neither HOME nor the password entry gives a folder, which makes picturesFolder give
  // up.
  return pw && pw->pw_dir ? pw->pw_dir : "";
}

// The desktop writes this file for the shell to read: lines such as
// XDG_PICTURES_DIR="$HOME/Bilder", where only a leading $HOME is expanded.
std::optional<std::string> picturesFromUserDirs(const std::string& file, const std::string& home) {
  std::ifstream in(file);
  const std::string key = "XDG_PICTURES_DIR=";
  for (std::string line; std::getline(in, line);) {
    const std::size_t start = line.find_first_not_of(" \t");
    // Leading blanks are skipped, so a line starting with '#' or with another key never matches.
    if (start == std::string::npos || line.compare(start, key.size(), key) != 0) continue;
    std::string value = line.substr(start + key.size());
    while (!value.empty() && (value.back() == '\r' || value.back() == ' ')) value.pop_back();
    // Quotes are stripped only when both ends carry one.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
      value = value.substr(1, value.size() - 2);
    }
    // With home "/home/u", "$HOME/Bilder" becomes "/home/u/Bilder". Any other variable stays
    // unexpanded, so the value fails the '/' test and the scan goes on to later lines.
    if (value.rfind("$HOME", 0) == 0) value = home + value.substr(5);
    if (!value.empty() && value.front() == '/') return value;
  }
  return std::nullopt;
}

std::string picturesFolder() {
  if (std::string pics = absoluteEnv("XDG_PICTURES_DIR"); !pics.empty()) return pics;
  const std::string home = homeFolder();
  if (home.empty()) return {};
  std::string config = absoluteEnv("XDG_CONFIG_HOME");
  if (config.empty()) config = home + "/.config";
  if (auto pics = picturesFromUserDirs(config + "/user-dirs.dirs", home)) return *pics;
  return home + "/Pictures";
}

}  // namespace

std::string screenshotFolder() {
  const std::string pics = picturesFolder();
  // An empty result stays empty, so saveScreenshot can report that no folder is known.
  return pics.empty() ? pics : pics + "/Morak";
}

SavedScreenshot saveScreenshot(const Surface& frame, std::time_t when) {
  const std::string folder = screenshotFolder();
  if (folder.empty()) return {"", "no pictures folder or home folder is known"};
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) return {"", "cannot create " + folder + ": " + ec.message()};
  char stamp[32];
  std::tm local{};
  localtime_r(&when, &local);
  std::strftime(stamp, sizeof stamp, "morak-%Y%m%d-%H%M%S", &local);
  const std::string base = folder + "/" + stamp;
  std::string path = base + ".png";
  // If the name is taken, the loop tries base.png, then base-2.png, base-3.png and so on, until
  // one is free.
  for (int n = 2; fileExists(path); ++n) path = base + "-" + std::to_string(n) + ".png";
  if (!writePngFile(path, frame)) return {"", "cannot write " + path};
  return {path, ""};
}

}  // namespace plat
