#pragma once
// A small retained widget set: windows holding labels, frames, text boxes and
// picture boxes, addressed by their design names and indices; timers; and the
// event pump that every wait of the game is built from.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/surface.h"

namespace plat {

// Layout is written in design units of 1/1440 inch; 15 make one pixel.
constexpr int tw(int designUnits) { return designUnits / 15; }
constexpr Rect twRect(int x, int y, int w, int h) { return {tw(x), tw(y), tw(w), tw(h)}; }

// Thrown to end the program from anywhere, however deeply waits are nested.
struct ProgramExit {
  int code = 0;
};

class Ui;
class Window;
class Frame;

struct MouseArgs {
  int button = 0;    // 1 left, 2 right, 3 middle; 0 for plain moves
  int x = 0, y = 0;  // relative to the control
};

class Control {
 public:
  Control(Window& window, Frame* parent, std::string name, int index, Rect rect);
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  const std::string& name() const { return name_; }
  int index() const { return index_; }
  Window& window() const { return window_; }
  Frame* parent() const { return parent_; }

  Rect rect() const { return rect_; }  // relative to the parent (or window)
  Rect windowRect() const;             // relative to the window
  void setRect(Rect r);
  void move(int x, int y) { setRect({x, y, rect_.w, rect_.h}); }

  bool visible() const { return visible_; }
  void setVisible(bool v);
  void show() { setVisible(true); }
  void hide() { setVisible(false); }
  bool enabled() const { return enabled_; }
  void setEnabled(bool e);
  // Visible itself, every parent frame visible, and the window shown.
  bool shownOnScreen() const;

  std::function<void(const MouseArgs&)> onClick;
  std::function<void(const MouseArgs&)> onMouseDown;
  std::function<void(const MouseArgs&)> onMouseUp;
  std::function<void(const MouseArgs&)> onMouseMove;
  // Key presses while the control has the focus; true when handled.
  std::function<bool(int key)> onKeyDown;

  virtual void draw(Surface& target, int ox, int oy) = 0;
  virtual bool acceptsTextInput() const { return false; }

 protected:
  void invalidate();

 private:
  Window& window_;
  Frame* parent_;
  std::string name_;
  int index_;
  Rect rect_;
  bool visible_ = true;
  bool enabled_ = true;
};

enum class Align { Left, Center, Right };

class Label : public Control {
 public:
  Label(Window& w, Frame* parent, std::string name, int index, Rect rect, std::string caption,
        int fontPx);
  const std::string& caption() const { return caption_; }
  void setCaption(const std::string& c);
  std::uint32_t foreColor() const { return fore_; }
  void setForeColor(std::uint32_t rgb);
  void setBackColor(std::optional<std::uint32_t> rgb);  // nothing = transparent
  void setAlign(Align a);
  // A dark rim around the letters keeps text readable over pictures.
  void setOutline(std::optional<std::uint32_t> rgb);
  int fontPx() const { return fontPx_; }
  void draw(Surface& target, int ox, int oy) override;

 private:
  std::string caption_;
  std::uint32_t fore_ = 0;
  std::optional<std::uint32_t> back_;
  Align align_ = Align::Left;
  std::optional<std::uint32_t> outline_;
  int fontPx_;
};

class Frame : public Control {
 public:
  Frame(Window& w, Frame* parent, std::string name, int index, Rect rect);
  const std::string& tag() const { return tag_; }
  void setTag(std::string t) { tag_ = std::move(t); }
  void setBackColor(std::optional<std::uint32_t> rgb);
  void setBorderColor(std::optional<std::uint32_t> rgb);
  const std::vector<Control*>& children() const { return children_; }
  void addChild(Control* c) { children_.push_back(c); }
  void draw(Surface& target, int ox, int oy) override;

 private:
  std::string tag_;
  std::optional<std::uint32_t> back_;
  std::optional<std::uint32_t> border_;
  std::vector<Control*> children_;
};

class TextBox : public Control {
 public:
  TextBox(Window& w, Frame* parent, std::string name, int index, Rect rect, int fontPx);
  const std::string& text() const { return text_; }
  void setText(const std::string& t);
  const std::string& composition() const { return composition_; }
  // Called by the pump with text input for the focused box.
  void insertText(const std::string& utf8);
  void setComposition(const std::string& utf8);
  void backspace();
  bool acceptsTextInput() const override { return true; }
  void draw(Surface& target, int ox, int oy) override;
  std::function<void()> onEnter;

