#pragma once
// A tiny INI store: [section] headers and key=value lines, kept in order.
#include <optional>
#include <string>
#include <vector>

namespace plat {

class IniFile {
 public:
  static IniFile load(const std::string& path);  // a missing file is empty
  std::optional<std::string> get(const std::string& section, const std::string& key) const;
  void set(const std::string& section, const std::string& key, const std::string& value);
  std::string text() const;
  bool save(const std::string& path) const;  // atomically; creates the folder

 private:
  struct Entry {
    std::string section, key, value;
  };
  std::vector<Entry> entries_;
};

// $XDG_CONFIG_HOME/<app>/settings.ini, or ~/.config/<app>/settings.ini.
std::string settingsPath(const std::string& app);

}  // namespace plat
