#pragma once
// Drives a headless game from a readable script, for end-to-end tests:
//   click Form0 lbl_Menu 0        left click in the middle of a control
//   rclick / hover <window> <control> [index]
//   key Form1 F1                  a key press (F1..F12, Up, Down, Left, Right,
//                                 Space, Enter, Backspace, Escape or a number)
//   type Form1 デリンジャー        committed text input
//   wait 1500                     let virtual time pass
//   waitfor visible|hidden <window> <control> [index]
//   waitfor caption <window> <control> <index> <text>
//   expect visible|hidden|caption ...   like waitfor, but must already hold
//   close <window>                the window's close button
//   snapshot <window> <name>      keeps a copy of the window's picture
//   answer <window> <control> <index> until <condition as for waitfor>
//                                 presses Space whenever that control (a
//                                 message prompt) is on screen, until the
//                                 condition holds
// Blank lines and lines starting with # are ignored.
#include <map>
#include <string>
#include <vector>

#include "platform/headless_backend.h"
#include "platform/ui.h"

namespace plat {

class PlayScript {
 public:
  // Throws DataError on a line it cannot read.
  PlayScript(std::string fileName, const std::string& text);
  // Hooks the script into the backend's idle callback.
  void attach(Ui& ui, HeadlessBackend& backend);
  bool finished() const { return next_ >= lines_.size(); }
  // Line being worked on, for failure messages.
  std::string where() const;
  // Pictures taken by snapshot lines, by name.
  const std::map<std::string, Surface>& snapshots() const { return snapshots_; }

 private:
  bool step(Ui& ui, HeadlessBackend& backend);
  std::string file_;
  std::vector<std::pair<int, std::string>> lines_;
  std::size_t next_ = 0;
  std::uint64_t waitUntil_ = 0;
  bool waiting_ = false;
  std::map<std::string, Surface> snapshots_;
};

}  // namespace plat
