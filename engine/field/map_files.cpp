/*
 * Parses and writes the fixed-column digit lines of map and item-list files, and checks a map for
 * open sides on its border. Fields are read by digits(), which counts characters through the UTF-8
 * helpers, so a multibyte character takes one column and then fails as a non-digit. Writing
 * zero-pads each field and throws when a value does not fit. readCells runs a line parser over the
 * first kMapCellsUsed lines and passes it 1-based line numbers for its errors.
 */
#include "field/map_files.h"

#include <cstdio>

#include "platform/text_codec.h"
#include "platform/text_file.h"

namespace morak {

namespace {

// The value of `count` characters starting at character `start` (0-based).
int digits(const std::string& line, std::size_t start, std::size_t count, const std::string& file,
           int lineNo, const char* what) {
  const std::string part = plat::utf8Substr(line, start, count);
  if (plat::utf8Length(part) < count) {
    throw plat::DataError(
        file, lineNo,
        std::string("line too short for ") + what + " (column " + std::to_string(start + 1) + ")");
  }
  int v = 0;
  for (char c : part) {
    if (c < '0' || c > '9') {
      throw plat::DataError(file, lineNo,
                            std::string(what) + " at column " + std::to_string(start + 1) + ": \"" +
                                part + "\" is not a digit");
    }
    // Example: "042" builds up as 0, 4, 42.
    v = v * 10 + (c - '0');
  }
  return v;
}

template <class Parse, class Array>
void readCells(const std::string& path, Array& out, Parse parse) {
  const std::vector<std::string> lines = plat::readTextLines(path);
  // A short file is reported at the line just after its last line. Lines past kMapCellsUsed are
  // never parsed.
  if (lines.size() < kMapCellsUsed) {
    throw plat::DataError(
        path, static_cast<int>(lines.size()) + 1,
        "the file ends after " + std::to_string(lines.size()) + " lines; a map needs 2000");
  }
  for (int k = 0; k < kMapCellsUsed; ++k) out[k] = parse(lines[k], path, k + 1);
}

}  // namespace

MapCell parseMapLine(const std::string& line, const std::string& file, int lineNo) {
  static const char* names[] = {"wallN", "wallE", "wallS", "wallW", "ceilCode", "floorCode"};
  int v[6];
  for (int i = 0; i < 6; ++i) v[i] = digits(line, i, 1, file, lineNo, names[i]);
  return {v[0], v[1], v[2], v[3], v[4], v[5]};
}

CellEvent parseItemLine(const std::string& line, const std::string& file, int lineNo) {
  CellEvent e;
  e.showN = digits(line, 0, 1, file, lineNo, "north flag");
  e.showE = digits(line, 1, 1, file, lineNo, "east flag");
  e.showS = digits(line, 2, 1, file, lineNo, "south flag");
  e.showW = digits(line, 3, 1, file, lineNo, "west flag");
  e.object = digits(line, 4, 3, file, lineNo, "object");
  e.script = digits(line, 7, 3, file, lineNo, "script");
  e.trigger = digits(line, 10, 1, file, lineNo, "trigger");
  return e;
}

namespace {

void put(std::string& out, int v, int width) {
  // Width 1 allows 0..9 and any other width allows 0..999, so an object of 1000 throws instead of
  // widening the line.
  const int limit = width == 1 ? 9 : 999;
  if (v < 0 || v > limit) {
    throw RangeError("value " + std::to_string(v) + " does not fit " + std::to_string(width) +
                     " digit(s)");
  }
  char buf[16];
  // %0*d takes the width as an argument, so 7 at width 3 becomes "007".
  std::snprintf(buf, sizeof buf, "%0*d", width, v);
  out += buf;
}

}  // namespace

std::string formatMapLine(const MapCell& c) {
  std::string s;
  for (int v : {c.wallN.get(), c.wallE.get(), c.wallS.get(), c.wallW.get(), c.ceilCode.get(),
                c.floorCode.get()}) {
    put(s, v, 1);
  }
  return s;
}

std::string formatItemLine(const CellEvent& e) {
  std::string s;
  put(s, e.showN, 1);
  put(s, e.showE, 1);
  put(s, e.showS, 1);
  put(s, e.showW, 1);
  put(s, e.object, 3);
  put(s, e.script, 3);
  put(s, e.trigger, 1);
  return s;
}

void readMapFile(const std::string& path, MapArray& cells) { readCells(path, cells, parseMapLine); }

std::vector<OpenBorder> openBorders(const MapArray& cells) {
  std::vector<OpenBorder> gaps;
  for (int k = 0; k < kMapCellsUsed; ++k) {
    const int row = k / kMapWidth, col = k % kMapWidth;
    // edge[] follows the side order 0 north to 3 west: row 0 is the north border and the last
    // column is the east border. A corner cell can give two gaps.
    const bool edge[] = {row == 0, col == kMapWidth - 1, row == kMapHeight - 1, col == 0};
    for (int side = 0; side < 4; ++side) {
      if (edge[side] && wallToward(cells[k], side) == 0) gaps.push_back({k, side});
    }
  }
  return gaps;
}

std::string describe(const OpenBorder& gap) {
  static const char* names[] = {"north", "east", "south", "west"};
  return std::string("the ") + names[gap.side] + " side is open on the border of the map";
}

void refuseOpenBorder(const MapArray& cells, const std::string& file) {
  const std::vector<OpenBorder> gaps = openBorders(cells);
  if (gaps.empty()) return;
  // Only the first gap is named. Cell k is line k+1 of the file and is shown as row,column from k
  // / kMapWidth and k % kMapWidth.
  const int k = gaps.front().cell;
  throw plat::DataError(file, k + 1,
                        "cell " + std::to_string(k / kMapWidth) + "," +
                            std::to_string(k % kMapWidth) + ": " + describe(gaps.front()));
}

void readItemList(const std::string& path, EventArray& events) {
  readCells(path, events, parseItemLine);
}

}  // namespace morak
