#pragma once
// The battle window (Form2): the 610 x 412 play field with its back buffer
// and the message log under it. It is made once and reset for every fight,
// so no handler still on the stack from one fight can outlive it.
#include <memory>

#include "core/engine.h"
#include "platform/surface.h"
#include "platform/ui.h"

namespace morak {

class BattleWindow {
 public:
  static constexpr int kFieldW = 610, kFieldH = 412;

  explicit BattleWindow(Engine& engine);
  ~BattleWindow();

  plat::Window& window() { return *window_; }
  plat::PictureBox& picture1() { return *picture1_; }
  plat::Label& lblMsg() { return *lblMsg_; }

  // Ends the previous fight: its timers stop and every wait it left on the
  // stack returns cancelled. The window is then ready to show afresh.
  void reset();
  // Shows the window beside where the field window was.
  void open();
  // Hides the window and ends the fight's waits.
  void close();

  plat::Surface work;  // every repaint is composed here, then shown
  plat::Surface src6;  // the background

 private:
  Engine& engine_;
  std::unique_ptr<plat::Window> window_;
  plat::PictureBox* picture1_ = nullptr;
  plat::Label* lblMsg_ = nullptr;
};

}  // namespace morak
