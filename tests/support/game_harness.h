#pragma once
// A whole game on the headless backend. It reads the built game tree in place
// and writes (save slots, files a test adds or breaks) into a private overlay
// folder laid over it, whose files win; a test that must take a file away
// asks for a private copy of the whole tree instead.
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/headless_backend.h"
#include "platform/ui.h"
#include "shell/game.h"
#include "shell/title_window.h"
#include "support/battles.h"

namespace morak::test {

// A fresh folder with the game's sub-folders, removed afterwards.
class TempDir {
 public:
  TempDir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "morak-test-XXXXXX").string();
    path_ = mkdtemp(tmpl.data());
    for (const char* sub : {"dat1", "dat2", "snd", "html"}) {
      std::filesystem::create_directories(std::filesystem::path(path_) / sub);
    }
  }
  ~TempDir() { std::filesystem::remove_all(path_); }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// Points the user's data folder (where saves go when the game's own folder
// cannot be written) into the test's own folder, away from the real one.
inline std::string isolateUserData(const std::string& dir) {
  const std::string data = dir + "/user-data";
  setenv("XDG_DATA_HOME", data.c_str(), 1);
  return data;
}

// Copies the built game tree (both editions) into `dest`.
inline void copyGameTree(const std::string& dest) {
  namespace fs = std::filesystem;
  const fs::path src(MORAK_GAME_DIR);
  for (const char* sub : {"dat1", "dat2", "snd", "html", "tovarine"}) {
    if (fs::exists(src / sub)) {
      fs::copy(src / sub, fs::path(dest) / sub, fs::copy_options::recursive);
    }
  }
}

// The built game's folder of an edition.
inline std::string builtFolder(const Edition& edition) {
  return edition.side() ? std::string(MORAK_GAME_DIR) + "/tovarine" : std::string(MORAK_GAME_DIR);
}

enum class Tree { Overlay, Copy };

class GameHarness {
 public:
  explicit GameHarness(const Edition& edition = mainEdition(), bool open = true,
                       Tree tree = Tree::Overlay)
      : userData(isolateUserData(dir.path())) {
    if (tree == Tree::Copy) {
      copyGameTree(dir.path());
      folder = edition.side() ? dir.path() + "/tovarine" : dir.path();
      overlay = folder;
      game = std::make_unique<Game>(backend, edition, folder);
    } else {
      folder = builtFolder(edition);
      overlay = dir.path();
      game = std::make_unique<Game>(backend, edition, folder, overlay);
    }
    battles = std::make_unique<RecordedBattles>(*game);
    game->setBattleStarter(battles.get());
    // Message prompts are answered as a player reading along would.
    backend.onIdle = [this](plat::HeadlessBackend& b, std::optional<std::uint64_t>) {
      if (!game->fieldCreated()) return false;
      plat::Control* next = window("Form1").find("lbl_Next");
      if (!next || !next->shownOnScreen()) return false;
      plat::InputEvent ev;
      ev.type = plat::EventType::KeyDown;
      ev.window = window("Form1").id();
      ev.key = plat::key::Space;
      b.push(ev);
      return true;
    };
    if (open) game->title().open();
  }

  plat::Window& window(const std::string& name) { return *game->ui.findWindow(name); }
  plat::Control& control(const std::string& win, const std::string& name, int index = 0) {
    plat::Control* c = window(win).find(name, index);
    if (!c) throw std::runtime_error("no control " + name);
    return *c;
  }
  plat::Label& label(const std::string& win, const std::string& name, int index = 0) {
    return dynamic_cast<plat::Label&>(control(win, name, index));
  }

  void hover(const std::string& win, const std::string& name, int index = 0) {
    pointer(win, name, index, 0);
  }
  void click(const std::string& win, const std::string& name, int index = 0, int button = 1) {
    pointer(win, name, index, button);
  }
  void key(const std::string& win, int code) {
    plat::InputEvent ev;
    ev.type = plat::EventType::KeyDown;
    ev.window = window(win).id();
    ev.key = code;
    backend.push(ev);
    game->ui.pump();
  }
  void type(const std::string& win, const std::string& text) {
    plat::InputEvent ev;
    ev.type = plat::EventType::TextInput;
    ev.window = window(win).id();
    ev.text = text;
    backend.push(ev);
    game->ui.pump();
  }
  void close(const std::string& win) {
    plat::InputEvent ev;
    ev.type = plat::EventType::CloseWindow;
    ev.window = window(win).id();
    backend.push(ev);
    game->ui.pump();
  }

  // NEW GAME with the default name, up to the home-base menu.
  void startNewGame() {
    click("Form0", "lbl_Menu", 0);
    click("Form1", "lbl_NminputOK");
  }

  TempDir dir;
  // $XDG_DATA_HOME while the harness runs (inside `dir`).
  std::string userData;
  // Where the game's files are read from; never write here in the overlay
  // mode, it is the built game shared by every test.
  std::string folder;
  // Where a test writes the files it adds or breaks (dat1, dat2, ... below).
  std::string overlay;
  plat::HeadlessBackend backend;
  std::unique_ptr<Game> game;
  // Fights end at once (won unless the test says otherwise) and are recorded.
  std::unique_ptr<RecordedBattles> battles;

 private:
  void pointer(const std::string& win, const std::string& name, int index, int button) {
    plat::Control& c = control(win, name, index);
    const plat::Rect r = c.windowRect();
    plat::InputEvent ev;
    ev.window = window(win).id();
    ev.x = r.x + r.w / 2;
    ev.y = r.y + r.h / 2;
    ev.type = plat::EventType::MouseMove;
    backend.push(ev);
    if (button) {
      ev.button = button;
      ev.type = plat::EventType::MouseDown;
      backend.push(ev);
      ev.type = plat::EventType::MouseUp;
      backend.push(ev);
    }
    game->ui.pump();
  }
};

}  // namespace morak::test
