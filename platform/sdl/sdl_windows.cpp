/*
 * Keeps the game's windows. Each has an SDL window, a renderer and a streaming texture the size of
 * the game's frame, and is stored under an id from a counter that only grows. All windows share
 * one display factor: the configured one, or one chosen when the first window opens. Each window
 * uses the smaller of that factor and the largest that fits its display. Windows are placed around
 * a doubled centre point. place() records where it put a window, and anchor() adopts a new centre
 * only when the window has moved since.
 */
#include "sdl_windows.h"

#include <algorithm>
#include <ctime>
#include <stdexcept>

#include "sdl_note.h"

namespace plat {

namespace {

// The first window takes the largest factor at which it and its frame fill
// no more than this share of the desktop: big enough to read, with room
// left for the rest of the desktop.
constexpr double kComfortableShare = 0.9;

// A title bar and thin edges, assumed until the window manager says.
constexpr Borders kTypicalBorders{32, 4, 4, 4};

Rect toRect(const SDL_Rect& r) { return {r.x, r.y, r.w, r.h}; }
SDL_Rect toSdl(const Rect& r) { return {r.x, r.y, r.w, r.h}; }

int displayOf(SDL_Window* near) {
  const int display = near ? SDL_GetWindowDisplayIndex(near) : 0;
  return display < 0 ? 0 : display;
}

Rect usableBounds(SDL_Window* near) {
  SDL_Rect r{0, 0, 0, 0};
  // A failed query or an empty area falls back to 1024 by 768 at the origin, so fitting always has
  // a non-empty area to work with.
  if (SDL_GetDisplayUsableBounds(displayOf(near), &r) != 0 || r.w <= 0 || r.h <= 0) {
    r = {0, 0, 1024, 768};
  }
  return toRect(r);
}

std::runtime_error sdlFailure(const std::string& what) {
  return std::runtime_error(what + ": " + SDL_GetError());
}

}  // namespace

SdlWindows::SdlWindows(TextRenderer& text, std::optional<int> scale,
                       std::function<void(int)> rememberScale)
    : text_(text),
      scale_(scale ? std::clamp(*scale, 1, kMaxScale) : 0),
      rememberScale_(std::move(rememberScale)) {}

SdlWindows::~SdlWindows() {
  while (!windows_.empty()) close(windows_.begin()->first);
}

SdlWindows::Win* SdlWindows::find(int id) {
  auto it = windows_.find(id);
  return it == windows_.end() ? nullptr : &it->second;
}

const SdlWindows::Win* SdlWindows::find(int id) const {
  auto it = windows_.find(id);
  return it == windows_.end() ? nullptr : &it->second;
}

SDL_Window* SdlWindows::handle(int id) const {
  const Win* win = find(id);
  return win ? win->window : nullptr;
}

int SdlWindows::open(const std::string& caption, int w, int h) {
  Win win;
  win.w = std::max(w, 1);
  win.h = std::max(h, 1);
  // The window is created hidden; applyScale below sizes and places it before show() makes it
  // visible.
  win.window = SDL_CreateWindow(caption.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                win.w, win.h, SDL_WINDOW_HIDDEN);
  if (!win.window) throw sdlFailure("cannot create the window \"" + caption + "\"");
  try {
    makeRenderer(win);
  } catch (...) {
    SDL_DestroyWindow(win.window);
    throw;
  }
  // Only the first window to open picks the factor, with typical borders assumed when SDL cannot
  // report them yet.
  if (scale_ == 0) {
    scale_ = largestFittingScale(usable(win), borders(win, true), win.w, win.h, kComfortableShare);
  }
  int id = nextId_++;
  // The Win is moved into the map before applyScale, so place() records the position on the stored
  // copy.
  Win& stored = windows_.emplace(id, std::move(win)).first->second;
  applyScale(stored);
  return id;
}

void SdlWindows::close(int id) {
  Win* win = find(id);
  if (!win) return;
  destroyRenderer(*win);
  SDL_DestroyWindow(win->window);
  windows_.erase(id);
}

void SdlWindows::setCaption(int id, const std::string& caption) {
  if (Win* win = find(id)) SDL_SetWindowTitle(win->window, caption.c_str());
}

void SdlWindows::show(int id, bool visible) {
  Win* win = find(id);
  if (!win) return;
  if (visible) {
    SDL_ShowWindow(win->window);
    SDL_RaiseWindow(win->window);
    draw(*win);
  } else {
    SDL_HideWindow(win->window);
  }
}

void SdlWindows::move(int id, int x, int y) {
  Win* win = find(id);
  if (!win || win->fullscreen) return;
  // Logical desktop positions are physical ones divided by the factor;
  // mapping the window's centre keeps a centred window centred even when it
  // had to use a smaller factor to fit.
  const Rect ub = usable(*win);
  const Rect lb = screenBounds();
  const int f = scale();
  // Example: with the usable area at x 0, factor 2, logical x 100 and a 320-wide frame, centre2x =
  // 2*(0 + 100*2) + 640 = 1040, a centre at 520. Doubling keeps odd sizes exact.
  win->centre2x = 2 * (ub.x + (x - lb.x) * f) + win->w * f;
  win->centre2y = 2 * (ub.y + (y - lb.y) * f) + win->h * f;
  const int s = scaleFor(*win);
  place(*win, placeAround(win->centre2x, win->centre2y, win->w * s, win->h * s, ub,
                          borders(*win, false)));
}

void SdlWindows::present(int id, const Surface& frame) {
  Win* win = find(id);
  if (!win || frame.empty()) return;
  // A frame of a new size rebuilds the texture at that size and places the window again. w and h
  // are set first because makeRenderer reads them.
  if (frame.width() != win->w || frame.height() != win->h) {
    win->w = frame.width();
    win->h = frame.height();
    destroyRenderer(*win);
    makeRenderer(*win);
    applyScale(*win);
  }
  win->last = frame;
  // The frame is kept in last, so the texture can be refilled after a renderer reset.
  SDL_UpdateTexture(win->texture, nullptr, win->last.data(), win->w * 4);
  draw(*win);
}

Rect SdlWindows::screenBounds() const {
  SDL_Window* near = windows_.empty() ? nullptr : windows_.begin()->second.window;
  const Rect ub = usableBounds(near);
  const int f = scale();
  // Integer division: a 1366-pixel-wide area at factor 2 is 683 logical pixels wide, and any
  // remainder is dropped.
  return {ub.x / f, ub.y / f, ub.w / f, ub.h / f};
}

std::optional<Rect> SdlWindows::bounds(int id) const {
  const Win* win = find(id);
  if (!win) return std::nullopt;
  int x = 0, y = 0, w = 0, h = 0;
  SDL_GetWindowPosition(win->window, &x, &y);
  SDL_GetWindowSize(win->window, &w, &h);
  int top = 0, left = 0, bottom = 0, right = 0;
  SDL_GetWindowBordersSize(win->window, &top, &left, &bottom, &right);
  // The inverse of move(): desktop pixels over the factor, rounded outwards
  // so the rectangle never claims less than the window covers.
  const Rect ub = usable(*win);
  const Rect lb = screenBounds();
  const int f = scale();
  // Rounds toward minus infinity, so floorDiv(-3, 2) is -2 where C++ division gives -1. The far
  // edges use the negated form as a ceiling: 5 over 2 gives 3.
  auto floorDiv = [](int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); };
  const int x0 = floorDiv(x - left - ub.x, f), y0 = floorDiv(y - top - ub.y, f);
  const int x1 = -floorDiv(-(x + w + right - ub.x), f);
  const int y1 = -floorDiv(-(y + h + bottom - ub.y), f);
  return Rect{lb.x + x0, lb.y + y0, x1 - x0, y1 - y0};
}

