/*
 * Turns SlotContents into the bytes of a slot's three files and back. Writing runs checkSlotValues
 * first; formatGdata then builds gdata's comma-separated record lines with RecordWriter, while
 * formatGmap and formatGilist put fixed-width digit lines straight into a buffer sized up front.
 * Reading decodes each file from CP932 and splits it into lines. gdata goes through Record, which
 * splits each line and checks its values, and gmap and gilist go through parseDigitLines.
 * checkSlotValues then runs on the finished contents, so parseSlot either returns a checked slot
 * or throws a SlotError naming the file and line.
 */
#include "save/slot_format.h"

#include <charconv>
#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "platform/text_codec.h"
#include "save/slot_error.h"
#include "save/slot_layout.h"

namespace morak {

namespace {

// ---- writing ----

void appendNumber(std::string& out, long long v) {
  // 24 bytes hold any long long in decimal, which takes at most 19 digits and a sign.
  char buf[24];
  const auto end = std::to_chars(buf, buf + sizeof buf, v).ptr;
  out.append(buf, end);
}

// Each value call puts a comma before the value unless it is the first on its line; end() closes
// the line with CR LF and starts the next. Example: num(3).num(-1).boolean(true).end() gives
// "3,-1,#TRUE#\r\n".
class RecordWriter {
 public:
  // Takes bytes already converted to CP932 and quotes them unchanged; nameBytes has already ruled
  // out a quote or a line break inside.
  RecordWriter& name(const std::string& cp932) {
    sep();
    out_.push_back('"');
    out_.append(cp932);
    out_.push_back('"');
    return *this;
  }
  RecordWriter& num(long long v) {
    sep();
    appendNumber(out_, v);
    return *this;
  }
  RecordWriter& boolean(bool b) {
    sep();
    out_.append(b ? "#TRUE#" : "#FALSE#");
    return *this;
  }
  void end() {
    out_.append("\r\n");
    first_ = true;
  }
  std::string take() { return std::move(out_); }
  void reserve(std::size_t n) { out_.reserve(n); }

