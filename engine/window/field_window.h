#pragma once
// The field window (Form1): the 300 x 300 view with its off-screen surfaces,
// the party panel, the message line, the name entry, the status frame, the
// scenes' text and the eight command frames, of which one is visible at a
// time. The rest of the engine reaches it through the small interfaces it
// implements; the menus, which are its own subsystems, use its controls.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/engine.h"
#include "core/services.h"
#include "platform/surface.h"
#include "platform/ui.h"

namespace morak {

class FieldWindow : public MessageLine,
                    public ViewCanvas,
                    public SceneText,
                    public TimedPause,
                    public CommandFrames,
                    public PartyPanel {
 public:
  static constexpr int kWidth = 424;
  static constexpr int kHeight = 400;
  static constexpr int kView = ViewCanvas::kSize;

  explicit FieldWindow(Engine& engine);
  ~FieldWindow() override;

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
  plat::Frame& frmStatus() { return *frmStatus_; }
  plat::PictureBox& st() { return *st_; }
  // The item or weapon picture the item, equipment and shop frames show
  // over the view (the control takes the size of its picture).
  plat::PictureBox& iandW() { return *iandW_; }
  plat::Label& label1() { return *label1_; }
  plat::Frame& frmState(int k) { return *frmState_.at(k); }
  plat::Frame& frmMenu(MenuFrame f) { return *frmMenu_.at(static_cast<int>(f)); }
  // The label array of a command frame (home menu: lbl_Menu, shop: lbl_Menu2,
  // ... movement: lbl_Menu8).
  plat::Label& menuLabel(MenuFrame f, int index) {
    return *menuLabels_.at(static_cast<int>(f)).at(index);
  }
  int menuLabelCount(MenuFrame f) const {
    return static_cast<int>(menuLabels_.at(static_cast<int>(f)).size());
  }
  plat::Label& label(const std::string& name, int index) {
    return window_->get<plat::Label>(name, index);
  }

  // What a click on a command label does after the common colour reset and
  // click sound; each menu subsystem installs its own.
  void setMenuAction(MenuFrame f, std::function<void(int)> action);
  // What a mouse move over a command label does after the highlight (the
  // slot chooser's preview).
  void setMenuHover(MenuFrame f, std::function<void(int)> hover);
  // What the OK of the name entry does with a name that can be used.
  std::function<void(const std::string&)> onNameEntered;

  // --- window variables ---
  int ReturnFrame = 0;
  int StatusPage = 1;
  int ItemSel = 1;    // the item the item frame shows
  int WeaponCat = 0;  // the equipment and shop category: 0 blades, 1 guns
  int WeaponIdx = 1;  // the weapon's place in its category, from 1

  // Why a typed name cannot be used, or empty when it can.
  static std::string nameProblem(const std::string& name);

  // MessageLine
  void setMessage(const std::string& text) override;
  const std::string& message() const override;
  plat::WaitResult waitForReader() override;
  // ViewCanvas
  plat::Surface& screen() override;
  void present() override;
  void setScreen(plat::Surface picture) override;
  void clearScreen() override;
  plat::Surface& work() override { return work_; }
  plat::Surface& work2() override { return work2_; }
  plat::Surface& scratch() override { return src6_; }
  void setStill(plat::Surface picture) override;
  void setStillVisible(bool visible) override;
  // SceneText
  void setSceneText(const std::string& text) override;
  const std::string& sceneText() const override;
  void showSceneText(bool shown) override;
  // TimedPause
  plat::WaitResult TimedWait(int ms) override;
  // CommandFrames
  void show(MenuFrame f) override;
  void hide(MenuFrame f) override;
  bool shown(MenuFrame f) const override;
  void setEntryVisible(MenuFrame f, int entry, bool visible) override;
  // PartyPanel
  void Setdata() override;
  void hidePanel() override;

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

  Engine& engine_;
  plat::Surface work_, work2_, src6_;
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
  plat::PictureBox* iandW_ = nullptr;
  plat::Label* label1_ = nullptr;
  std::array<plat::Frame*, 3> frmState_{};
  std::array<plat::Frame*, kMenuFrames> frmMenu_{};
  std::array<std::vector<plat::Label*>, kMenuFrames> menuLabels_;
  std::array<std::function<void(int)>, kMenuFrames> menuActions_;
  std::array<std::function<void(int)>, kMenuFrames> menuHovers_;
};

}  // namespace morak
