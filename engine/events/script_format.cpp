/*
 * Holds the fixed table of script commands. Each entry gives the command character, the levels it
 * may run at in the main and side editions, and its fields with a 1-based position, a length, and
 * inclusive bounds. scriptCommand and scriptField search the table in order. runsAt checks a level
 * against the entry's level string. fieldNumber cuts a field out of a line and reads it as a
 * bounded integer.
 */
#include "events/script_format.h"

#include <cstring>

#include "platform/text_codec.h"

namespace morak {

namespace {

// As a field length, kEnd makes the field run to the end of the line.
constexpr int kEnd = 0;

const std::vector<ScriptCommand>& table() {
  // Built once on first use; an empty level string, as for 'M' in the main edition, means the
  // command runs at no level there.
  static const std::vector<ScriptCommand> commands = {
      {'0', "123", "123", {{"text", 2, kEnd, 0, 0, true}}},
      {'1', "123", "123", {{"text", 2, kEnd, 0, 0, true}}},
      {'2',
       "12",
       "12",
       {{"flag", 2, 3, 0, 1000},
        {"value", 5, 1, 0, 9},
        {"then-count", 6, 2, 0, 99},
        {"else-count", 8, 2, 0, 99},
        {"skip-count", 10, 2, 0, 99}}},
      {'4',
       "123",
       "123",
       {{"cell", 2, 4, 0, 2000},
        {"wallN", 6, 1, 0, 9},
        {"wallE", 7, 1, 0, 9},
        {"wallS", 8, 1, 0, 9},
        {"wallW", 9, 1, 0, 9},
        {"ceiling", 10, 1, 0, 9},
        {"floor", 11, 1, 0, 9}}},
      {'5',
       "123",
       "123",
       {{"cell", 2, 4, 0, 2000},
        {"north", 6, 1, 0, 9},
        {"east", 7, 1, 0, 9},
        {"south", 8, 1, 0, 9},
        {"west", 9, 1, 0, 9},
        {"object", 10, 3, 0, 999},
        {"script", 13, 3, 0, 999},
        {"trigger", 16, 1, 0, 9}}},
      {'6', "123", "123", {{"flag", 2, 3, 0, 1000}, {"value", 5, 1, 0, 9}}},
      {'7', "123", "123", {{"item", 2, 2, 1, 50}, {"count", 4, 1, 0, 9}, {"sign", 5, 1, 0, 9}}},
      {'8', "123", "", {}},
      {'9', "12", "12", {{"item", 2, 2, 1, 50}, {"count", 4, 1, 0, 9}}},
      {'A', "123", "123", {{"cell", 2, 4, 0, 2000}, {"facing", 6, 1, 0, 3}}},
      {'Z', "123", "", {{"cell", 2, 4, 0, 2000}, {"facing", 6, 1, 0, 3}, {"map", 7, 1, 1, 9}}},
      {'B', "12", "12", {}},
      {'C', "123", "123", {{"portrait", 2, 1, 0, 9}, {"frame", 3, 1, 0, 9}, {"side", 4, 1, 0, 9}}},
      {'D', "123", "123", {{"picture", 2, 2, 0, 0, true}}},
      {'E', "123", "123", {{"sound", 2, kEnd, 0, 0, true}}},
      // The pause's milliseconds are 16-bit: 32 seconds at most.
      {'F', "123", "123", {{"seconds", 2, kEnd, 1, 32}}},
      {'G', "1", "1", {{"picture", 2, 2, 0, 0, true}}},
      {'H', "1", "1", {{"picture", 2, 1, 0, 9}, {"show", 3, 1, 0, 9}}},
      {'I', "12", "12", {{"script", 2, 3, 0, 999}, {"family", 5, 1, 0, 9}}},
      {'J', "123", "123", {{"area", 2, 1, 0, 9}, {"step", 3, 1, 0, 9}}},
      {'K', "123", "123", {{"member", 2, 1, 1, 3}, {"value", 3, 1, 0, 9}}},
      {'L', "123", "123", {{"formation", 2, kEnd, 0, 0, true}}},
      {'Y', "1", "1", {}},
      {'M', "", "1", {{"weapon", 2, 2, 1, 50}}},
  };
  return commands;
}

}  // namespace

// An unknown character yields nullptr, which LineRunner treats as a line that does nothing.
const ScriptCommand* scriptCommand(char c) {
  for (const ScriptCommand& s : table()) {
    if (s.command == c) return &s;
  }
  return nullptr;
}

bool runsAt(char command, int level, const Edition& edition) {
  const ScriptCommand* c = scriptCommand(command);
  // The range check keeps the digit searched for between '1' and '3'; for example, '9' at level 3
  // finds no '3' in "12" and returns false.
  if (!c || level < 1 || level > 3) return false;
  const char* levels = edition.side() ? c->sideLevels : c->mainLevels;
  return std::strchr(levels, static_cast<char>('0' + level)) != nullptr;
}

const ScriptField* scriptField(const ScriptCommand& c, const std::string& name) {
  for (const ScriptField& f : c.fields) {
    if (name == f.name) return &f;
  }
  return nullptr;
}

std::string fieldText(const std::string& line, const ScriptField& f) {
  // Arguments are nearly always plain ASCII, where characters are bytes.
  const std::size_t start = static_cast<std::size_t>(f.pos - 1);
  // On an all-ASCII line, positions count bytes; otherwise utf8Substr counts characters. A start
  // past the end gives empty text, which then fails as not a number.
  const std::size_t len = f.len == kEnd ? std::string::npos : static_cast<std::size_t>(f.len);
  bool ascii = true;
  for (unsigned char c : line) ascii = ascii && c < 0x80;
  if (ascii) return start >= line.size() ? std::string() : line.substr(start, len);
  return plat::utf8Substr(line, start, len);
}

std::optional<int> fieldNumber(const std::string& line, const ScriptField& f, std::string* why) {
  const std::string written = fieldText(line, f);
  auto fail = [&](const std::string& what) -> std::optional<int> {
    if (why) *why = what;
    return std::nullopt;
  };
  const auto b = written.find_first_not_of(' ');
  const auto e = written.find_last_not_of(' ');
  // Spaces around the digits are dropped; a field of only spaces becomes empty.
  const std::string t = b == std::string::npos ? std::string() : written.substr(b, e - b + 1);
  std::size_t i = (!t.empty() && (t[0] == '-' || t[0] == '+')) ? 1 : 0;
  // An empty field or a lone sign fails here, which also keeps t[0] below from reading an empty
  // string.
  if (i == t.size()) return fail("\"" + written + "\" is not a number");
  long long n = 0;
  for (; i < t.size(); ++i) {
    if (t[i] < '0' || t[i] > '9') return fail("\"" + written + "\" is not a number");
    n = n * 10 + (t[i] - '0');
    // Stopping at a million keeps n from overflowing on long digit runs.
    if (n > 1000000) return fail("\"" + written + "\" is out of range");
  }
  if (t[0] == '-') n = -n;
  // Bounds are inclusive; "40" in the pause's seconds field fails as "40 is not 1..32".
  if (n < f.min || n > f.max) {
    return fail(std::to_string(n) + " is not " + std::to_string(f.min) + ".." +
                std::to_string(f.max));
  }
  return static_cast<int>(n);
}

}  // namespace morak
