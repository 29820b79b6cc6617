// Sound files on SDL_mixer: a missing one is silent, one that cannot be
// played is reported once, however often the game asks for it.
#include "sdl_sound.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "sdl_session.h"

namespace plat {
namespace {

namespace fs = std::filesystem;

void le(std::ofstream& out, std::uint32_t v, int n) {
  for (int i = 0; i < n; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// A short, valid, silent wave file.
void writeWave(const std::string& path) {
  std::ofstream out(path, std::ios::binary);
  const std::uint32_t samples = 800;
  out << "RIFF";
  le(out, 36 + samples * 2, 4);
  out << "WAVEfmt ";
  le(out, 16, 4);
  le(out, 1, 2);  // plain PCM
  le(out, 1, 2);  // mono
  le(out, 8000, 4);
  le(out, 16000, 4);
  le(out, 2, 2);
  le(out, 16, 2);
  out << "data";
  le(out, samples * 2, 4);
  for (std::uint32_t i = 0; i < samples; ++i) le(out, 0, 2);
}

using SdlSoundTest = test::SdlSession;

TEST_F(SdlSoundTest, AnUnplayableFileIsReportedOnceAndAMissingOneNever) {
  const fs::path dir = fs::path(::testing::TempDir()) / "sdl_sound";
  fs::remove_all(dir);
  fs::create_directories(dir);
  const std::string good = (dir / "good.wav").string(), bad = (dir / "bad.wav").string();
  writeWave(good);
  std::ofstream(bad) << "RIFF, but nothing a sound is made of";

  std::ostringstream report;
  {
    SdlSound sound(report);
    if (!sound.open()) GTEST_SKIP() << "no stand-in audio device: " << SDL_GetError();
    for (int i = 0; i < 3; ++i) {
      sound.play(good);
      sound.play(bad);
      sound.play((dir / "missing.wav").string());
    }
  }
  const std::string text = report.str();
  const std::string expected = bad + ": the sound cannot be played: ";
  EXPECT_EQ(text.substr(0, expected.size()), expected) << text;
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
  fs::remove_all(dir);
}

}  // namespace
}  // namespace plat
