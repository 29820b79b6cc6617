#include "text_convert.h"

#include <algorithm>
#include <vector>

#include "build_io.h"
#include "platform/text_codec.h"
#include "platform/text_file.h"

namespace build {

std::string toCp932(const std::string& utf8, const std::string& shownName) {
  std::string text = utf8;
  // A byte-order mark from an editor is not part of the data.
  if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
  std::string out;
  int lineNo = 0;
  for (const std::string& line : plat::splitLines(text)) {
    ++lineNo;
    const auto encoded = plat::utf8ToCp932(line);
    if (!encoded) {
      throw BuildError(shownName + ":" + std::to_string(lineNo) +
                       ": the line holds text that CP932 cannot store (or is not UTF-8)");
    }
    out += *encoded;
    out += "\r\n";
  }
  return out;
}

int convertTextFiles(const std::filesystem::path& sourceDir, const std::filesystem::path& dat2Dir) {
  std::vector<std::filesystem::path> sources;
  // The event scripts are many, so they live in a folder of their own; the
  // game still finds them all in dat2.
  for (const auto& dir : {sourceDir, sourceDir / "scripts"}) {
    if (!std::filesystem::is_directory(dir)) continue;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
      if (entry.is_regular_file() && entry.path().extension() == ".dat")
        sources.push_back(entry.path());
    }
  }
  // Sorted, so errors come in the same order on every file system.
  std::sort(sources.begin(), sources.end());
  for (const auto& src : sources) {
    writeFile(dat2Dir / src.filename(), toCp932(readFile(src), src.string()));
  }
  return static_cast<int>(sources.size());
}

}  // namespace build
