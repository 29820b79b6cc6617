#pragma once
// A backend without a display: windows render into memory, sound and the
// shell are recorded, and time is a virtual clock that jumps to the next
// deadline whenever the game waits with no input queued. A 39-second scene
// runs in microseconds in a test.
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/backend.h"

namespace plat {

// Gives text a plausible size without drawing it (tests look at captions, not
// glyphs).
class BoxTextRenderer : public TextRenderer {
 public:
  AlphaMask render(const std::string& utf8, int pixelSize) override;
  int textWidth(const std::string& utf8, int pixelSize) override;
  int lineHeight(int pixelSize) override;
};

class HeadlessBackend : public Backend {
 public:
  HeadlessBackend();

  // --- test controls ---
  // Queues input to be delivered at the current virtual time.
  void push(InputEvent ev);
  // Called when the game blocks with nothing queued, with the deadline it
  // waits for. It may queue input (push) or let time pass (advance) and
  // returns true when it did either; false lets the clock jump to the
  // deadline. Waiting with no timer pending and no input left would block
  // forever: that is reported as a std::runtime_error so a test fails
  // instead of hanging.
  std::function<bool(HeadlessBackend&, std::optional<std::uint64_t> deadline)> onIdle;
  // Lets virtual time pass.
  void advance(std::uint64_t ms) { now_ += ms; }

  struct WindowState {
    std::string caption;
    int w = 0, h = 0;
    bool visible = false;
    int x = 0, y = 0;
    // What the window last presented: its own frame, which it changes only
    // to present it again, so nothing is copied (valid until it closes).
    const Surface* frame = nullptr;
    bool textInput = false;
  };
  const std::map<int, WindowState>& windows() const { return windows_; }
  const std::vector<std::string>& sounds() const { return sounds_; }
  // Forgets the sounds, shell requests and message boxes recorded so far
  // (long benchmark runs would otherwise keep them all).
  void clearRecords() {
    sounds_.clear();
    shell_.clear();
    programs_.clear();
    boxes_.clear();
  }
  // Every document asked for; opening one fails, as on the desktop, when
  // the file is missing.
  const std::vector<std::string>& shellRequests() const { return shell_; }
  const std::vector<std::string>& programsStarted() const { return programs_; }
  struct Box {
    std::string title, text;
    MsgIcon icon;
  };
  const std::vector<Box>& messageBoxes() const { return boxes_; }
  std::map<std::string, std::string>& settings() { return settings_; }
  // Picture files can be served from memory; otherwise they are read from disk.
  std::map<std::string, Surface>& pictures() { return pictures_; }

  // --- Backend ---
  std::uint64_t nowMs() override { return now_; }
  std::optional<InputEvent> waitEvent(std::optional<std::uint64_t> deadlineMs) override;
  std::optional<InputEvent> pollEvent() override;
  int openWindow(const std::string& caption, int w, int h) override;
  void closeWindow(int id) override;
  void setWindowCaption(int id, const std::string& caption) override;
  void showWindow(int id, bool visible) override;
  void moveWindow(int id, int x, int y) override;
  void present(int id, const Surface& frame) override;
  Rect screenBounds() override { return {0, 0, 1280, 1024}; }
  void setTextInput(int id, bool on, Rect area) override;
  TextRenderer& text() override { return text_; }
  Surface readPicture(const std::string& path) override;
  void playSound(const std::string& path) override { sounds_.push_back(path); }
  bool shellOpen(const std::string& path) override;
  bool startProgram(const std::string& path) override;
  void messageBox(const std::string& title, const std::string& text, MsgIcon icon) override;
  void writeSetting(const std::string& app, const std::string& section, const std::string& key,
                    const std::string& value) override;
  std::optional<std::string> readSetting(const std::string& app, const std::string& section,
                                         const std::string& key) override;

 private:
  std::uint64_t now_ = 1000;
  int nextId_ = 1;
  std::deque<InputEvent> queue_;
  std::map<int, WindowState> windows_;
  std::vector<std::string> sounds_, shell_, programs_;
  std::vector<Box> boxes_;
  std::map<std::string, std::string> settings_;
  std::map<std::string, Surface> pictures_;
  BoxTextRenderer text_;
};

}  // namespace plat