 private:
  void sep() {
    if (!first_) out_.push_back(',');
    first_ = false;
  }
  std::string out_;
  bool first_ = true;
};

// The checks run on the UTF-8 name before conversion. The format has no escape, so a quote would
// close the name early on reading, and a line break would split the record.
std::string nameBytes(const std::string& name, const std::string& file, int line) {
  using slot_error::NameFault;
  if (name.find('"') != std::string::npos) {
    throw slot_error::unwritableName(file, line, NameFault::Quote);
  }
  if (name.find_first_of("\r\n") != std::string::npos) {
    throw slot_error::unwritableName(file, line, NameFault::LineBreak);
  }
  auto bytes = plat::utf8ToCp932(name);
  if (!bytes) throw slot_error::unwritableName(file, line, NameFault::NotCp932);
  return std::move(*bytes);
}

std::string formatGdata(const SlotContents& c, const Edition& e, const std::string& file) {
  RecordWriter w;
  w.reserve(8 * 1024);
  for (int k = 0; k < 3; ++k) {
    const PartyMember& m = c.Party[k];
    // A member line is the quoted name, eleven stats and a trailing 0: thirteen values, in the
    // order parseGdata reads them.
    w.name(nameBytes(m.name, file, memberLine(k)));
    for (int v : {m.level.get(), m.exp.get(), m.hp.get(), m.hpMax.get(), m.mp.get(), m.mpMax.get(),
                  m.power.get(), m.stamina.get(), m.regist.get(), m.speed.get(), m.joined.get()}) {
      w.num(v);
    }
    w.num(0).end();
  }
  w.num(c.Area).num(c.AreaStep).num(c.Money.get()).num(0).end();
  w.num(c.Equipped[0]).num(c.Equipped[1]).num(c.Ammo[0]);
  // The fourth value is the second ammo counter only in an edition with more than one; otherwise 0
  // is written, and reading drops it.
  if (e.ammoCounters > 1) {
    w.num(c.Ammo[1]).end();
  } else {
    w.num(0).end();
  }
  // Fifty lines of weapon and item count. The last of them adds a 0, as does the last flag line
  // below, so those two lines hold three values and two values.
  for (int i = 1; i <= 50; ++i) {
    w.num(c.OwnedWeapons[i]).num(c.ItemCounts[i]);
    if (i == 50) w.num(0);
    w.end();
  }
  for (int i = 0; i <= 999; ++i) {
    w.num(c.Flags[i]);
    if (i == 999) w.num(0);
    w.end();
  }
  w.num(c.HeroPos).num(c.HeroFacing).num(0).end();
  w.boolean(c.MapLoaded).boolean(c.FieldEntered).num(c.SpecialArea).end();
  return w.take();
}

// A field's name, value and largest allowed value for throwUnfit; the smallest allowed is always
// 0.
struct DigitField {
  const char* name;
  int value;
  int limit;
};

// Throws for the first field of a line that does not fit its columns.
[[noreturn]] void throwUnfit(std::initializer_list<DigitField> fields, const std::string& file,
                             int line) {
  // Reports the first listed field outside 0..limit. Callers reach this only after a quicker test
  // has found one, so the logic_error is thrown only if the two tests disagree.
  for (const DigitField& f : fields) {
    if (f.value < 0 || f.value > f.limit) {
      throw slot_error::outOfRange(file, line, f.name, f.value, 0, f.limit);
    }
  }
  throw std::logic_error("no field is out of range");
}

// Through unsigned, a negative value becomes very large (-1 becomes UINT_MAX), so a single "> 9"
// test also catches values below 0.
unsigned u(const Int16& v) { return static_cast<unsigned>(static_cast<int>(v.get())); }

// A save writes 26,000 of these digits: they go straight into place, and a
// field that does not fit is looked for only once one line has one.
std::string formatGmap(const SlotContents& c, const std::string& file) {
  // Each cell line is exactly six digits and CR LF, 8 bytes, so the buffer is sized once and
  // filled through p with no appends.
  std::string out(kMapCellsUsed * 8, '\0');
  char* p = out.data();
  for (int k = 0; k < kMapCellsUsed; ++k) {
    const MapCell& m = c.MapCells[k];
    const unsigned d[6] = {u(m.wallN), u(m.wallE),    u(m.wallS),
                           u(m.wallW), u(m.ceilCode), u(m.floorCode)};
    // Bitwise | tests all six without branching; only a hit pays for throwUnfit, which finds the
    // offending field's name.
    if ((d[0] > 9) | (d[1] > 9) | (d[2] > 9) | (d[3] > 9) | (d[4] > 9) | (d[5] > 9)) {
      throwUnfit({{"wallN", m.wallN, 9},
                  {"wallE", m.wallE, 9},
                  {"wallS", m.wallS, 9},
                  {"wallW", m.wallW, 9},
                  {"ceilCode", m.ceilCode, 9},
                  {"floorCode", m.floorCode, 9}},
                 file, k + 1);
    }
    for (unsigned v : d) *p++ = static_cast<char>('0' + v);
    *p++ = '\r';
    *p++ = '\n';
  }
  return out;
}

std::string formatGilist(const SlotContents& c, const std::string& file) {
  // An event line is four show digits, object and script as three digits each, the trigger digit,
  // then CR LF: 13 bytes.
  std::string out(kMapCellsUsed * 13, '\0');
  char* p = out.data();
  for (int k = 0; k < kMapCellsUsed; ++k) {
    const CellEvent& e = c.CellEvents[k];
    const unsigned o = u(e.object), s = u(e.script);
    const unsigned d[5] = {u(e.showN), u(e.showE), u(e.showS), u(e.showW), u(e.trigger)};
    if ((d[0] > 9) | (d[1] > 9) | (d[2] > 9) | (d[3] > 9) | (d[4] > 9) | (o > 999) | (s > 999)) {
      throwUnfit({{"north", e.showN, 9},
                  {"east", e.showE, 9},
                  {"south", e.showS, 9},
                  {"west", e.showW, 9},
                  {"object", e.object, 999},
                  {"script", e.script, 999},
                  {"trigger", e.trigger, 9}},
                 file, k + 1);
    }
    // Example: shows 1,0,2,0, object 7, script 123, trigger 5 write "10200071235".
    for (int i = 0; i < 4; ++i) *p++ = static_cast<char>('0' + d[i]);
    for (unsigned v : {o, s}) {
      *p++ = static_cast<char>('0' + v / 100);
      *p++ = static_cast<char>('0' + v / 10 % 10);
      *p++ = static_cast<char>('0' + v % 10);
    }
    *p++ = static_cast<char>('0' + d[4]);
    *p++ = '\r';
    *p++ = '\n';
  }
  return out;
}

// ---- reading ----

bool isAscii(std::string_view s) {
  for (unsigned char c : s) {
    if (c >= 0x80) return false;
  }
  return true;
}

// Lines end at CR LF, LF or a lone CR; a last line without its end counts.
std::vector<std::string_view> splitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  // Sized for the longest files, the map files, so the vector seldom regrows.
  lines.reserve(kMapCellsUsed + 8);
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

int lineOfOffset(std::string_view bytes, std::size_t offset) {
  int line = 1;
  for (std::size_t i = 0; i < offset && i < bytes.size(); ++i) {
    if (bytes[i] == '\n' || (bytes[i] == '\r' && (i + 1 >= bytes.size() || bytes[i + 1] != '\n')))
      ++line;
  }
  return line;
}

// A slot file as UTF-8 text (the map files are plain ASCII and pass as they are).
std::string decode(const std::string& bytes, const std::string& file) {
  // Pure ASCII needs no conversion. Otherwise cp932ToUtf8 reports the offset of the first bad byte
  // in `bad`, and that offset is turned into a line for the error.
  if (isAscii(bytes)) return bytes;
  std::size_t bad = 0;
  if (auto text = plat::cp932ToUtf8(bytes, &bad)) return std::move(*text);
  throw slot_error::brokenText(file, lineOfOffset(bytes, bad));
}

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// One record line of gdata split into its values.
class Record {
 public:
  // The required count comes from gdataValueCount for this line. A blank or whitespace-only line
  // is given zero values, so it fails the count instead of passing as one empty value.
  Record(std::string_view text, int line, const std::string& file, const Edition& e)
      : line_(line), file_(file), edition_(e) {
    const int expected = gdataValueCount(line);
    if (!trimmed(text).empty()) split(text);
    if (static_cast<int>(values_.size()) != expected) {
      throw slot_error::valueCount(file, line, static_cast<int>(values_.size()), expected);
    }
  }

