// The side story, installed in the main game's "tovarine" folder.
#include <exception>
#include <iostream>

#include "platform/paths.h"
#include "sdl_backend.h"
#include "shell/game.h"

int main() {
  try {
    plat::SdlBackend backend;
    return morak::runGame(backend, morak::sideEdition(), plat::executableDir());
  } catch (const std::exception& e) {
    std::cerr << "Morak -Tovarine-: " << e.what() << '\n';
    return 1;
  }
}
