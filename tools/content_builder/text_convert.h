#pragma once
// The authored text sources are UTF-8; the game reads CP932.
#include <filesystem>
#include <string>

namespace build {

// Converts UTF-8 text to CP932 with CR LF line ends. `shownName` names the
// source in the error raised for text CP932 cannot hold ("file:line: ...").
std::string toCp932(const std::string& utf8, const std::string& shownName);

// Converts every *.dat file directly in `sourceDir` and in its `scripts`
// folder into `dat2Dir`.
// Returns how many files were converted.
int convertTextFiles(const std::filesystem::path& sourceDir, const std::filesystem::path& dat2Dir);

}  // namespace build
