#pragma once
// Runs the whole program (title and all) on the headless backend, driven by a
// play script from the test data, on the built game with a private overlay.
#include <functional>
#include <map>
#include <string>

#include "platform/play_script.h"
#include "platform/text_file.h"
#include "support/game_harness.h"

namespace morak::test {

struct PlayRun {
  int exitCode = -1;
  plat::HeadlessBackend backend;
  TempDir dir;
  std::string folder;   // the built game, read in place
  std::string overlay;  // where the test's own files go
  // Anything the test wants to do with the game before the title opens.
  std::function<void(Game&)> onStart;
};

// Returns the pictures the script's snapshot lines took.
inline std::map<std::string, plat::Surface> play(
    PlayRun& run, const Edition& edition, const std::string& script,
    const std::function<void(const std::string&)>& prepare = {}) {
  run.folder = builtFolder(edition);
  run.overlay = run.dir.path();
  isolateUserData(run.dir.path());
  if (prepare) prepare(run.overlay);
  const std::string path = std::string(MORAK_TEST_DATA) + "/play/" + script;
  plat::PlayScript ps(path, plat::readFileBytes(path));
  run.exitCode = runGame(
      run.backend, edition, run.folder,
      [&](Game& game) {
        ps.attach(game.ui, run.backend);
        if (run.onStart) run.onStart(game);
      },
      run.overlay);
  EXPECT_TRUE(ps.finished()) << ps.where();
  return ps.snapshots();
}

}  // namespace morak::test