void SdlWindows::setTextInput(int id, bool on, Rect area) {
  if (!on) {
    SDL_StopTextInput();
    return;
  }
  const Win* win = find(id);
  if (!win) return;
  // The factor in use is read back from the displayed width: a 640-wide dest for a 320-wide frame
  // gives 2, and it is never below 1.
  const int s = std::max(win->dest.w / win->w, 1);
  SDL_Rect r{win->dest.x + area.x * s, win->dest.y + area.y * s, area.w * s, area.h * s};
  SDL_StartTextInput();
  SDL_SetTextInputRect(&r);
}

std::optional<int> SdlWindows::idOf(Uint32 sdlWindowId) const {
  for (const auto& [id, win] : windows_) {
    if (SDL_GetWindowID(win.window) == sdlWindowId) return id;
  }
  return std::nullopt;
}

void SdlWindows::toLogical(int id, int& x, int& y) const {
  if (const Win* win = find(id)) toFramePixels(win->dest, win->w, x, y);
}

void SdlWindows::repaint(int id) {
  if (Win* win = find(id)) draw(*win);
}

void SdlWindows::rebuildAll() {
  for (auto& [id, win] : windows_) {
    destroyRenderer(win);
    makeRenderer(win);
    draw(win);
  }
}

void SdlWindows::cycleScale(int id) {
  const Win* focused = find(id);
  if (!focused) return;
  const int now = scaleFor(*focused);
  // Steps the factor up by one until it reaches fittingScale for this window, then wraps to 1;
  // with 3 fitting the cycle is 1, 2, 3, 1. Every window is then placed again, and rememberScale_
  // receives the new factor.
  scale_ = now >= fittingScale(*focused) ? 1 : now + 1;
  for (auto& [wid, win] : windows_) {
    applyScale(win);
    draw(win);
  }
  rememberScale_(scale_);
}