  std::string text(int i) const { return std::string(values_[static_cast<std::size_t>(i)].text); }

  // Parses by hand: after trimming spaces and tabs, an optional sign and then decimal digits only.
  // A quoted value, an empty one or a bare sign is not a number. Example: " -12 " gives -12, while
  // "1e3" throws notNumber.
  long long number(int i, long long lo, long long hi) const {
    const Value& v = values_[static_cast<std::size_t>(i)];
    const std::string_view t = trimmed(v.text);
    std::size_t p = 0;
    const bool negative = !t.empty() && t[0] == '-';
    if (!t.empty() && (t[0] == '-' || t[0] == '+')) p = 1;
    if (v.quoted || p == t.size())
      throw slot_error::notNumber(file_, line_, name(i), std::string(v.text));
    long long n = 0;
    for (; p < t.size(); ++p) {
      if (t[p] < '0' || t[p] > '9') {
        throw slot_error::notNumber(file_, line_, name(i), std::string(v.text));
      }
      // Far past any range a value may have: the rest cannot bring it back.
      if (n < 1000000000000LL) n = n * 10 + (t[p] - '0');
    }
    if (negative) n = -n;
    // The range is checked on the full value before any narrowing, so the int16 and int32 casts
    // below never wrap.
    if (n < lo || n > hi) throw slot_error::outOfRange(file_, line_, name(i), n, lo, hi);
    return n;
  }
  std::int16_t int16(int i) const { return static_cast<std::int16_t>(number(i, -32768, 32767)); }
  std::int32_t int32(int i) const {
    return static_cast<std::int32_t>(number(i, -2147483648LL, 2147483647LL));
  }
  // Only an unquoted #TRUE# or #FALSE#, matched exactly after trimming; any other case or spelling
  // throws.
  bool boolean(int i) const {
    const Value& v = values_[static_cast<std::size_t>(i)];
    const std::string_view t = trimmed(v.text);
    if (!v.quoted && t == "#TRUE#") return true;
    if (!v.quoted && t == "#FALSE#") return false;
    throw slot_error::notBoolean(file_, line_, name(i), std::string(v.text));
  }

