// content_builder main|side <source-dir> <out-dir>
// Lays out a game tree from the authored sources: the text tables converted
// to CP932 into dat2, the help page into html, and the pictures (dat1) and
// sounds (snd) drawn and synthesised by our own code. The output depends on
// nothing but the sources, so every run writes the same bytes.
#include <cstdio>
#include <filesystem>
#include <string>

#include "battle_scene_art.h"
#include "battle_side.h"
#include "battle_sounds.h"
#include "build_io.h"
#include "field_pictures.h"
#include "maps_build.h"
#include "party_art.h"
#include "pictures.h"
#include "sounds.h"
#include "story_content.h"
#include "text_convert.h"

namespace fs = std::filesystem;

namespace {

int copyHelpPages(const fs::path& sourceDir, const fs::path& htmlDir) {
  int n = 0;
  for (const auto& entry : fs::directory_iterator(sourceDir)) {
    if (entry.is_regular_file() && entry.path().extension() == ".html") {
      build::writeFile(htmlDir / entry.path().filename(), build::readFile(entry.path()));
      ++n;
    }
  }
  return n;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4 || (std::string(argv[1]) != "main" && std::string(argv[1]) != "side")) {
    std::fprintf(stderr, "usage: content_builder main|side <source-dir> <out-dir>\n");
    return 2;
  }
  const morak::Edition& edition =
      std::string(argv[1]) == "side" ? morak::sideEdition() : morak::mainEdition();
  const fs::path source = argv[2], out = argv[3];
  try {
    if (!fs::is_directory(source))
      throw build::BuildError(source.string() + ": no such source folder");
    for (const char* sub : {"dat1", "dat2", "snd", "html"}) fs::create_directories(out / sub);
    const int texts = build::convertTextFiles(source, out / "dat2");
    const int maps = build::convertMapPlans(edition, source, out / "dat2");
    const int pages = copyHelpPages(source, out / "html");
    const int pictures = build::writePictures(edition, out / "dat1") +
                         build::writeFieldPictures(edition, out / "dat1") +
                         build::writeSideBattlePictures(edition, source, out / "dat1") +
                         build::writePartyArt(edition, source, out / "dat1") +
                         build::writeBattleSceneArt(edition, source, out / "dat1");
    const int sounds =
        build::writeSounds(edition, out / "snd") + build::writeBattleSounds(edition, out / "snd");
    const build::StoryCount story = build::writeStory(edition, out / "dat1", out / "snd");
    std::printf(
        "content_builder: %s: %d text files, %d maps, %d help pages, %d pictures, %d sounds\n",
        out.string().c_str(), texts, maps, pages, pictures + story.pictures, sounds + story.sounds);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "content_builder: %s\n", e.what());
    return 1;
  }
  return 0;
}
