// The story's pictures and event sounds in the built game tree, checked
// against the catalogue script writers pick them from (PICTURES.md of each
// edition): every entry exists with the size and form it claims, masked
// pictures draw cleanly over the view and leave it showing, every sound is
// playable and as long as listed, and no event picture goes uncatalogued.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "data/data_folder.h"
#include "data/picture_check.h"
#include "data/problems.h"
#include "data/sound_check.h"
#include "platform/picture_io.h"

namespace fs = std::filesystem;

namespace morak {
namespace {

struct Entry {
  std::string file, size, form;
  int line = 0;
};

// Rows of the catalogue's tables whose first cell is a file in backticks.
std::vector<Entry> readCatalogue(const fs::path& path) {
  std::ifstream in(path);
  std::vector<Entry> rows;
  std::string text;
  int line = 0;
  while (std::getline(in, text)) {
    ++line;
    if (text.rfind("| `", 0) != 0) continue;
    std::vector<std::string> cells;
    std::stringstream split(text.substr(1));
    for (std::string cell; std::getline(split, cell, '|');) {
      cell.erase(0, cell.find_first_not_of(' '));
      cell.erase(cell.find_last_not_of(' ') + 1);
      cells.push_back(cell);
    }
    if (cells.size() < 3) continue;
    rows.push_back({cells[0].substr(1, cells[0].size() - 2), cells[1], cells[2], line});
  }
  return rows;
}

struct EditionCase {
  const char* label;
  const Edition& (*edition)();
  const char* gameDir;
  const char* content;
};

void PrintTo(const EditionCase& c, std::ostream* os) { *os << c.label; }

const EditionCase kEditions[] = {
    {"main", mainEdition, MORAK_GAME_DIR, "morak"},
    {"side", sideEdition, MORAK_GAME_DIR "/tovarine", "tovarine"},
};

class StoryCatalogue : public ::testing::TestWithParam<EditionCase> {
 protected:
  void SetUp() override {
    const fs::path catalogue =
        fs::path(MORAK_TEST_DATA) / ".." / ".." / "content" / GetParam().content / "PICTURES.md";
    where_ = catalogue.string();
    rows_ = readCatalogue(catalogue);
    ASSERT_FALSE(rows_.empty()) << where_ << ": no catalogue rows";
  }

  DataFolder folder() const { return DataFolder(GetParam().gameDir, GetParam().edition()); }
  std::string at(const Entry& e) const {
    return where_ + ":" + std::to_string(e.line) + ": " + e.file;
  }

  std::string where_;
  std::vector<Entry> rows_;
};

// Counts the opaque and transparent mask pixels of one frame.
std::pair<int, int> coverage(const plat::Surface& pic, int x0, int w, int h) {
  int opaque = 0, clear = 0;
  for (int y = h; y < 2 * h; ++y) {
    for (int x = x0; x < x0 + w; ++x) (pic.pixel(x, y) == 0 ? opaque : clear)++;
  }
  return {opaque, clear};
}

// The frame layout a catalogued form promises, given the whole picture's
// size; "sheet of N" (or "N frames") is N equal frames side by side, images
// above masks.
std::optional<MaskedSheet> sheetOf(const std::string& form, const plat::Surface& pic) {
  if (form == "masked") return MaskedSheet{300, 300, 1};
  if (form == "portrait") return MaskedSheet{240, 300, 3};
  std::smatch m;
  if (std::regex_match(form, m, std::regex("sheet of ([1-9][0-9]*)")) ||
      std::regex_match(form, m, std::regex("([1-9][0-9]*) frames"))) {
    const int frames = std::stoi(m[1]);
    return MaskedSheet{pic.width() / frames, pic.height() / 2, frames};
  }
  return std::nullopt;
}

TEST_P(StoryCatalogue, EveryPictureHasItsSizeAndForm) {
  const DataFolder data = folder();
  for (const Entry& e : rows_) {
    if (e.form == "sound") continue;
    const auto pic = plat::readPictureFile(data.path("dat1/" + e.file));
    ASSERT_TRUE(pic) << at(e) << " is missing or unreadable";
    EXPECT_EQ(std::to_string(pic->width()) + " x " + std::to_string(pic->height()), e.size)
        << at(e);
    if (e.form == "opaque") continue;
    const std::optional<MaskedSheet> sheet = sheetOf(e.form, *pic);
    ASSERT_TRUE(sheet) << at(e) << ": unknown form " << e.form;
    Problems problems;
    EXPECT_TRUE(checkMaskedPicture(data, "dat1/" + e.file, *sheet, problems))
        << at(e) << (problems.empty() ? "" : ": " + formatProblem(problems.list().front()));
    // Something is drawn in every frame, and the view shows around it.
    for (int f = 0; f < sheet->frames; ++f) {
      const auto [opaque, clear] =
          coverage(*pic, f * sheet->frameWidth, sheet->frameWidth, sheet->frameHeight);
      EXPECT_GT(opaque, 0) << at(e) << " frame " << f << " is empty";
      EXPECT_GT(clear, 0) << at(e) << " frame " << f << " hides the whole view";
    }
  }
}

TEST_P(StoryCatalogue, EverySoundPlaysForItsListedLength) {
  const DataFolder data = folder();
  for (const Entry& e : rows_) {
    if (e.form != "sound") continue;
    std::ifstream in(data.path("snd/" + e.file), std::ios::binary);
    ASSERT_TRUE(in) << at(e) << " is missing";
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in),
                                           std::istreambuf_iterator<char>()};
    std::string why;
    const auto wave = parseWave(bytes, why);
    ASSERT_TRUE(wave) << at(e) << ": " << why;
    EXPECT_EQ(wave->channels, 1) << at(e);
    EXPECT_EQ(wave->bitsPerSample, 16) << at(e);
    const double seconds = static_cast<double>(wave->dataBytes) / (2.0 * wave->sampleRate);
    EXPECT_NEAR(seconds, std::stod(e.size), 0.05) << at(e);
  }
}

TEST_P(StoryCatalogue, EveryEventPictureIsCatalogued) {
  std::vector<std::string> listed;
  for (const Entry& e : rows_) listed.push_back(e.file);
  // The names the script commands, the party panel, the scenes, the battle
  // and the equipment screens load.
  const std::regex eventPicture(
      GetParam().edition().prefix +
      "(h[1-9]|v[0-9][0-9]|b[0-9][0-9]|st[1-9]|op[1-3]|w[1-3][12][0-9]|item[0-9][0-9]|"
      "wepon[AB][0-9]|enemy[0-9][0-9]|effect[0-9][0-9]|bb[0-9][0-9])\\.dat");
  int seen = 0;
  for (const auto& entry : fs::directory_iterator(fs::path(GetParam().gameDir) / "dat1")) {
    const std::string name = entry.path().filename().string();
    if (!std::regex_match(name, eventPicture)) continue;
    ++seen;
    EXPECT_NE(std::find(listed.begin(), listed.end(), name), listed.end())
        << name << " is missing from " << where_;
  }
  EXPECT_GT(seen, 0);
}

INSTANTIATE_TEST_SUITE_P(Editions, StoryCatalogue, ::testing::ValuesIn(kEditions),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace morak
