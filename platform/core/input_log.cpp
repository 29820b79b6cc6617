/*
 * Turns recorded input events into one text line each and parses such a log back. A line reads:
 * time in ms, event kind name, window, x, y, button, key, a modifier number, then optional escaped
 * text. kKinds maps between event types and names in both directions. Parsing reads each line
 * through a LineReader, which throws DataError with the file name and line number on the first bad
 * field. It also insists that times never go down.
 */
#include "platform/input_log.h"

#include <array>
#include <charconv>
#include <string_view>

#include "platform/text_file.h"

namespace plat {

namespace {

struct Kind {
  EventType type;
  std::string_view name;
};

// Names must be unique and free of spaces, because parsing splits the line into words on spaces
// and takes the first exact match.
constexpr std::array<Kind, 8> kKinds{{
    {EventType::MouseMove, "move"},
    {EventType::MouseDown, "down"},
    {EventType::MouseUp, "up"},
    {EventType::KeyDown, "key"},
    {EventType::TextInput, "text"},
    {EventType::TextEditing, "edit"},
    {EventType::CloseWindow, "close"},
    {EventType::Quit, "quit"},
}};

// Types missing from the table are written as "?", which parseInputLog rejects as an unknown kind.
std::string_view kindName(EventType t) {
  for (const Kind& k : kKinds) {
    if (k.type == t) return k.name;
  }
  return "?";
}

// The text runs to the end of the line, so the few characters that would end
// or blur a line are escaped.
std::string escapeText(const std::string& s) {
  // Spaces are left as they are, because rest() takes the whole remainder of the line.
  std::string out;
  for (char c : s) {
    switch (c) {
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      default:
        out += c;
    }
  }
  return out;
}

// Keeps a reference to the file name and a view of the line, so it must not outlive either;
// parseInputLog keeps both alive for each reader.
class LineReader {
 public:
  LineReader(const std::string& file, int line, std::string_view text)
      : file_(file), line_(line), text_(text) {}

  // The next blank-separated word; the field name goes into error messages.
  std::string_view word(const char* what) {
    while (pos_ < text_.size() && text_[pos_] == ' ') ++pos_;
    // Leading spaces are skipped first, so several spaces between fields are accepted.
    std::size_t start = pos_;
    while (pos_ < text_.size() && text_[pos_] != ' ') ++pos_;
    if (start == pos_) fail(std::string("the line ends before the ") + what);
    return text_.substr(start, pos_ - start);
  }

  template <class T>
  T number(const char* what) {
    std::string_view w = word(what);
    T v{};
    // The whole word must parse. "12a" and out-of-range values fail, and from_chars rejects a '-'
    // for unsigned types.
    auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), v);
    if (ec != std::errc() || end != w.data() + w.size())
      fail(std::string(what) + " \"" + std::string(w) + "\" is not a number");
    return v;
  }

  // Everything after the single space that follows the last number.
  std::string rest() {
    // A line that ends right after the modifiers has no text.
    if (pos_ >= text_.size()) return {};
    std::string out;
    // Starts one past pos_, skipping only the single separator. A text " hi" is written as "... 0
    // hi" and reads back with its leading space.
    for (std::size_t i = pos_ + 1; i < text_.size(); ++i) {
      char c = text_[i];
      if (c != '\\') {
        out += c;
        continue;
      }
      // A backslash at the very end yields '\0', which falls to the failing default.
      char n = i + 1 < text_.size() ? text_[++i] : '\0';
      switch (n) {
        case '\\':
          out += '\\';
          break;
        case 'n':
          out += '\n';
          break;
        case 'r':
          out += '\r';
          break;
        default:
          fail("the text holds a backslash that is not \\\\, \\n or \\r");
      }
    }
    return out;
  }

  [[noreturn]] void fail(const std::string& detail) const { throw DataError(file_, line_, detail); }

 private:
  const std::string& file_;
  int line_;
  std::string_view text_;
  std::size_t pos_ = 0;
};

}  // namespace

std::string formatTimedEvent(const TimedEvent& e) {
  const InputEvent& ev = e.ev;
  // shift=1, ctrl=2, alt=4; shift with alt gives 5.
  int mods = (ev.shift ? 1 : 0) + (ev.ctrl ? 2 : 0) + (ev.alt ? 4 : 0);
  std::string line = std::to_string(e.ms) + ' ' + std::string(kindName(ev.type)) + ' ' +
                     std::to_string(ev.window) + ' ' + std::to_string(ev.x) + ' ' +
                     std::to_string(ev.y) + ' ' + std::to_string(ev.button) + ' ' +
                     std::to_string(ev.key) + ' ' + std::to_string(mods);
  // Empty text writes nothing after the modifiers, and rest() reads that back as empty.
  if (!ev.text.empty()) line += ' ' + escapeText(ev.text);
  return line;
}

std::vector<TimedEvent> parseInputLog(const std::string& fileName, const std::string& text) {
  std::vector<TimedEvent> out;
  int lineNo = 0;
  for (const std::string& line : splitLines(text)) {
    ++lineNo;
    // Lines that are blank, or that start with '#' in the first column, are skipped. They still
    // count toward lineNo, so errors give real line numbers.
    if (line.find_first_not_of(' ') == std::string::npos || line.front() == '#') continue;
    LineReader r(fileName, lineNo, line);
    TimedEvent e;
    e.ms = r.number<std::uint64_t>("time");
    std::string_view kind = r.word("event kind");
    bool known = false;
    for (const Kind& k : kKinds) {
      if (k.name == kind) {
        e.ev.type = k.type;
        known = true;
      }
    }
    if (!known) r.fail("unknown event kind \"" + std::string(kind) + "\"");
    e.ev.window = r.number<int>("window");
    e.ev.x = r.number<int>("x");
    e.ev.y = r.number<int>("y");
    e.ev.button = r.number<int>("button");
    e.ev.key = r.number<int>("key");
    int mods = r.number<int>("modifiers");
    // Only three flag bits exist, so anything outside 0..7 cannot come from formatTimedEvent.
    if (mods < 0 || mods > 7) r.fail("modifiers " + std::to_string(mods) + " are not in 0..7");
    e.ev.shift = mods & 1;
    e.ev.ctrl = mods & 2;
    e.ev.alt = mods & 4;
    e.ev.text = r.rest();
    // Equal times are allowed; only a step backwards fails.
    if (!out.empty() && e.ms < out.back().ms)
      r.fail("time " + std::to_string(e.ms) + " is earlier than the line before (" +
             std::to_string(out.back().ms) + ")");
    out.push_back(std::move(e));
  }
  return out;
}

}  // namespace plat
