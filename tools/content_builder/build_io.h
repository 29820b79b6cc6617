#pragma once
// File output of the content builder. Files are rewritten only when their
// bytes change, so a rebuild leaves untouched data with its old time stamp.
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace build {

// A build failure that names the file (and line, when there is one).
class BuildError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

void writeFile(const std::filesystem::path& path, const std::vector<unsigned char>& bytes);
void writeFile(const std::filesystem::path& path, const std::string& bytes);
std::string readFile(const std::filesystem::path& path);

}  // namespace build
