/*
 * Reads CP932-encoded data files into UTF-8 text and writes UTF-8 text back as CP932, reporting
 * problems as DataError with file, line and field. Reading goes through readFileBytes, then
 * decodeFile, then either splitLines or a CsvReader. Each CsvReader read call takes the next
 * comma-separated field and converts it. The caller must make these calls in the order the fields
 * appear, since pos_, nextLine_ and afterComma_ carry the position from one call to the next.
 * CsvLine builds one output record in the same format, with strings always quoted and booleans as
 * #TRUE# or #FALSE#, and writeCp932FileAtomic replaces a file through a synced temporary file and
 * a rename.
 */
#include "platform/text_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>

#include "platform/text_codec.h"

namespace plat {
namespace {

std::string composeMessage(const std::string& file, int line, const std::string& field,
                           const std::string& detail) {
  std::string m = file;
  if (line > 0) m += ", line " + std::to_string(line);
  if (!field.empty()) m += ", field " + field;
  return m + ": " + detail;
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// Field text quoted in an error message, shortened so a runaway field cannot
// flood the report.
std::string shown(const std::string& text) {
  // Counted in characters as utf8Length counts them, not in bytes; a longer field keeps its first
  // 40 and gets "..." after them.
  constexpr std::size_t kMaxChars = 40;
  // Built by appending: gcc 12 at -O3 misreads "\"" + text + "\"" as an
  // overlapping copy and would fail the build.
  std::string out(1, '"');
  if (utf8Length(text) <= kMaxChars) {
    out.append(text);
  } else {
    out.append(utf8Substr(text, 0, kMaxChars)).append("...");
  }
  out.push_back('"');
  return out;
}

// 1-based line of a byte offset; CR LF, LF and a lone CR each end a line.
// CP932 trail bytes are never CR or LF, so raw bytes can be counted.
int lineOfOffset(const std::string& bytes, std::size_t offset) {
  int line = 1;
  for (std::size_t i = 0; i < offset && i < bytes.size(); ++i) {
    if (bytes[i] == '\n') {
      ++line;
    } else if (bytes[i] == '\r' && (i + 1 >= bytes.size() || bytes[i + 1] != '\n')) {
      ++line;
    }
  }
  return line;
}

// Returns the decoded text, or throws a DataError placing the first undecodable byte, whose offset
// cp932ToUtf8 reports through bad.
std::string decodeFile(const std::string& path, const std::string& bytes) {
  std::size_t bad = 0;
  if (auto text = cp932ToUtf8(bytes, &bad)) return std::move(*text);
  // Walks back to the start of the bad byte's line to give a 1-based column in bytes; a line
  // starting at offset 7 with the bad byte at offset 10 reports byte 4 of the line.
  std::size_t lineStart = bad;
  while (lineStart > 0 && bytes[lineStart - 1] != '\n' && bytes[lineStart - 1] != '\r') --lineStart;
  const auto first = static_cast<unsigned char>(bytes[bad]);
  char hex[8];
  std::snprintf(hex, sizeof hex, "0x%02X", first);
  const std::string where = "byte " + std::to_string(bad - lineStart + 1) + " of the line";
  // Bytes in these ranges begin a two-byte CP932 character; one found as the last byte of the file
  // gets its own message, since its trail byte is missing rather than wrong.
  const bool isLead = (first >= 0x81 && first <= 0x9F) || (first >= 0xE0 && first <= 0xFC);
  if (isLead && bad + 1 >= bytes.size()) {
    throw DataError(path, lineOfOffset(bytes, bad),
                    "CP932 character cut off by the end of the file (lead byte " +
                        std::string(hex) + " at " + where + ")");
  }
  throw DataError(path, lineOfOffset(bytes, bad),
                  "invalid CP932 byte sequence starting with " + std::string(hex) + " at " + where);
}

// Reads an optionally signed decimal integer that must lie in lo..hi.
std::int64_t parseInteger(const std::string& s, std::int64_t lo, std::int64_t hi,
                          std::string& error) {
  // On any failure error is set and 0 returned, so callers must check error, not the value.
  std::size_t i = 0;
  bool negative = false;
  if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
    negative = s[0] == '-';
    i = 1;
  }
  if (i == s.size()) {
    error = s.empty() ? "an empty field where a number belongs" : shown(s) + " is not a number";
    return 0;
  }
  // Digits are still checked after the magnitude passes hi + 1 but are no longer added, so a long
  // run of digits cannot overflow magnitude.
  std::int64_t magnitude = 0;
  bool tooLarge = false;
  for (; i < s.size(); ++i) {
    if (s[i] < '0' || s[i] > '9') {
      error = shown(s) + " is not a number";
      return 0;
    }
    if (!tooLarge) {
      magnitude = magnitude * 10 + (s[i] - '0');
      // The limit is hi + 1 rather than hi so the most negative value passes: for int16, "-32768"
      // builds 32768, which is not above 32768, and then -32768 meets lo.
      tooLarge = magnitude > hi + std::int64_t{1};
    }
  }
  const std::int64_t v = negative ? -magnitude : magnitude;
  if (tooLarge || v < lo || v > hi) {
    error = shown(s) + " is out of range " + std::to_string(lo) + ".." + std::to_string(hi);
    return 0;
  }
  return v;
}

}  // namespace

// Delegates with an empty field name, so the message has no field part.
DataError::DataError(std::string file, int line, std::string detail)
    : DataError(std::move(file), line, std::string(), std::move(detail)) {}

DataError::DataError(std::string file, int line, std::string field, std::string detail)
    : std::runtime_error(composeMessage(file, line, field, detail)),
      file_(std::move(file)),
      line_(line),
      field_(std::move(field)),
      detail_(std::move(detail)) {}

std::string readFileBytes(const std::string& path) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f)
    throw DataError(path, 0, std::string("cannot open the file (") + std::strerror(errno) + ")");
  std::string bytes;
  char buf[65536];
  std::size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) bytes.append(buf, n);
  const bool failed = std::ferror(f) != 0;
  // errno is saved before fclose, which may change it, so the error reported is the one left by
  // fread.
  const int err = errno;
  std::fclose(f);
  if (failed)
    throw DataError(path, 0, std::string("cannot read the file (") + std::strerror(err) + ")");
  return bytes;
}

