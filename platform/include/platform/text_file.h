#pragma once
// Sequential readers for the two kinds of data text file: comma-separated
// records read field by field, and fixed-column lines read whole. Both read a
// CP932 file fully into memory, decode it to UTF-8 and report errors with the
// file name and the 1-based line number.
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace plat {

// A malformed data file. what() reads like
//   "dat2/wdata.dat, line 4, field price: \"abc\" is not a number",
// without the line for line 0 (the file as a whole) and without the field
// when none is named.
class DataError : public std::runtime_error {
 public:
  DataError(std::string file, int line, std::string detail);
  DataError(std::string file, int line, std::string field, std::string detail);
  const std::string& file() const { return file_; }
  int line() const { return line_; }
  const std::string& field() const { return field_; }  // empty when none
  const std::string& detail() const { return detail_; }

 private:
  std::string file_;
  int line_;
  std::string field_;
  std::string detail_;
};

// Reads a whole file; throws DataError (line 0) when it cannot be opened.
std::string readFileBytes(const std::string& path);

// Splits decoded text into lines at CR LF, LF or a lone CR. A final line
// without a line end counts; an empty last line after the final line end
// does not.
std::vector<std::string> splitLines(const std::string& text);

// Reads a CP932 text file into UTF-8 lines; a broken CP932 sequence is a
// DataError naming its line.
std::vector<std::string> readTextLines(const std::string& path);

// Comma-and-line separated field input. Fields are separated by commas or
// line ends; leading and trailing blanks around a field are dropped; a field
// in double quotes may hold commas (a doubled quote inside stands for one
// quote). `#TRUE#` and `#FALSE#` are booleans.
class CsvReader {
 public:
  // Reads and decodes the file; throws DataError.
  static CsvReader open(const std::string& path);
  CsvReader(std::string fileName, std::string utf8Text);

  bool atEnd() const;                 // no further field (only blank space left)
  int line() const { return line_; }  // line of the last field read
  // The last field read ended at a comma: another follows on its line.
  bool moreOnLine() const { return afterComma_; }
  const std::string& fileName() const { return file_; }

  // Each read names the field for error messages. All throw DataError when
  // the file ends first ("record cut short") or the text does not convert.
  std::string readString(const char* what);
  std::int16_t readInt16(const char* what);
  std::int32_t readInt32(const char* what);
  bool readBool(const char* what);

 private:
  std::string nextField(const char* what);
  std::string readQuoted(const char* what);
  std::size_t lineEndAt(std::size_t pos) const;  // 0, or the length of the line end there
  void skipBlanks();
  [[noreturn]] void fail(const char* what, const std::string& detail) const;
  std::string file_;
  std::string text_;
  std::size_t pos_ = 0;
  int line_ = 1;
  int nextLine_ = 1;
  // The last field ended at a comma, so one more field follows even when the
  // line or the file ends first (it is then empty).
  bool afterComma_ = false;
};

// Writes one record line of the comma-separated form: strings quoted, numbers
// bare, booleans as #TRUE#/#FALSE#, CR LF at the end.
class CsvLine {
 public:
  CsvLine& str(const std::string& s);
  CsvLine& num(std::int64_t v);
  CsvLine& boolean(bool b);
  std::string text() const { return text_ + "\r\n"; }

 private:
  void sep();
  std::string text_;
};

// Writes UTF-8 text to a CP932 file through a temporary file that is flushed
// and renamed over the target, so a failed write never leaves a half file.
// Returns false (and leaves the old file) on any error, including text that
// CP932 cannot hold.
bool writeCp932FileAtomic(const std::string& path, const std::string& utf8Text);

}  // namespace plat