 private:
  std::string text_;
  std::string composition_;
  int fontPx_;
};

// A picture control: owns a surface the size of its picture area.
class PictureBox : public Control {
 public:
  PictureBox(Window& w, Frame* parent, std::string name, int index, Rect rect);
  // The picture brought up to date first when it was marked stale.
  Surface& picture() {
    renderIfStale();
    return picture_;
  }
  const Surface& picture() const {
    renderIfStale();
    return picture_;
  }
  // A picture produced on demand: after markStale() it is rendered once, the
  // next time anyone reads it or the window paints, however many times it was
  // marked in between (a scene that changes several times before the screen
  // shows it is drawn once).
  void setRenderer(std::function<void(Surface&)> render) { render_ = std::move(render); }
  void markStale() {
    stale_ = true;
    invalidate();
  }
  // Replaces the picture; the control keeps its size.
  void setPicture(Surface s);
  // Clears to the background colour.
  void clear();
  void setBackColor(std::uint32_t rgb) { back_ = rgb; }
  // Marks the picture changed so the window repaints it.
  void refresh() { invalidate(); }
  void draw(Surface& target, int ox, int oy) override;

 private:
  void renderIfStale() const {
    if (!stale_ || !render_) return;
    stale_ = false;
    render_(picture_);
  }

  mutable Surface picture_;
  std::uint32_t back_ = 0;
  std::function<void(Surface&)> render_;
  mutable bool stale_ = false;
};

// How a wait ended: its condition came true, or the scope it belonged to
// ended (or the timer it waited on was stopped) first. Code after a cancelled
// wait leaves without touching what the scope owned.
enum class WaitResult { Done, Cancelled };

// What waits belong to: a battle, a scene, a window's life. Ending a scope
// makes every wait started under it return Cancelled, innermost first as the
// stack unwinds; waits started after the end belong to the next generation
// and are not disturbed by the old one's unwinding.
class WaitScope {
 public:
  WaitScope() : current_(std::make_shared<bool>(false)) {}
  // Cancels every wait of the current generation and starts a new one.
  void end() {
    *current_ = true;
    current_ = std::make_shared<bool>(false);
  }
  // A handle a wait keeps: true once its generation has ended.
  std::shared_ptr<const bool> token() const { return current_; }

 private:
  std::shared_ptr<bool> current_;
};

// A timer belongs to a window: hiding or closing the window stops it, and no
// timer of a hidden window fires.
class Timer {
 public:
  explicit Timer(Window& window);
  ~Timer();
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;
  int interval() const { return interval_; }
  // Re-arms the timer when it is running, as setting an interval does on
  // a window timer.
  void setInterval(int ms);
  bool enabled() const { return enabled_; }
  void setEnabled(bool e);
  // Ticks so far; a wait on the timer watches it move.
  std::uint64_t ticks() const { return ticks_; }
  std::function<void()> onTick;

 private:
  friend class Ui;
  friend class Window;
  bool canFire() const;
  Ui& ui_;
  Window* window_;  // cleared if the window goes first
  int interval_ = 0;
  bool enabled_ = false;
  bool running_ = false;  // its handler is on the stack
  std::uint64_t deadline_ = 0;
  std::uint64_t ticks_ = 0;
};

class Window {
 public:
  Window(Ui& ui, std::string name, std::string caption, int w, int h);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  Ui& ui() const { return ui_; }
  const std::string& name() const { return name_; }
  int id() const { return id_; }
  int width() const { return w_; }
  int height() const { return h_; }
  const std::string& caption() const { return caption_; }
  void setCaption(const std::string& c);

  // Controls are created through the window, which owns them. A parent frame
  // makes the control's rectangle relative to the frame.
  Label& addLabel(const std::string& name, int index, Rect r, const std::string& caption,
                  int fontPx, Frame* parent = nullptr);
  Frame& addFrame(const std::string& name, int index, Rect r, Frame* parent = nullptr);
  TextBox& addTextBox(const std::string& name, int index, Rect r, int fontPx,
                      Frame* parent = nullptr);
  PictureBox& addPicture(const std::string& name, int index, Rect r, Frame* parent = nullptr);

