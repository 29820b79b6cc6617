#pragma once
// Input as the engine sees it: already mapped to logical window pixels.
#include <cstdint>
#include <string>

namespace plat {

// Key codes follow the classic virtual-key numbering, which the game's own
// rules are written in (F1 is 112, the arrows 37..40, Space 32).
namespace key {
constexpr int Backspace = 8, Tab = 9, Enter = 13, Escape = 27, Space = 32;
constexpr int Left = 37, Up = 38, Right = 39, Down = 40, Delete = 46;
constexpr int F1 = 112, F10 = 121, F11 = 122, F12 = 123;
}  // namespace key

enum class EventType : std::uint8_t {
  MouseMove,
  MouseDown,
  MouseUp,
  KeyDown,
  TextInput,    // committed text (IME result or a typed character)
  TextEditing,  // IME composition in progress; empty text ends it
  CloseWindow,  // the window's close button
  Quit,         // the desktop asks the program to end
};

// Mouse buttons: 1 left, 2 right, 3 middle.
struct InputEvent {
  EventType type = EventType::MouseMove;
  int window = 0;
  int x = 0, y = 0;
  int button = 0;
  int key = 0;
  bool shift = false, ctrl = false, alt = false;
  std::string text;
};

}  // namespace plat