 private:
  struct Value {
    std::string_view text;
    bool quoted = false;
  };

  std::string name(int i) const { return gdataValueName(line_, i, edition_); }

  // Commas separate values, and a value that starts with a quote runs to the next quote and may
  // hold commas. After the closing quote only spaces, tabs, a comma or the line's end may follow.
  // Example: "\"A,B\", 3" gives A,B (quoted) and 3, and "1," gives 1 and an empty value.
  void split(std::string_view text) {
    std::size_t pos = 0;
    for (;;) {
      std::size_t start = pos;
      while (start < text.size() && (text[start] == ' ' || text[start] == '\t')) ++start;
      Value v;
      if (start < text.size() && text[start] == '"') {
        // The format has no escape for a quote: the next one closes the text.
        const std::size_t close = text.find('"', start + 1);
        if (close == std::string_view::npos) throw badQuotes();
        v.text = text.substr(start + 1, close - start - 1);
        v.quoted = true;
        pos = close + 1;
        while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t')) ++pos;
        if (pos < text.size() && text[pos] != ',') throw badQuotes();
      } else {
        pos = text.find(',', start);
        if (pos == std::string_view::npos) pos = text.size();
        v.text = text.substr(start, pos - start);
      }
      values_.push_back(v);
      if (pos >= text.size()) return;
      ++pos;  // the comma
    }
  }

  // The value being read is not pushed yet, so its index is values_.size(). Past the line's
  // expected count there is no field name, so the message says "value n", counting from 1.
  SlotError badQuotes() const {
    const int i = static_cast<int>(values_.size());
    const std::string field =
        i < gdataValueCount(line_) ? name(i) : "value " + std::to_string(i + 1);
    return slot_error::badQuotes(file_, line_, field);
  }