  Control* find(const std::string& name, int index = 0) const;
  template <class T>
  T& get(const std::string& name, int index = 0) const {
    return dynamic_cast<T&>(*find(name, index));
  }
  // The deepest visible, enabled control under a window point.
  Control* controlAt(int x, int y) const;
  const std::vector<std::unique_ptr<Control>>& controls() const { return controls_; }

  void setBackColor(std::uint32_t rgb);
  // A picture painted under the controls (title artwork).
  void setBackdrop(Surface s);

  bool visible() const { return visible_; }
  void show();
  // Shows the window and handles events until it is hidden; other windows get
  // no input meanwhile.
  void showModal();
  void hide();
  void centreOnScreen();
  void setPosition(int x, int y);
  int x() const { return x_; }
  int y() const { return y_; }

  Control* focus() const { return focus_; }
  void setFocus(Control* c);

  // Key presses seen by the window before its controls; true when handled.
  std::function<bool(int key, const InputEvent& ev)> onKeyDown;
  // The close button; without a handler the window just hides.
  std::function<void()> onClose;

  // Waits of handlers that belong to this window's current use; a window
  // the game re-opens (the battle window each fight) ends it on reset.
  WaitScope& scope() { return scope_; }
  // Stops every timer of the window and ends its wait scope: the window can
  // be shown again afresh, and no handler of its old use goes on.
  void reset();

  void invalidate() { dirty_ = true; }
  bool dirty() const { return dirty_; }
  // Composes the window into its frame buffer (when changed) and hands it to
  // the backend.
  void paint();
  const Surface& frame() const { return frame_; }

 private:
  friend class Ui;
  friend class Timer;
  template <class T, class... A>
  T& add(Frame* parent, A&&... args);
  void stopTimers();

  Ui& ui_;
  std::string name_;
  std::string caption_;
  int id_;
  int w_, h_;
  int x_ = 0, y_ = 0;
  bool visible_ = false;
  bool dirty_ = true;
  std::uint32_t back_ = 0xC0C0C0;
  Surface backdrop_;
  Surface frame_;
  Control* focus_ = nullptr;
  Control* pressed_ = nullptr;
  int pressedButton_ = 0;
  std::vector<std::unique_ptr<Control>> controls_;
  std::vector<Control*> topLevel_;
  std::vector<Timer*> timers_;
  WaitScope scope_;
};

class Ui {
 public:
  explicit Ui(Backend& backend);
  ~Ui();
  Backend& backend() { return backend_; }

  // Handles every pending input event, fires due timers and repaints changed
  // windows, then returns.
  void pump();
  // Blocks until input arrives or the next timer is due.
  void waitForEvents();
  // Waits and pumps until the condition holds, or until `scope` (when
  // given) ends.
  template <class Pred>
  WaitResult waitUntil(Pred done, const WaitScope* scope = nullptr) {
    const auto cancelled = scope ? scope->token() : nullptr;
    pump();
    for (;;) {
      if (cancelled && *cancelled) return WaitResult::Cancelled;
      if (done()) return WaitResult::Done;
      waitForEvents();
      pump();
    }
  }
  // Arms `timer` for `ms` and waits for its next tick. A timer stopped before
  // it ticks (its window hidden or closed, or stopped by another handler)
  // cancels the wait instead of leaving it blocked for ever; so does the end
  // of `scope`. A second wait on a timer that is already waited on re-arms it,
  // and both end at its tick.
  WaitResult waitForTick(Timer& timer, int ms, const WaitScope* scope = nullptr);

  Window* findWindow(const std::string& name) const;
  const std::vector<Window*>& windows() const { return windows_; }

  // Cached text masks, keyed by size and text.
  const AlphaMask& textMask(const std::string& utf8, int pixelSize);
  int textWidth(const std::string& utf8, int pixelSize);
  int lineHeight(int pixelSize);

 private:
  friend class Window;
  friend class Timer;
  void dispatch(const InputEvent& ev);
  void fireTimers();
  std::optional<std::uint64_t> nextDeadline() const;

  Backend& backend_;
  std::vector<Window*> windows_;
  std::vector<Window*> modal_;
  std::vector<Timer*> timers_;
  std::vector<InputEvent> pending_;
  std::map<std::pair<int, std::string>, AlphaMask> textCache_;
};

}  // namespace plat
