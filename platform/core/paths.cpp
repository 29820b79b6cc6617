#include "platform/paths.h"

#include <dirent.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace plat {

namespace {

std::string foldCase(std::string_view s) {
  std::string out(s);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

// What one folder held when it was last read. Data names are ASCII, so
// folding ASCII letters is all the matching a data folder needs.
struct Listing {
  std::unordered_set<std::string> exact;
  std::unordered_map<std::string, std::string> byFolded;
};

Listing readListing(const std::string& folder) {
  Listing l;
  DIR* d = opendir(folder.c_str());
  if (!d) return l;
  while (const dirent* e = readdir(d)) {
    std::string name = e->d_name;
    if (name == "." || name == "..") continue;
    l.byFolded.emplace(foldCase(name), name);
    l.exact.insert(std::move(name));
  }
  closedir(d);
  return l;
}

std::optional<std::string> findIn(const Listing& l, const std::string& component) {
  if (l.exact.count(component)) return component;
  auto it = l.byFolded.find(foldCase(component));
  if (it != l.byFolded.end()) return it->second;
  return std::nullopt;
}

// Folder listings are cached so that the many lookups of a map load do not
// re-read the same folders. A miss re-reads the folder once: save files are
// created while the game runs and must be found afterwards.
class ListingCache {
 public:
  std::optional<std::string> match(const std::string& folder, const std::string& component) {
    std::lock_guard lock(mutex_);
    auto it = cache_.find(folder);
    if (it != cache_.end()) {
      if (auto hit = findIn(it->second, component)) return hit;
    }
    Listing& l = cache_[folder] = readListing(folder);
    return findIn(l, component);
  }

 private:
  std::mutex mutex_;
  std::unordered_map<std::string, Listing> cache_;
};

ListingCache& listingCache() {
  static ListingCache cache;
  return cache;
}

std::vector<std::string> splitComponents(const std::string& relative) {
  std::vector<std::string> parts;
  std::string cur;
  for (char c : relative) {
    if (c == '/' || c == '\\') {
      if (!cur.empty()) parts.push_back(std::move(cur));
      cur.clear();
    } else {
      cur += c;
    }
  }
  if (!cur.empty()) parts.push_back(std::move(cur));
  return parts;
}

}  // namespace

std::string executableDir() {
  std::string buf(256, '\0');
  for (;;) {
    ssize_t n = readlink("/proc/self/exe", buf.data(), buf.size());
    if (n < 0) throw std::runtime_error("cannot find the program's own folder (/proc/self/exe)");
    if (static_cast<std::size_t>(n) < buf.size()) {
      buf.resize(static_cast<std::size_t>(n));
      break;
    }
    buf.resize(buf.size() * 2);
  }
  std::size_t slash = buf.rfind('/');
  if (slash == 0) return "/";
  return buf.substr(0, slash);
}

std::string resolvePath(const std::string& root, const std::string& relative) {
  std::string path = root;
  // Once a component is missing nothing below it can exist either: the rest
  // is kept as written.
  bool searching = true;
  for (const std::string& part : splitComponents(relative)) {
    std::string name = part;
    if (searching && part != "." && part != "..") {
      auto found = listingCache().match(path.empty() ? "." : path, part);
      if (found) {
        name = *found;
      } else {
        searching = false;
      }
    }
    if (!path.empty() && path.back() != '/') path += '/';
    path += name;
  }
  return path;
}

bool fileExists(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string xdgFolder(const char* variable, const char* underHome) {
  const char* xdg = std::getenv(variable);
  // Relative values are invalid under the XDG rules and are ignored.
  if (xdg && xdg[0] == '/') return xdg;
  const char* home = std::getenv("HOME");
  if (!home || !*home) {
    const passwd* pw = getpwuid(getuid());
    home = pw && pw->pw_dir ? pw->pw_dir : ".";
  }
  return std::string(home) + underHome;
}

std::string userDataFolder(const std::string& program) {
  return xdgFolder("XDG_DATA_HOME", "/.local/share") + '/' + program;
}

}  // namespace plat