// A CR LF pair ends one line, not two; a final line end adds no empty line, while text after the
// last line end becomes a last line. "a\r\nb\n\nc" gives "a", "b", "", "c", and empty text gives
// no lines.
std::vector<std::string> splitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n') continue;
    lines.push_back(text.substr(start, i - start));
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

std::vector<std::string> readTextLines(const std::string& path) {
  return splitLines(decodeFile(path, readFileBytes(path)));
}

CsvReader CsvReader::open(const std::string& path) {
  return CsvReader(path, decodeFile(path, readFileBytes(path)));
}

CsvReader::CsvReader(std::string fileName, std::string utf8Text)
    : file_(std::move(fileName)), text_(std::move(utf8Text)) {}

// Length of the line end at pos: 2 for CR LF, 1 for a lone CR or LF, 0 for none or past the end,
// so a nonzero result also serves as a test.
std::size_t CsvReader::lineEndAt(std::size_t pos) const {
  if (pos >= text_.size()) return 0;
  if (text_[pos] == '\n') return 1;
  if (text_[pos] != '\r') return 0;
  return pos + 1 < text_.size() && text_[pos + 1] == '\n' ? 2 : 1;
}

void CsvReader::skipBlanks() {
  while (pos_ < text_.size() && isBlank(text_[pos_])) ++pos_;
}

bool CsvReader::atEnd() const {
  // After a trailing comma one more field is still owed, even an empty one, so the reader is not
  // at its end; otherwise only blanks and line ends may remain.
  if (afterComma_) return false;
  for (std::size_t i = pos_; i < text_.size(); ++i) {
    if (!isBlank(text_[i]) && text_[i] != '\r' && text_[i] != '\n') return false;
  }
  return true;
}

void CsvReader::fail(const char* what, const std::string& detail) const {
  throw DataError(file_, line_, what, detail);
}

// Called with pos_ on the opening quote. A missing closing quote is reported at the line where the
// field began, which nextLine_ has moved past by then.
std::string CsvReader::readQuoted(const char* what) {
  const int startLine = nextLine_;
  std::string value;
  ++pos_;  // the opening quote
  for (;;) {
    if (pos_ >= text_.size()) {
      throw DataError(file_, startLine, what, "the quoted text has no closing quote");
    }
    if (text_[pos_] == '"') {
      // Two quotes inside quoted text stand for one literal quote.
      if (pos_ + 1 < text_.size() && text_[pos_ + 1] == '"') {
        value += '"';
        pos_ += 2;
        continue;
      }
      ++pos_;
      break;
    }
    // A quoted field may run over a line end; it keeps it as written.
    if (const std::size_t eol = lineEndAt(pos_)) {
      value.append(text_, pos_, eol);
      pos_ += eol;
      ++nextLine_;
      continue;
    }
    value += text_[pos_++];
  }
  // Only blanks, then a comma, a line end or the end of the text may follow the closing quote.
  skipBlanks();
  if (pos_ < text_.size() && text_[pos_] != ',' && lineEndAt(pos_) == 0) {
    throw DataError(file_, nextLine_, what, "unexpected text after the closing quote");
  }
  return value;
}

