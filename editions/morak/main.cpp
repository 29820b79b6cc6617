// The main game.
#include <exception>
#include <iostream>

#include "platform/paths.h"
#include "sdl_backend.h"
#include "shell/game.h"

int main() {
  try {
    plat::SdlBackend backend;
    return morak::runGame(backend, morak::mainEdition(), plat::executableDir());
  } catch (const std::exception& e) {
    std::cerr << "Morak: " << e.what() << '\n';
    return 1;
  }
}
