/*
 * Resolves data paths by looking in an optional overlay folder before the program's folder. It
 * also turns picture, sound, help and exit requests into backend calls.
 */
#include "core/engine.h"

#include "platform/paths.h"
#include "platform/picture_header.h"
#include "platform/text_file.h"

namespace morak {

Engine::Engine(plat::Backend& b, const Edition& e, std::string dir, std::string overlay)
    : backend(b), ui(b), edition(e), folder(std::move(dir)), overlay_(std::move(overlay)) {}

// Popping from the back destroys parts in the reverse of the order they were made.
Engine::~Engine() {
  // Parts made later may use the ones made before them.
  while (!parts_.empty()) parts_.pop_back();
}

std::string Engine::file(const std::string& sub, const std::string& name) const {
  return plainFile(sub, edition.prefix + name);
}

std::string Engine::plainFile(const std::string& sub, const std::string& name) const {
  const std::string relative = sub + "/" + name;
  if (!overlay_.empty()) {
    std::string over = plat::resolvePath(overlay_, relative);
    // An overlay file is used only when it exists; otherwise the path in the program's folder is
    // returned, even if that file is missing too.
    if (plat::fileExists(over)) return over;
  }
  return plat::resolvePath(folder, relative);
}

std::string Engine::writableFile(const std::string& sub, const std::string& name) const {
  // There is no existence check here: while an overlay is set, every write goes there.
  return plat::resolvePath(overlay_.empty() ? folder : overlay_, sub + "/" + edition.prefix + name);
}

std::string Engine::userFolder() const { return plat::userDataFolder(edition.program); }

plat::Surface Engine::loadPicture(const std::string& sub, const std::string& name) {
  const std::string path = file(sub, name);
  try {
    return backend.readPicture(path);
  } catch (const plat::PictureError& e) {
    throw plat::DataError(path, 0, "the picture is missing or cannot be read: " + e.reason());
  }
}

void Engine::playSound(const std::string& name) { backend.playSound(file("snd", name)); }

void Engine::openHelp() {
  const std::string page = file("html", "index.html");
  if (!backend.shellOpen(page)) {
    backend.messageBox(edition.caption, "ヘルプを開けませんでした: " + page,
                       plat::MsgIcon::Warning);
  }
}

// Throwing instead of exiting lets the stack unwind, so destructors run on the way out.
void Engine::quit(int code) { throw plat::ProgramExit{code}; }

}  // namespace morak
