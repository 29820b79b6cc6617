/*
 * Reads and writes whole build files as raw bytes, throwing BuildError with the path on failure.
 */
#include "build_io.h"

#include <fstream>
#include <iterator>

namespace build {

std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw BuildError(path.string() + ": cannot open the file");
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeFile(const std::filesystem::path& path, const std::string& bytes) {
  std::error_code ec;
  // A file that already holds these exact bytes is left alone, keeping its time stamp. An error
  // while checking existence counts as the file being absent.
  if (std::filesystem::exists(path, ec)) {
    std::ifstream old(path, std::ios::binary);
    const std::string current{std::istreambuf_iterator<char>(old),
                              std::istreambuf_iterator<char>()};
    if (current == bytes) return;
  }
  // The bytes go to a .tmp file first and are then renamed over the target, so a failed write
  // never leaves a partial file under the real name.
  const std::filesystem::path temp = path.string() + ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.flush();
    if (!out) throw BuildError(path.string() + ": cannot write the file");
  }
  std::filesystem::rename(temp, path, ec);
  if (ec) throw BuildError(path.string() + ": cannot replace the file (" + ec.message() + ")");
}

void writeFile(const std::filesystem::path& path, const std::vector<unsigned char>& bytes) {
  writeFile(path, std::string(bytes.begin(), bytes.end()));
}

}  // namespace build
