#pragma once
// The small interfaces through which the field, the scripts, the scenes and
// the battle reach the field window and call up to the parts that wire the
// game together. Each is implemented higher up (the field window, the script
// interpreter, the battle, the shell) and handed down through the engine, so
// no lower folder includes a higher one.
#include <string>

#include "platform/surface.h"
#include "platform/ui.h"

namespace morak {

// The command frames of the field window; exactly one is visible at a time.
enum class MenuFrame { Home = 0, Shop, Pager, Equipment, FieldMenu, Items, Slots, Movement };
constexpr int kMenuFrames = 8;

// The message line under the view and its "read on" prompt.
class MessageLine {
 public:
  virtual ~MessageLine() = default;
  virtual void setMessage(const std::string& text) = 0;
  virtual const std::string& message() const = 0;
  // Shows the prompt and handles events until the player reads on (a click
  // on the prompt or Space); then clears the message.
  virtual plat::WaitResult waitForReader() = 0;
};

// The 300 x 300 view and its off-screen pictures: `work` holds the clean
// view, `work2` is where overlays are composed, `scratch` receives the
// pictures that are drawn over it.
class ViewCanvas {
 public:
  static constexpr int kSize = 300;
  virtual ~ViewCanvas() = default;
  // The picture on screen; call present() after drawing into it.
  virtual plat::Surface& screen() = 0;
  virtual void present() = 0;
  // Replaces the picture on screen (a loading picture, an opening picture).
  virtual void setScreen(plat::Surface picture) = 0;
  virtual void clearScreen() = 0;
  virtual plat::Surface& work() = 0;
  virtual plat::Surface& work2() = 0;
  virtual plat::Surface& scratch() = 0;
  // The still picture laid over the view (the control takes its size).
  virtual void setStill(plat::Surface picture) = 0;
  virtual void setStillVisible(bool visible) = 0;
};

// The scenes' large text over the view.
class SceneText {
 public:
  virtual ~SceneText() = default;
  virtual void setSceneText(const std::string& text) = 0;
  virtual const std::string& sceneText() const = 0;
  virtual void showSceneText(bool shown) = 0;
};

// The timed pause of scripts and scenes, on the field window's timer.
class TimedPause {
 public:
  virtual ~TimedPause() = default;
  virtual plat::WaitResult TimedWait(int ms) = 0;
};

class CommandFrames {
 public:
  virtual ~CommandFrames() = default;
  virtual void show(MenuFrame f) = 0;
  virtual void hide(MenuFrame f) = 0;
  virtual bool shown(MenuFrame f) const = 0;
  virtual void setEntryVisible(MenuFrame f, int entry, bool visible) = 0;
};

// The party panel beside the view, with the money.
class PartyPanel {
 public:
  virtual ~PartyPanel() = default;
  // Refreshes every member's frame and the money.
  virtual void Setdata() = 0;
  // Takes panel and money off the window (the ending, a lost battle).
  virtual void hidePanel() = 0;
};

// The windows themselves, as the battle hands over between them.
class WindowHost {
 public:
  virtual ~WindowHost() = default;
  virtual void showFieldWindow() = 0;
  virtual void hideFieldWindow() = 0;
  // Where the field window really is on the desktop, in logical pixels
  // (windows open beside it), and the part of it that holds the party panel
  // and the commands, which a window opened beside it must leave clear.
  virtual plat::Rect fieldWindowRect() = 0;
  virtual plat::Rect fieldControlsRect() = 0;
  // The game-over window, shown modal: returns once the player has chosen.
  virtual void showGameOver() = 0;
};

// The script interpreter, as the field and the battle call it.
class ScriptRunner {
 public:
  virtual ~ScriptRunner() = default;
  virtual void RunEvent(int number, int family) = 0;
  // Closes the open script, which ends its run (a lost battle does this).
  virtual void closeScript() = 0;
};

// Starts a battle from an 18-digit formation code: hides the field window,
// raises BattleWait, opens a fresh battle window and sets the battle up.
// Returns as soon as it is set up; the battle then runs on its own timers.
class BattleStarter {
 public:
  virtual ~BattleStarter() = default;
  virtual void StartBattle(const std::string& code) = 0;
};

}  // namespace morak
