#pragma once
// Where the program and its data live, and file lookup that ignores case so
// data folders made on case-insensitive file systems work unchanged.
#include <string>

namespace plat {

// The folder holding the running executable, without a trailing separator.
std::string executableDir();

// Joins `relative` (separated by '/' or '\\') onto `root`, matching every
// component case-insensitively against what exists. Components that match
// nothing are kept as written, so the result names the file to create.
std::string resolvePath(const std::string& root, const std::string& relative);

bool fileExists(const std::string& path);

// The user's own folder for a program's files: $XDG_DATA_HOME/<program>, or
// ~/.local/share/<program> when that is unset or not an absolute path.
std::string userDataFolder(const std::string& program);
// An XDG base folder: `variable` when it holds an absolute path, else the
// home folder followed by `underHome` (for example "/.config").
std::string xdgFolder(const char* variable, const char* underHome);

}  // namespace plat
