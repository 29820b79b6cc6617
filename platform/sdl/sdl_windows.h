#pragma once
// The SDL windows behind the game's windows: each shows its logical frame
// scaled by a whole factor, or letterboxed over the whole display in
// fullscreen, maps pointer positions back to logical pixels, and can lay a
// short note over its frame for a few seconds.
#include <SDL.h>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/screenshot.h"
#include "platform/surface.h"
#include "window_geometry.h"

namespace plat {

class SdlWindows {
 public:
  // `scale` is the factor the player chose before; without one, the first
  // window picks the largest that fits comfortably on the desktop.
  // `rememberScale` stores a factor the player chooses. Notes are written
  // with `text`.
  SdlWindows(TextRenderer& text, std::optional<int> scale, std::function<void(int)> rememberScale);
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
  SavedScreenshot screenshot(int id) const;

  // Lines laid over the bottom of the window's frame for `durationMs`; the
  // frame itself (and so a screenshot) is untouched.
  void showNote(int id, std::vector<std::string> lines, std::uint64_t durationMs);
  // When the next note is due to go.
  std::optional<std::uint64_t> noteDeadline() const;
  // Takes away the notes whose time is up.
  void expireNotes();

  // The SDL window behind one of ours, for a look at its place and size.
  SDL_Window* handle(int id) const;
  // The factor windows are shown at, each at most what fits the desktop.
  int scale() const { return scale_ > 0 ? scale_ : 1; }

 private:
  struct Note {
    std::vector<std::string> lines;
    std::uint64_t until = 0;
  };
  struct Win {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;  // logical size
    bool fullscreen = false;
    SDL_Rect windowed{};  // place and size to go back to from fullscreen
    // Where the window was last put, and twice the centre it is kept
    // around while the factor changes; a window found elsewhere was moved
    // by the player and is kept around its new centre.
    std::optional<SDL_Point> placed;
    int centre2x = 0, centre2y = 0;
    Rect dest{};   // where the frame was last drawn, in window pixels
    Surface last;  // kept for exposes and screenshots
    std::optional<Note> note;
  };

  Win* find(int id);
  const Win* find(int id) const;
  void makeRenderer(Win& win);
  void destroyRenderer(Win& win);
  Rect usable(const Win& win) const;
  // The frame around the window, or a typical one before it is known.
  Borders borders(const Win& win, bool guessWhenUnknown) const;
  int fittingScale(const Win& win) const;
  int scaleFor(const Win& win) const;
  // Sets the window's place and size, remembering where it was put.
  void place(Win& win, Rect r);
  // Keeps the window's centre unless the player moved it since it was put.
  void anchor(Win& win);
  void applyScale(Win& win);
  void draw(Win& win);

  TextRenderer& text_;
  int scale_;  // 0 until the first window has picked one
  std::function<void(int)> rememberScale_;
  int nextId_ = 1;
  std::map<int, Win> windows_;
};

}  // namespace plat