void SdlWindows::toggleFullscreen(int id) {
  Win* win = find(id);
  if (!win) return;
  // Fullscreen is a borderless window over the whole display, set and undone
  // here rather than asked of the window manager: without one (or with one
  // that ignores the request) the window would keep its size while drawing
  // as if it had the display's.
  if (!win->fullscreen) {
    SDL_GetWindowPosition(win->window, &win->windowed.x, &win->windowed.y);
    SDL_GetWindowSize(win->window, &win->windowed.w, &win->windowed.h);
    SDL_Rect display{0, 0, 0, 0};
    if (SDL_GetDisplayBounds(displayOf(win->window), &display) != 0) return;
    win->fullscreen = true;
    SDL_SetWindowBordered(win->window, SDL_FALSE);
    SDL_SetWindowSize(win->window, display.w, display.h);
    SDL_SetWindowPosition(win->window, display.x, display.y);
    SDL_RaiseWindow(win->window);
  } else {
    win->fullscreen = false;
    SDL_SetWindowBordered(win->window, SDL_TRUE);
    const int s = scaleFor(*win);
    // An unchanged size means the factor did not change during fullscreen, so the saved rectangle
    // is reused as it is.
    if (win->windowed.w == win->w * s && win->windowed.h == win->h * s) {
      place(*win, toRect(win->windowed));
    } else {
      // The factor changed meanwhile: the same centre, the new size.
      win->centre2x = 2 * win->windowed.x + win->windowed.w;
      win->centre2y = 2 * win->windowed.y + win->windowed.h;
      place(*win, placeAround(win->centre2x, win->centre2y, win->w * s, win->h * s, usable(*win),
                              borders(*win, false)));
    }
  }
  draw(*win);
}

SavedScreenshot SdlWindows::screenshot(int id) const {
  const Win* win = find(id);
  // An empty path with an error text marks failure, which is what reportScreenshot checks.
  if (!win || win->last.empty()) return {"", "the window shows nothing yet"};
  // Saved from the last frame at its own size, so the black border and any note are not in the
  // picture.
  return saveScreenshot(win->last, std::time(nullptr));
}

void SdlWindows::showNote(int id, std::vector<std::string> lines, std::uint64_t durationMs) {
  Win* win = find(id);
  if (!win) return;
  // A new note replaces any earlier one on this window. Its deadline is on SDL's tick clock, the
  // clock that expireNotes compares against.
  win->note = Note{std::move(lines), SDL_GetTicks64() + durationMs};
  draw(*win);
}

std::optional<std::uint64_t> SdlWindows::noteDeadline() const {
  std::optional<std::uint64_t> next;
  for (const auto& [id, win] : windows_) {
    // Gives the earliest deadline over all windows, or none, so the event wait can wake in time to
    // clear that note.
    if (win.note && (!next || win.note->until < *next)) next = win.note->until;
  }
  return next;
}

void SdlWindows::expireNotes() {
  const std::uint64_t now = SDL_GetTicks64();
  for (auto& [id, win] : windows_) {
    if (win.note && win.note->until <= now) {
      win.note.reset();
      draw(win);
    }
  }
}

