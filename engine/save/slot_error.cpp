/*
 * Builds the two texts of a SlotError: an English what() with file, line and detail for the
 * checker and modder, and a Japanese text for the player that forPlayer() assembles. Each
 * slot_error factory pairs one fault with its two wordings. A line of 0 drops the line number from
 * both texts, so a file-level fault reads as the file name and the detail alone.
 */
#include "save/slot_error.h"

#include "platform/text_codec.h"

namespace morak {

namespace {

std::string englishWhat(const std::string& file, int line, const std::string& detail) {
  return file + (line > 0 ? ", line " + std::to_string(line) : std::string()) + ": " + detail;
}

// A field's text shown in a message, cut short so a runaway line cannot
// flood it.
std::string quoted(const std::string& text) {
  // The length is measured with utf8Length and the text cut with utf8Substr, so both count the
  // same units; a text longer than 24 shows its first 24 followed by "...", all inside the quotes.
  constexpr std::size_t kMax = 24;
  std::string shown(1, '"');
  if (plat::utf8Length(text) <= kMax) {
    shown.append(text);
  } else {
    shown.append(plat::utf8Substr(text, 0, kMax)).append("...");
  }
  shown.push_back('"');
  return shown;
}

}  // namespace

SlotError::SlotError(std::string file, int line, std::string detail, std::string detailForPlayer)
    : std::runtime_error(englishWhat(file, line, detail)),
      file_(std::move(file)),
      line_(line),
      detail_(std::move(detail)),
      detailForPlayer_(std::move(detailForPlayer)) {}

std::string SlotError::forPlayer() const {
  return file_ + (line_ > 0 ? " " + std::to_string(line_) + "行目" : std::string()) + ": " +
         detailForPlayer_;
}

namespace slot_error {

SlotError missing(const std::string& file) {
  return {file, 0, "the file is missing", "ファイルがありません"};
}

SlotError unreadable(const std::string& file, const std::string& reason) {
  return {file, 0, "cannot be read (" + reason + ")", "読み込めません (" + reason + ")"};
}

SlotError brokenText(const std::string& file, int line) {
  return {file, line, "the text is not valid CP932", "文字コードが壊れています"};
}

SlotError tooShort(const std::string& file, int lines, int needed) {
  return {file, lines + 1,
          "the file ends after " + std::to_string(lines) + " lines; a slot needs " +
              std::to_string(needed),
          std::to_string(lines) + "行で終わっています (" + std::to_string(needed) + "行必要)"};
}

SlotError valueCount(const std::string& file, int line, int found, int needed) {
  return {file, line,
          std::to_string(found) + " value(s) where the line holds " + std::to_string(needed),
          "値が" + std::to_string(found) + "個あります (" + std::to_string(needed) + "個のはず)"};
}

SlotError notNumber(const std::string& file, int line, const std::string& field,
                    const std::string& text) {
  return {file, line, field + ": " + quoted(text) + " is not a number",
          field + " が数値ではありません (" + quoted(text) + ")"};
}

SlotError outOfRange(const std::string& file, int line, const std::string& field, long long value,
                     long long lo, long long hi) {
  // Example: lo -32768 and hi 32767 give the range text "-32768..32767".
  const std::string range = std::to_string(lo) + ".." + std::to_string(hi);
  return {file, line, field + ": " + std::to_string(value) + " is outside " + range,
          field + " の値 " + std::to_string(value) + " が範囲 " + range + " の外です"};
}

SlotError notBoolean(const std::string& file, int line, const std::string& field,
                     const std::string& text) {
  // Only the English text quotes the value found; the player's text names the field alone.
  return {file, line, field + ": " + quoted(text) + " is not #TRUE# or #FALSE#",
          field + " が #TRUE# でも #FALSE# でもありません"};
}

SlotError badQuotes(const std::string& file, int line, const std::string& field) {
  return {file, line, field + ": the quoted text is not closed properly",
          field + " の引用符が正しくありません"};
}

SlotError notDigits(const std::string& file, int line, int column) {
  // Columns count from 1, as the reader passes the index plus one.
  return {file, line, "column " + std::to_string(column) + " is not a digit (or the line ends)",
          std::to_string(column) + "桁目が数字ではありません"};
}

SlotError noMap(const std::string& file, int line, int area, int map) {
  return {file, line,
          "area " + std::to_string(area) + " away from the base needs map " + std::to_string(map) +
              ", which this game does not have",
          "エリア " + std::to_string(area) + " のマップ " + std::to_string(map) + " がありません"};
}

SlotError unwritableName(const std::string& file, int line, NameFault fault) {
  switch (fault) {
    case NameFault::Quote:
      return {file, line, "the name holds a double quote", "名前に \" が含まれています"};
    case NameFault::LineBreak:
      return {file, line, "the name holds a line break", "名前に改行が含まれています"};
    // NotCp932 and any value not listed above fall here, so every fault gets a message.
    default:
      return {file, line, "the name holds a character CP932 cannot store",
              "名前に保存できない文字があります"};
  }
}

}  // namespace slot_error

}  // namespace morak
