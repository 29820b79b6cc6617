#pragma once
// The title window: artwork and five entries (new game, load, help, the other
// program, end).
#include <memory>
#include <vector>

#include "platform/ui.h"

namespace morak {

class Game;

class TitleWindow {
 public:
  explicit TitleWindow(Game& game);
  ~TitleWindow();
  // Records the folder in the per-user setting, greys LOAD GAME when no slot
  // file exists, and shows the window.
  void open();
  plat::Window& window() { return *window_; }
  plat::Label& entry(int index) { return *entries_.at(index); }

 private:
  enum class Role { NewGame, LoadGame, Help, Sibling, End };
  void hover(int index);
  void click(int index);
  void startSibling();
  Role roleOf(int index) const;

  Game& game_;
  std::unique_ptr<plat::Window> window_;
  std::vector<plat::Label*> entries_;
};

// The folder the per-user "Path" setting names and the sibling program's
// path, for an edition installed in `folder`.
std::string pathSettingFor(bool side, const std::string& folder);
std::string siblingProgram(bool side, const std::string& folder);

}  // namespace morak