  int line_;
  const std::string& file_;
  const Edition& edition_;
  std::vector<Value> values_;
};

// Writes only c, line by line in file order. The first bad value throws, leaving the rest of c
// unfilled.
void parseGdata(const std::string& bytes, const std::string& file, const Edition& e,
                SlotContents& c) {
  const std::string text = decode(bytes, file);
  const auto lines = splitLines(text);
  // Lines after kGdataLines are never read, so extra lines at the end pass.
  if (static_cast<int>(lines.size()) < kGdataLines) {
    throw slot_error::tooShort(file, static_cast<int>(lines.size()), kGdataLines);
  }
  auto record = [&](int line) {
    return Record(lines[static_cast<std::size_t>(line - 1)], line, file, e);
  };
  for (int k = 0; k < 3; ++k) {
    const Record r = record(memberLine(k));
    PartyMember& m = c.Party[k];
    m.name = r.text(0);
    Int16* fields[] = {&m.level, &m.exp,     &m.hp,     &m.hpMax, &m.mp,    &m.mpMax,
                       &m.power, &m.stamina, &m.regist, &m.speed, &m.joined};
    for (int i = 0; i < 11; ++i) *fields[i] = r.int16(i + 1);
    // The trailing 0 is parsed only to check that it is a 16-bit number, and its value is dropped;
    // the same goes for the padding values read below.
    r.int16(12);
  }
  {
    const Record r = record(kProgressLine);
    c.Area = r.int16(0);
    c.AreaStep = r.int16(1);
    c.Money = r.int32(2);
    r.int16(3);
  }
  {
    const Record r = record(kEquipmentLine);
    c.Equipped[0] = r.int16(0);
    c.Equipped[1] = r.int16(1);
    c.Ammo[0] = r.int16(2);
    // Always parsed, but kept as the second counter only in an edition with two.
    const std::int16_t last = r.int16(3);
    if (e.ammoCounters > 1) c.Ammo[1] = last;
  }
  for (int i = 1; i <= 50; ++i) {
    const Record r = record(inventoryLine(i));
    c.OwnedWeapons[i] = r.int16(0);
    const std::int16_t count = r.int16(1);
    // A negative item count is stored as 0 rather than rejected.
    c.ItemCounts[i] = count < 0 ? 0 : count;
    if (i == 50) r.int16(2);
  }
  for (int i = 0; i <= 999; ++i) {
    const Record r = record(flagLine(i));
    c.Flags[i] = r.int16(0);
    if (i == 999) r.int16(1);
  }
  {
    const Record r = record(kPositionLine);
    c.HeroPos = r.int16(0);
    c.HeroFacing = r.int16(1);
    r.int16(2);
  }
  const Record r = record(kMapStateLine);
  c.MapLoaded = r.boolean(0);
  c.FieldEntered = r.boolean(1);
  c.SpecialArea = r.int16(2);
}

// The first `width` characters of each of the first 2000 lines, as digits.
// Digits are single bytes in CP932 and UTF-8 alike, so checking bytes checks
// characters.
template <class Fill>
void parseDigitLines(const std::string& bytes, const std::string& file, int width, Fill fill) {
  const std::string text = decode(bytes, file);
  const auto lines = splitLines(text);
  if (static_cast<int>(lines.size()) < kMapCellsUsed) {
    throw slot_error::tooShort(file, static_cast<int>(lines.size()), kMapCellsUsed);
  }
  // Eleven is the widest line, gilist's; gmap fills only the first six.
  int d[11];
  for (int k = 0; k < kMapCellsUsed; ++k) {
    const std::string_view l = lines[static_cast<std::size_t>(k)];
    for (int i = 0; i < width; ++i) {
      // Characters after `width` on a line are ignored, as are lines after the first
      // kMapCellsUsed.
      if (static_cast<std::size_t>(i) >= l.size() || l[i] < '0' || l[i] > '9') {
        throw slot_error::notDigits(file, k + 1, i + 1);
      }
      d[i] = l[i] - '0';
    }
    fill(k, d);
  }
}

}  // namespace

// checkSlotValues runs before any bytes are made. nameBytes and throwUnfit can still throw while
// formatting.
SlotBytes formatSlot(const SlotContents& c, const Edition& edition, const SlotNames& names) {
  checkSlotValues(c, edition, names.gdata);
  return {formatGdata(c, edition, names.gdata), formatGmap(c, names.gmap),
          formatGilist(c, names.gilist)};
}

SlotContents parseSlot(const SlotBytes& bytes, const SlotNames& names, const Edition& edition) {
  SlotContents c;
  parseGdata(bytes.gdata, names.gdata, edition, c);
  // The six digits go in the order formatGmap writes them: wallN, wallE, wallS, wallW, ceilCode,
  // floorCode.
  parseDigitLines(bytes.gmap, names.gmap, 6, [&](int k, const int* d) {
    c.MapCells[k] = MapCell{d[0], d[1], d[2], d[3], d[4], d[5]};
  });
  // Digits 5-7 and 8-10 are rebuilt into object and script: 0,0,7 gives 7, and 1,2,3 gives 123.
  parseDigitLines(bytes.gilist, names.gilist, 11, [&](int k, const int* d) {
    c.CellEvents[k] = CellEvent{
        d[0], d[1], d[2], d[3], d[4] * 100 + d[5] * 10 + d[6], d[7] * 100 + d[8] * 10 + d[9],
        d[10]};
  });
  // Runs on the complete contents only once all three files have parsed, before anything is
  // returned.
  checkSlotValues(c, edition, names.gdata);
  return c;
}

}  // namespace morak
