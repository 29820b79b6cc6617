#include "sdl_windows.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <stdexcept>

#include "platform/paths.h"
#include "platform/picture_io.h"

namespace plat {

namespace {

// Factors above 3 make the game's small windows look coarse rather than
// readable; the fullscreen view is the way to go bigger.
constexpr int kMaxScale = 3;

int floorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

bool isFolder(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string picturesFolder() {
  if (const char* xdg = std::getenv("XDG_PICTURES_DIR"); xdg && isFolder(xdg)) return xdg;
  if (const char* home = std::getenv("HOME"); home && *home) {
    std::string pics = std::string(home) + "/Pictures";
    if (isFolder(pics)) return pics;
  }
  return ".";
}

SDL_Rect usableBounds(SDL_Window* near) {
  int display = near ? SDL_GetWindowDisplayIndex(near) : 0;
  SDL_Rect r{0, 0, 0, 0};
  if (display < 0 || SDL_GetDisplayUsableBounds(display, &r) != 0 || r.w <= 0 || r.h <= 0) {
    r = {0, 0, 1024, 768};
  }
  return r;
}

std::runtime_error sdlFailure(const std::string& what) {
  return std::runtime_error(what + ": " + SDL_GetError());
}

}  // namespace

SdlWindows::SdlWindows(int scale, std::function<void(int)> rememberScale)
    : scale_(std::clamp(scale, 1, kMaxScale)), rememberScale_(std::move(rememberScale)) {}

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

int SdlWindows::open(const std::string& caption, int w, int h) {
  Win win;
  win.w = std::max(w, 1);
  win.h = std::max(h, 1);
  win.window = SDL_CreateWindow(caption.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                win.w, win.h, SDL_WINDOW_HIDDEN);
  if (!win.window) throw sdlFailure("cannot create the window \"" + caption + "\"");
  try {
    makeRenderer(win);
  } catch (...) {
    SDL_DestroyWindow(win.window);
    throw;
  }
  int id = nextId_++;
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
  // Logical desktop positions are physical ones divided by the chosen
  // factor; mapping the window's centre keeps a centred window centred even
  // when it had to use a smaller factor to fit.
  const SDL_Rect ub = usableBounds(win->window);
  const Rect lb = screenBounds();
  const int s = scaleFor(*win);
  const int cx = ub.x + (x - lb.x) * scale_ + win->w * scale_ / 2;
  const int cy = ub.y + (y - lb.y) * scale_ + win->h * scale_ / 2;
  SDL_SetWindowPosition(win->window, cx - win->w * s / 2, cy - win->h * s / 2);
}

void SdlWindows::present(int id, const Surface& frame) {
  Win* win = find(id);
  if (!win || frame.empty()) return;
  if (frame.width() != win->w || frame.height() != win->h) {
    win->w = frame.width();
    win->h = frame.height();
    destroyRenderer(*win);
    makeRenderer(*win);
    applyScale(*win);
  }
  win->last = frame;
  SDL_UpdateTexture(win->texture, nullptr, win->last.data(), win->w * 4);
  draw(*win);
}

Rect SdlWindows::screenBounds() const {
  SDL_Window* near = windows_.empty() ? nullptr : windows_.begin()->second.window;
  const SDL_Rect ub = usableBounds(near);
  return {ub.x / scale_, ub.y / scale_, ub.w / scale_, ub.h / scale_};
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
  const SDL_Rect ub = usableBounds(win->window);
  const Rect lb = screenBounds();
  const int x0 = floorDiv(x - left - ub.x, scale_), y0 = floorDiv(y - top - ub.y, scale_);
  const int x1 = -floorDiv(-(x + w + right - ub.x), scale_);
  const int y1 = -floorDiv(-(y + h + bottom - ub.y), scale_);
  return Rect{lb.x + x0, lb.y + y0, x1 - x0, y1 - y0};
}

void SdlWindows::setTextInput(int id, bool on, Rect area) {
  if (!on) {
    SDL_StopTextInput();
    return;
  }
  const Win* win = find(id);
  if (!win) return;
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
  const Win* win = find(id);
  if (!win || win->dest.w <= 0) return;
  const int s = std::max(win->dest.w / win->w, 1);
  x = floorDiv(x - win->dest.x, s);
  y = floorDiv(y - win->dest.y, s);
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
  scale_ = scale_ >= fittingScale(*focused) ? 1 : scale_ + 1;
  for (auto& [wid, win] : windows_) {
    applyScale(win);
    draw(win);
  }
  rememberScale_(scale_);
}

void SdlWindows::toggleFullscreen(int id) {
  Win* win = find(id);
  if (!win) return;
  win->fullscreen = !win->fullscreen;
  // Leaving fullscreen, SDL puts back the windowed size and place it kept.
  SDL_SetWindowFullscreen(win->window, win->fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  draw(*win);
}

std::optional<std::string> SdlWindows::screenshot(int id) const {
  const Win* win = find(id);
  if (!win || win->last.empty()) return std::nullopt;
  char stamp[32];
  const std::time_t t = std::time(nullptr);
  std::tm local{};
  localtime_r(&t, &local);
  std::strftime(stamp, sizeof stamp, "morak-%Y%m%d-%H%M%S", &local);
  const std::string base = picturesFolder() + "/" + stamp;
  // Two shots within one second must not overwrite each other.
  std::string path = base + ".png";
  for (int n = 2; fileExists(path); ++n) path = base + "-" + std::to_string(n) + ".png";
  if (!writePngFile(path, win->last)) return std::nullopt;
  return path;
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

int SdlWindows::fittingScale(const Win& win) const {
  const SDL_Rect ub = usableBounds(win.window);
  int top = 0, left = 0, bottom = 0, right = 0;
  SDL_GetWindowBordersSize(win.window, &top, &left, &bottom, &right);
  const int fit = std::min((ub.w - left - right) / win.w, (ub.h - top - bottom) / win.h);
  return std::clamp(fit, 1, kMaxScale);
}

int SdlWindows::scaleFor(const Win& win) const { return std::min(scale_, fittingScale(win)); }

void SdlWindows::applyScale(Win& win) {
  const int s = scaleFor(win);
  if (win.fullscreen) {
    // Only recorded while fullscreen; it applies on leaving.
    SDL_SetWindowSize(win.window, win.w * s, win.h * s);
    return;
  }
  int x = 0, y = 0, w = 0, h = 0;
  SDL_GetWindowPosition(win.window, &x, &y);
  SDL_GetWindowSize(win.window, &w, &h);
  if (w == win.w * s && h == win.h * s) return;
  SDL_SetWindowSize(win.window, win.w * s, win.h * s);
  SDL_SetWindowPosition(win.window, x + (w - win.w * s) / 2, y + (h - win.h * s) / 2);
}

void SdlWindows::draw(Win& win) {
  int ow = 0, oh = 0;
  SDL_GetRendererOutputSize(win.renderer, &ow, &oh);
  const int s = std::max(1, std::min(ow / win.w, oh / win.h));
  win.dest = {(ow - win.w * s) / 2, (oh - win.h * s) / 2, win.w * s, win.h * s};
  SDL_SetRenderDrawColor(win.renderer, 0, 0, 0, 255);
  SDL_RenderClear(win.renderer);
  if (!win.last.empty()) SDL_RenderCopy(win.renderer, win.texture, nullptr, &win.dest);
  SDL_RenderPresent(win.renderer);
}

}  // namespace plat