void SdlWindows::makeRenderer(Win& win) {
  // The windows show small pictures scaled by whole factors: the software
  // renderer does that well and starts far faster than a GL driver.
  win.renderer = SDL_CreateRenderer(win.window, -1, SDL_RENDERER_SOFTWARE);
  if (!win.renderer) win.renderer = SDL_CreateRenderer(win.window, -1, 0);
  if (!win.renderer) throw sdlFailure("cannot draw into a window");
  win.texture = SDL_CreateTexture(win.renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                  win.w, win.h);
  if (!win.texture) {
    SDL_DestroyRenderer(win.renderer);
    win.renderer = nullptr;
    throw sdlFailure("cannot create a window texture");
  }
  // After a device reset the last frame is uploaded again. After a size change last still has the
  // old size, so the texture stays empty until present() fills it.
  if (win.last.width() == win.w && win.last.height() == win.h) {
    SDL_UpdateTexture(win.texture, nullptr, win.last.data(), win.w * 4);
  }
}

void SdlWindows::destroyRenderer(Win& win) {
  if (win.texture) SDL_DestroyTexture(win.texture);
  if (win.renderer) SDL_DestroyRenderer(win.renderer);
  win.texture = nullptr;
  win.renderer = nullptr;
}

Rect SdlWindows::usable(const Win& win) const { return usableBounds(win.window); }

Borders SdlWindows::borders(const Win& win, bool guessWhenUnknown) const {
  Borders b;
  if (SDL_GetWindowBordersSize(win.window, &b.top, &b.left, &b.bottom, &b.right) != 0) {
    // The first window guesses typical borders, so its factor leaves room for a frame. Elsewhere,
    // unknown borders count as none.
    return guessWhenUnknown ? kTypicalBorders : Borders{};
  }
  return b;
}

int SdlWindows::fittingScale(const Win& win) const {
  // A share of 1.0 allows the whole usable area, so F10 can reach a larger factor than the 0.9
  // share chosen at start.
  return largestFittingScale(usable(win), borders(win, false), win.w, win.h, 1.0);
}

int SdlWindows::scaleFor(const Win& win) const { return std::min(scale(), fittingScale(win)); }

void SdlWindows::place(Win& win, Rect r) {
  int w = 0, h = 0;
  SDL_GetWindowSize(win.window, &w, &h);
  if (w != r.w || h != r.h) SDL_SetWindowSize(win.window, r.w, r.h);
  SDL_SetWindowPosition(win.window, r.x, r.y);
  // Records where place() put the window, so anchor() can tell a move by the user from its own.
  win.placed = SDL_Point{r.x, r.y};
}

void SdlWindows::anchor(Win& win) {
  int x = 0, y = 0, w = 0, h = 0;
  SDL_GetWindowPosition(win.window, &x, &y);
  SDL_GetWindowSize(win.window, &w, &h);
  // If the window is still where place() left it, the stored centre is kept. Otherwise its current
  // centre becomes the new anchor.
  if (win.placed && win.placed->x == x && win.placed->y == y) return;
  win.centre2x = 2 * x + w;
  win.centre2y = 2 * y + h;
}

void SdlWindows::applyScale(Win& win) {
  // While fullscreen the new factor waits for the way back.
  if (win.fullscreen) return;
  anchor(win);
  const int s = scaleFor(win);
  place(win, placeAround(win.centre2x, win.centre2y, win.w * s, win.h * s, usable(win),
                         borders(win, false)));
}

void SdlWindows::draw(Win& win) {
  int ow = 0, oh = 0;
  SDL_GetRendererOutputSize(win.renderer, &ow, &oh);
  // dest is recomputed on every draw from the renderer's real output size. Mouse mapping and the
  // text-input rectangle both read it.
  win.dest = letterbox(ow, oh, win.w, win.h);
  SDL_SetRenderDrawColor(win.renderer, 0, 0, 0, 255);
  SDL_RenderClear(win.renderer);
  const SDL_Rect dest = toSdl(win.dest);
  if (!win.last.empty()) SDL_RenderCopy(win.renderer, win.texture, nullptr, &dest);
  if (win.note)
    drawNote(win.renderer, text_, dest, std::max(1, win.dest.w / win.w), win.note->lines);
  SDL_RenderPresent(win.renderer);
}

}  // namespace plat
