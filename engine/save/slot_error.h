#pragma once
// A slot that cannot be read (or a state that cannot be written as one):
// the file, the line, and what is wrong, told once for the data checker and
// the modder and once, in Japanese, for the player's message line.
#include <stdexcept>
#include <string>

namespace morak {

class SlotError : public std::runtime_error {
 public:
  // `line` 0 when the problem is the file as a whole.
  SlotError(std::string file, int line, std::string detail, std::string detailForPlayer);

  const std::string& file() const { return file_; }
  int line() const { return line_; }
  const std::string& detail() const { return detail_; }
  // "gdata1.dat 4行目: Money が数値ではありません"
  std::string forPlayer() const;

 private:
  std::string file_;
  int line_;
  std::string detail_;
  std::string detailForPlayer_;
};

// The problems a slot file can have, each with both of its texts.
namespace slot_error {
SlotError missing(const std::string& file);
SlotError unreadable(const std::string& file, const std::string& reason);
SlotError brokenText(const std::string& file, int line);
SlotError tooShort(const std::string& file, int lines, int needed);
SlotError valueCount(const std::string& file, int line, int found, int needed);
SlotError notNumber(const std::string& file, int line, const std::string& field,
                    const std::string& text);
SlotError outOfRange(const std::string& file, int line, const std::string& field, long long value,
                     long long lo, long long hi);
SlotError notBoolean(const std::string& file, int line, const std::string& field,
                     const std::string& text);
SlotError badQuotes(const std::string& file, int line, const std::string& field);
SlotError notDigits(const std::string& file, int line, int column);
SlotError noMap(const std::string& file, int line, int area, int map);
enum class NameFault { Quote, LineBreak, NotCp932 };
SlotError unwritableName(const std::string& file, int line, NameFault fault);
}  // namespace slot_error

}  // namespace morak
