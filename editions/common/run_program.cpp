#include "run_program.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <memory>

#include "platform/paths.h"
#include "sdl_backend.h"
#include "shell/game.h"
#include "shell/title_window.h"

int runProgram(const morak::Edition& edition) {
  try {
    plat::SdlBackend backend("Morak");
    // The start-up benchmark sets this: the program reports as soon as the
    // title window is up, then ends.
    const bool probe = std::getenv("MORAK_STARTUP_PROBE") != nullptr;
    std::unique_ptr<plat::Timer> probeTimer;
    return morak::runGame(backend, edition, plat::executableDir(), [&](morak::Game& game) {
      if (!probe) return;
      // A timer of the title window fires only once that window is up.
      probeTimer = std::make_unique<plat::Timer>(game.title().window());
      probeTimer->setInterval(1);
      probeTimer->onTick = [&game] {
        std::puts("title shown");
        std::fflush(stdout);
        game.quit();
      };
      probeTimer->setEnabled(true);
    });
  } catch (const std::exception& e) {
    std::cerr << edition.caption << ": " << e.what() << '\n';
    // Before the backend is up there is no window of ours to report in.
    plat::showMessageBox(edition.caption, e.what(), plat::MsgIcon::Error);
    return 1;
  }
}
