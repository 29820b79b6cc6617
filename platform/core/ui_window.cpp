/*
 * Manages one top-level window: it opens the backend window, owns its controls, finds the control
 * under the pointer, and when dirty repaints into frame_ and hands it to the backend. controls_
 * owns every control, while topLevel_ and each frame's children only point at them and fix drawing
 * and hit order. The destructor unregisters the window from the Ui and detaches its timers so none
 * keeps a pointer to it.
 */
#include <algorithm>

#include "platform/ui.h"

namespace plat {

Window::Window(Ui& ui, std::string name, std::string caption, int w, int h)
    : ui_(ui),
      name_(std::move(name)),
      caption_(std::move(caption)),
      id_(ui.backend().openWindow(caption_, w, h)),
      w_(w),
      h_(h),
      frame_(w, h, back_) {
  ui_.windows_.push_back(this);
}

Window::~Window() {
  // Timers may outlive the window; clearing window_ stops them firing and makes their destructors
  // skip this window.
  for (Timer* t : timers_) t->window_ = nullptr;
  auto& ws = ui_.windows_;
  ws.erase(std::remove(ws.begin(), ws.end(), this), ws.end());
  auto& ms = ui_.modal_;
  ms.erase(std::remove(ms.begin(), ms.end(), this), ms.end());
  ui_.backend().closeWindow(id_);
}

void Window::setCaption(const std::string& c) {
  caption_ = c;
  ui_.backend().setWindowCaption(id_, c);
}

template <class T, class... A>
T& Window::add(Frame* parent, A&&... args) {
  auto owned = std::make_unique<T>(*this, parent, std::forward<A>(args)...);
  T& ref = *owned;
  controls_.push_back(std::move(owned));
  // The parent frame or topLevel_ only points at the new control, for drawing and hit testing.
  if (parent) {
    parent->addChild(&ref);
  } else {
    topLevel_.push_back(&ref);
  }
  invalidate();
  return ref;
}

Label& Window::addLabel(const std::string& name, int index, Rect r, const std::string& caption,
                        int fontPx, Frame* parent) {
  return add<Label>(parent, name, index, r, caption, fontPx);
}

Frame& Window::addFrame(const std::string& name, int index, Rect r, Frame* parent) {
  return add<Frame>(parent, name, index, r);
}

TextBox& Window::addTextBox(const std::string& name, int index, Rect r, int fontPx, Frame* parent) {
  return add<TextBox>(parent, name, index, r, fontPx);
}

PictureBox& Window::addPicture(const std::string& name, int index, Rect r, Frame* parent) {
  return add<PictureBox>(parent, name, index, r);
}

Control* Window::find(const std::string& name, int index) const {
  for (const auto& c : controls_) {
    if (c->index() == index && c->name() == name) return c.get();
  }
  return nullptr;
}

namespace {

Control* hit(const std::vector<Control*>& list, int x, int y) {
  // Searched from the back, so the last added, which is drawn on top, is hit first; the first
  // visible control under the point ends the search, so nothing beneath a disabled control is
  // reached.
  for (auto it = list.rbegin(); it != list.rend(); ++it) {
    Control* c = *it;
    if (!c->visible() || !c->rect().contains(x, y)) continue;
    if (auto* f = dynamic_cast<Frame*>(c)) {
      // Children are tested in the frame's own coordinates.
      if (Control* inner = hit(f->children(), x - c->rect().x, y - c->rect().y)) return inner;
    }
    // A disabled control does not react; its container gets the pointer.
    return c->enabled() ? c : nullptr;
  }
  return nullptr;
}

}  // namespace

Control* Window::controlAt(int x, int y) const { return hit(topLevel_, x, y); }

void Window::setBackColor(std::uint32_t rgb) {
  back_ = rgb;
  invalidate();
}

void Window::setBackdrop(Surface s) {
  backdrop_ = std::move(s);
  invalidate();
}

void Window::show() {
  if (visible_) return;
  visible_ = true;
  // Painting before showing gives the window a finished first frame.
  dirty_ = true;
  paint();
  ui_.backend().showWindow(id_, true);
}

void Window::showModal() {
  show();
  ui_.modal_.push_back(this);
  struct Pop {
    Ui& ui;
    Window* w;
    ~Pop() {
      auto& ms = ui.modal_;
      ms.erase(std::remove(ms.begin(), ms.end(), w), ms.end());
    }
  } pop{ui_, this};
  // Blocks, still handling events, until the window is hidden; pop takes it off the modal stack
  // however the wait ends.
  ui_.waitUntil([this] { return !visible_; });
}

void Window::stopTimers() {
  for (Timer* t : timers_) t->setEnabled(false);
}

void Window::reset() {
  stopTimers();
  scope_.end();
}

void Window::hide() {
  // Timers stop even when the window is already hidden.
  stopTimers();
  if (!visible_) return;
  visible_ = false;
  ui_.backend().showWindow(id_, false);
}

void Window::centreOnScreen() {
  const Rect s = ui_.backend().screenBounds();
  setPosition(s.x + (s.w - w_) / 2, s.y + (s.h - h_) / 2);
}

void Window::setPosition(int x, int y) {
  x_ = x;
  y_ = y;
  ui_.backend().moveWindow(id_, x, y);
}

void Window::setFocus(Control* c) {
  if (focus_ == c) return;
  focus_ = c;
  const bool text = c && c->acceptsTextInput();
  // The backend is told whether text input is wanted, and gets the control's window rectangle when
  // it is.
  ui_.backend().setTextInput(id_, text, text ? c->windowRect() : Rect{});
  invalidate();
}

void Window::paint() {
  // Nothing is drawn for a clean or hidden window; show sets dirty_ so changes made while hidden
  // are drawn when it appears.
  if (!dirty_ || !visible_) return;
  if (backdrop_.empty()) {
    frame_.fill(back_);
  } else {
    frame_.fill(back_);
    blit(frame_, 0, 0, w_, h_, backdrop_, 0, 0, Rop::SrcCopy);
  }
  for (Control* c : topLevel_) {
    if (c->visible()) c->draw(frame_, 0, 0);
  }
  dirty_ = false;
  ui_.backend().present(id_, frame_);
}

}  // namespace plat