// Reads one field and consumes the comma or line end after it. Between records, blank lines are
// passed over; after a comma the field is read where it stands, so "a,\n" gives "a" and then an
// empty field.
std::string CsvReader::nextField(const char* what) {
  skipBlanks();
  if (!afterComma_) {
    // Between records: blank lines do not count as fields.
    while (pos_ < text_.size()) {
      if (const std::size_t eol = lineEndAt(pos_)) {
        pos_ += eol;
        ++nextLine_;
      } else if (isBlank(text_[pos_])) {
        ++pos_;
      } else {
        break;
      }
    }
    if (pos_ >= text_.size()) fail(what, "record cut short (the file ends before this field)");
  }
  // line_ is the line the field starts on, which fail reports; nextLine_ runs ahead over the line
  // ends consumed.
  line_ = nextLine_;

  std::string value;
  if (pos_ < text_.size() && text_[pos_] == '"') {
    value = readQuoted(what);
  } else {
    const std::size_t start = pos_;
    while (pos_ < text_.size() && text_[pos_] != ',' && lineEndAt(pos_) == 0) ++pos_;
    std::size_t end = pos_;
    while (end > start && isBlank(text_[end - 1])) --end;
    value = text_.substr(start, end - start);
  }

  afterComma_ = pos_ < text_.size() && text_[pos_] == ',';
  if (afterComma_) {
    ++pos_;
  } else if (const std::size_t eol = lineEndAt(pos_)) {
    pos_ += eol;
    ++nextLine_;
  }
  return value;
}

std::string CsvReader::readString(const char* what) { return nextField(what); }

std::int16_t CsvReader::readInt16(const char* what) {
  const std::string s = nextField(what);
  std::string error;
  const std::int64_t v = parseInteger(s, std::numeric_limits<std::int16_t>::min(),
                                      std::numeric_limits<std::int16_t>::max(), error);
  // The range check in parseInteger makes the narrowing cast below exact.
  if (!error.empty()) fail(what, error);
  return static_cast<std::int16_t>(v);
}

std::int32_t CsvReader::readInt32(const char* what) {
  const std::string s = nextField(what);
  std::string error;
  const std::int64_t v = parseInteger(s, std::numeric_limits<std::int32_t>::min(),
                                      std::numeric_limits<std::int32_t>::max(), error);
  if (!error.empty()) fail(what, error);
  return static_cast<std::int32_t>(v);
}

bool CsvReader::readBool(const char* what) {
  const std::string s = nextField(what);
  // Only these exact markers are accepted; any other spelling, such as TRUE or 1, goes to fail,
  // which throws.
  if (s == "#TRUE#") return true;
  if (s == "#FALSE#") return false;
  fail(what, shown(s) + " is not #TRUE# or #FALSE#");
}

// Every string is quoted, with each quote doubled, so commas and line ends inside it survive a
// CsvReader read.
CsvLine& CsvLine::str(const std::string& s) {
  sep();
  text_ += '"';
  for (char c : s) {
    if (c == '"') text_ += '"';
    text_ += c;
  }
  text_ += '"';
  return *this;
}

CsvLine& CsvLine::num(std::int64_t v) {
  sep();
  text_ += std::to_string(v);
  return *this;
}

CsvLine& CsvLine::boolean(bool b) {
  sep();
  text_ += b ? "#TRUE#" : "#FALSE#";
  return *this;
}

void CsvLine::sep() {
  // Each value appends at least one character, so a non-empty text_ means a value already precedes
  // and a comma is needed.
  if (!text_.empty()) text_ += ',';
}

namespace {

// Loops because write may take fewer bytes than asked; an interrupted call is retried.
bool writeAll(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// Directory part of a path: "a/b.txt" gives "a", "/b.txt" gives "/", and a bare name gives ".".
std::string folderOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

// Returns false, leaving the target untouched, when the text has no CP932 form or any step up to
// and including the rename fails.
bool writeCp932FileAtomic(const std::string& path, const std::string& utf8Text) {
  const auto bytes = utf8ToCp932(utf8Text);
  if (!bytes) return false;

  // A fresh name beside the target, so the rename stays on one file system.
  static std::atomic<unsigned> counter = 0;
  std::string tmp;
  int fd = -1;
  // O_EXCL makes an existing name fail with EEXIST, which moves on to the next counter value; any
  // other open error ends the attempt.
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    tmp = path + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(++counter);
    fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) return false;
  }
  if (fd < 0) return false;

  // The data is flushed to disk before the rename, so the target never names a file with missing
  // contents; close runs even when writing failed.
  bool ok = writeAll(fd, *bytes) && ::fsync(fd) == 0;
  ok = (::close(fd) == 0) && ok;
  ok = ok && std::rename(tmp.c_str(), path.c_str()) == 0;
  // On failure the temporary file is removed and the old file stays as it was.
  if (!ok) {
    ::unlink(tmp.c_str());
    return false;
  }
  // Make the rename itself durable; a failure here no longer endangers the
  // old or the new contents.
  const int dir = ::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

}  // namespace plat
