#pragma once
// The SDL windows behind the game's windows: each shows its logical frame
// scaled by a whole factor, or letterboxed on the desktop in fullscreen, and
// maps pointer positions back to logical pixels.
#include <SDL.h>

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "platform/surface.h"

namespace plat {

class SdlWindows {
 public:
  // `scale` is the remembered factor; `rememberScale` stores a new choice.
  SdlWindows(int scale, std::function<void(int)> rememberScale);
  ~SdlWindows();
  SdlWindows(const SdlWindows&) = delete;
  SdlWindows& operator=(const SdlWindows&) = delete;

  int open(const std::string& caption, int w, int h);
  void close(int id);
  void setCaption(int id, const std::string& caption);
  void show(int id, bool visible);
  void move(int id, int x, int y);
  void present(int id, const Surface& frame);
  Rect screenBounds() const;
  // The window's place and size on the desktop, frame included, in the
  // logical pixels of screenBounds().
  std::optional<Rect> bounds(int id) const;
  void setTextInput(int id, bool on, Rect area);

  // Our id for an SDL window, if it is one of ours.
  std::optional<int> idOf(Uint32 sdlWindowId) const;
  // Window coordinates to logical frame pixels.
  void toLogical(int id, int& x, int& y) const;

  void repaint(int id);
  // After the renderers lost their textures.
  void rebuildAll();

  // The comfort keys.
  void cycleScale(int id);
  void toggleFullscreen(int id);
  // Writes the window's frame as a PNG; the path written, or nothing.
  std::optional<std::string> screenshot(int id) const;

 private:
  struct Win {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;  // logical size
    bool fullscreen = false;
    SDL_Rect dest{};  // where the frame was last drawn, in window pixels
    Surface last;     // kept for exposes and screenshots
  };

  Win* find(int id);
  const Win* find(int id) const;
  void makeRenderer(Win& win);
  void destroyRenderer(Win& win);
  int fittingScale(const Win& win) const;
  int scaleFor(const Win& win) const;
  void applyScale(Win& win);
  void draw(Win& win);

  int scale_;
  std::function<void(int)> rememberScale_;
  int nextId_ = 1;
  std::map<int, Win> windows_;
};

}  // namespace plat
