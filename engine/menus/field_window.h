#pragma once
// The field window (Form1): the 300 x 300 view with its off-screen surfaces,
// the party panel, the message line, the name entry, the status page and the
// eight command frames, of which one is visible at a time.
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "field/renderer.h"
#include "platform/surface.h"
#include "platform/ui.h"

namespace morak {

class Game;

class FieldWindow {
 public:
  static constexpr int kWidth = 424;
  static constexpr int kHeight = 400;
  static constexpr int kView = 300;

  explicit FieldWindow(Game& game);
  ~FieldWindow();

  plat::Window& window() { return *window_; }
  void show() { window_->show(); }

  // --- controls, by their design names ---
  plat::PictureBox& main() { return *main_; }
  plat::Label& lblMsg() { return *lblMsg_; }
  plat::Label& lblNext() { return *lblNext_; }
  plat::Label& lblMoney() { return *lblMoney_; }
  plat::Label& lblMoneyT() { return *lblMoneyT_; }
  plat::Frame& frmNminput() { return *frmNminput_; }
  plat::TextBox& text1() { return *text1_; }
  plat::Label& lblNminputOK() { return *lblNminputOK_; }
  plat::Frame& frmStatus() { return *frmStatus_; }
  // The still picture shown over the view by scripts, and the scenes' text.
  plat::PictureBox& st() { return *st_; }
  plat::Label& label1() { return *label1_; }
  plat::Frame& frmState(int k) { return *frmState_.at(k); }
  plat::Frame& frmMenu(int i) { return *frmMenu_.at(i); }
  // The label array of command frame i (frame 0: lbl_Menu, frame 1:
  // lbl_Menu2, ... frame 7: lbl_Menu8).
  plat::Label& menuLabel(int frame, int index) { return *menuLabels_.at(frame).at(index); }
  int menuLabelCount(int frame) const { return static_cast<int>(menuLabels_.at(frame).size()); }
  plat::Label& label(const std::string& name, int index) {
    return window_->get<plat::Label>(name, index);
  }

  // What a click on a command label does after the common colour reset and
  // click sound; each menu installs its own.
  void setMenuAction(int frame, std::function<void(int)> action);

  // --- off-screen surfaces ---
  plat::Surface work, work2;
  plat::Surface src1, src2, src3, src4, src6;
  std::map<int, plat::Surface> src5;
  // Composes the view into `work`; keeps the neighbour cells of the last redraw.
  ViewRenderer renderer;
  plat::Timer& timer1() { return *timer1_; }

  // --- window variables ---
  int ReturnFrame = 0;
  int StatusPage = 1;

  // Refreshes the party panel and the money.
  void Setdata();
  // Loads a picture file; a missing or unreadable one ends the program with
  // a file error.
  plat::Surface loadPicture(const std::string& sub, const std::string& name);
  // Loads a picture into one of the map's sheet slots, unless that slot
  // already holds that very file: data files do not change while the game
  // runs, and re-entering an area then costs no picture loading at all.
  void loadSheet(plat::Surface& dst, const std::string& slot, const std::string& sub,
                 const std::string& name);
  void forgetSheet(const std::string& slot) { sheetFiles_.erase(slot); }

  // Shows the message prompt and handles events until the player answers it
  // with a click on the prompt or Space; then clears the message.
  void waitForMessage();
  // Pauses on Timer1 for `ms` milliseconds, handling events meanwhile.
  void TimedWait(int ms);

  // NEW GAME: the hero's portrait on the view and the name entry.
  void beginNameEntry();
  // LOAD GAME on the title and LOAD START after a defeat.
  void openLoadChooserFromTitle();

  // Why a typed name cannot be used, or empty when it can.
  static std::string nameProblem(const std::string& name);

 private:
  void build();
  void buildPanel();
  void buildStatus();
  void buildMenus();
  void buildNameEntry();
  void hoverMenu(int frame, int index);
  void clickMenu(int frame, int index);
  void confirmName();
  bool onKey(int key);

  Game& game_;
  std::unique_ptr<plat::Window> window_;
  std::unique_ptr<plat::Timer> timer1_;
  plat::PictureBox* main_ = nullptr;
  plat::Label* lblMsg_ = nullptr;
  plat::Label* lblNext_ = nullptr;
  plat::Label* lblMoney_ = nullptr;
  plat::Label* lblMoneyT_ = nullptr;
  plat::Frame* frmNminput_ = nullptr;
  plat::TextBox* text1_ = nullptr;
  plat::Label* lblNminputOK_ = nullptr;
  plat::Frame* frmStatus_ = nullptr;
  plat::PictureBox* st_ = nullptr;
  plat::Label* label1_ = nullptr;
  std::array<plat::Frame*, 3> frmState_{};
  std::array<plat::Frame*, 8> frmMenu_{};
  std::array<std::vector<plat::Label*>, 8> menuLabels_;
  std::array<std::function<void(int)>, 8> menuActions_;
  std::map<std::string, std::string> sheetFiles_;
};

// Loads the three tables, seeds the random service and centres the field
// window; run once when the field window is created.
void LoadTables(Game& game, plat::Window& field);

}  // namespace morak
