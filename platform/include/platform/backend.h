#pragma once
// The one service interface between the game and the machine. SdlBackend is
// the real one; HeadlessBackend renders into memory on a virtual clock.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/events.h"
#include "platform/picture_header.h"
#include "platform/surface.h"

namespace plat {

// 8-bit coverage of one rendered line of text.
struct AlphaMask {
  int w = 0, h = 0;
  std::vector<std::uint8_t> a;
};

class TextRenderer {
 public:
  virtual ~TextRenderer() = default;
  virtual AlphaMask render(const std::string& utf8, int pixelSize) = 0;
  virtual int textWidth(const std::string& utf8, int pixelSize) = 0;
  virtual int lineHeight(int pixelSize) = 0;
};

enum class MsgIcon { Info, Warning, Error };

class Backend {
 public:
  virtual ~Backend() = default;

  // Monotonic milliseconds.
  virtual std::uint64_t nowMs() = 0;
  // Blocks until input arrives or the clock reaches the deadline (without a
  // deadline it waits for input only). Nothing means the deadline passed.
  virtual std::optional<InputEvent> waitEvent(std::optional<std::uint64_t> deadlineMs) = 0;
  virtual std::optional<InputEvent> pollEvent() = 0;

  // Windows are created hidden; sizes are logical pixels.
  virtual int openWindow(const std::string& caption, int w, int h) = 0;
  virtual void closeWindow(int id) = 0;
  virtual void setWindowCaption(int id, const std::string& caption) = 0;
  virtual void showWindow(int id, bool visible) = 0;
  virtual void moveWindow(int id, int x, int y) = 0;
  virtual void present(int id, const Surface& frame) = 0;
  // The usable desktop in logical pixels (for centring windows).
  virtual Rect screenBounds() = 0;
  // Where a window really is on the desktop, its frame included, in the
  // logical pixels of screenBounds(): a window the player moved, or one shown
  // at another factor than the desktop's, is not where its logical place and
  // size say. Nothing when the backend cannot tell.
  virtual std::optional<Rect> windowBounds(int id) {
    (void)id;
    return std::nullopt;
  }
  // Turns IME text input on for a window (with the caret area) or off.
  virtual void setTextInput(int id, bool on, Rect area) = 0;

  virtual TextRenderer& text() = 0;
  // Any picture format recognised by its content, its size checked before
  // it is decoded. Throws PictureError naming the file and the reason.
  virtual Surface readPicture(const std::string& path) = 0;
  // The same, with nothing instead of the reason.
  std::optional<Surface> loadPicture(const std::string& path) {
    try {
      return readPicture(path);
    } catch (const PictureError&) {
      return std::nullopt;
    }
  }
  // Asynchronous; a new sound replaces the one playing; a missing file is silent.
  virtual void playSound(const std::string& path) = 0;
  // Opens a document with the desktop's default handler. False when the
  // file is missing, no handler is found, or the handler reports failure.
  virtual bool shellOpen(const std::string& path) = 0;
  // Starts another program and does not wait for it.
  virtual bool startProgram(const std::string& path) = 0;
  virtual void messageBox(const std::string& title, const std::string& text, MsgIcon icon) = 0;
  // Per-user settings keyed by application, section and key.
  virtual void writeSetting(const std::string& app, const std::string& section,
                            const std::string& key, const std::string& value) = 0;
  virtual std::optional<std::string> readSetting(const std::string& app, const std::string& section,
                                                 const std::string& key) = 0;
};

}  // namespace plat
