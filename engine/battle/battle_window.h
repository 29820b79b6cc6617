#pragma once
// The battle window (Form2): the 610 x 412 play field with its back buffer,
// the three-line message log under it, and a panel beside it with a status
// frame per member, the gun frame(s) and the battle item frame; the enemy
// name frame follows the pointer. It owns the fight's surfaces and timers,
// is made once and reset for every fight.
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include <tuple>

#include "battle/battle_files.h"
#include "battle/masked_frame.h"
#include "core/engine.h"
#include "platform/surface.h"
#include "platform/ui.h"

namespace morak {

class BattleWindow {
 public:
  static constexpr int kFieldW = battle_files::kField.w, kFieldH = battle_files::kField.h;
  static constexpr int kPanelX = 618, kPanelW = 148;
  static constexpr int kWidth = kPanelX + kPanelW + 6;
  static constexpr int kHeight = 474;

  explicit BattleWindow(Engine& engine);
  ~BattleWindow();

  plat::Window& window() { return *window_; }
  const plat::Window& window() const { return *window_; }
  // The play field. Scenes are composed straight into its picture: nothing
  // is shown before the window paints, so a back buffer would only add a
  // copy of the whole field to every repaint.
  plat::PictureBox& picture1() { return *picture1_; }
  plat::Label& lblMsg() { return *lblMsg_; }
  plat::Frame& frmState(int k) { return *frmState_.at(k); }
  plat::Frame& frmGun(int k) { return *frmGun_.at(k); }
  plat::Frame& frmMenu0() { return *frmMenu0_; }
  plat::PictureBox& iandW() { return *iandW_; }
  plat::Label& menu6(int i) { return *menu6_.at(i); }
  plat::Frame& frmEname() { return *frmEname_; }
  plat::Label& label(const std::string& name, int index) {
    return window_->get<plat::Label>(name, index);
  }

  // Shows the enemy name frame just under a point of the field.
  void showEnemyName(const std::string& name, int x, int y);

  plat::Timer& wTimer(int k) { return *wTimer_.at(k); }
  plat::Timer& wTimer2(int k) { return *wTimer2_.at(k); }
  plat::Timer& timer1(int k) { return *timer1_.at(k); }

  // Ends the previous fight: its timers stop and every wait it left on the
  // stack returns cancelled. The window is then ready to show afresh.
  void reset();
  // Shows the window over the field window, whole on the screen.
  void open();
  // Hides the window and ends the fight's waits.
  void close();

  // A picture file given a size (0 keeps the picture's own), read and sized
  // once per run: fights reuse the same sheets, and every sheet a fight
  // points at stays put for the whole run.
  const plat::Surface& sheet(const std::string& name, int w = 0, int h = 0,
                             std::uint32_t pad = 0xFFFFFF);
  // A picture the battle makes itself, made once per key.
  const plat::Surface& made(const std::string& key, const std::function<plat::Surface()>& make);
  // A frame of a masked sheet, compiled once for drawing.
  const MaskedFrame& frame(const plat::Surface& sheet, plat::Rect from, int maskDy);

  const plat::Surface* src6 = nullptr;         // the background
  std::array<const plat::Surface*, 3> src1{};  // members' normal-attack sheets
  std::array<const plat::Surface*, 3> src2{};  // members' special sheets
  std::array<const plat::Surface*, 3> src3{};  // members being hit, made from their standing frame
  std::array<const plat::Surface*, 9> src4{};  // enemy sheets
  const plat::Surface* src5 = nullptr;         // the effect sheet in use

  // What the battle does with the window's input.
  std::function<void(int button, int x, int y)> onFieldClick;
  std::function<void(int x, int y)> onFieldMove;
  std::function<void(int index)> onItemLabel;
  std::function<void(int member)> onMemberTick;
  std::function<void(int slot)> onEnemyTick;

 private:
  void buildPanel();
  void buildItemFrame();
  void hoverItemLabel(int index);

  Engine& engine_;
  std::unique_ptr<plat::Window> window_;
  plat::PictureBox* picture1_ = nullptr;
  plat::Label* lblMsg_ = nullptr;
  std::array<plat::Frame*, 3> frmState_{};
  std::array<plat::Frame*, 2> frmGun_{};
  plat::Frame* frmMenu0_ = nullptr;
  plat::PictureBox* iandW_ = nullptr;
  std::array<plat::Label*, 7> menu6_{};
  plat::Frame* frmEname_ = nullptr;
  std::array<std::unique_ptr<plat::Timer>, 3> wTimer_;
  std::array<std::unique_ptr<plat::Timer>, 9> wTimer2_;
  std::array<std::unique_ptr<plat::Timer>, 13> timer1_;
  std::map<std::string, plat::Surface> pictures_;
  std::map<std::tuple<const plat::Surface*, int, int, int, int, int>, MaskedFrame> frames_;
};

}  // namespace morak
