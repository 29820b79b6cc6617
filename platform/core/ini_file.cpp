/*
 * Reads and writes a settings file of [section] headers and key=value lines, held in memory as a
 * flat list of entries in file order. Comment lines and lines that cannot be read become entries
 * with an empty key and the whole line as their value, so text() writes them back unchanged. get
 * and set match sections and keys without regard to ASCII case; set inserts new keys after the
 * last entry of their section. save writes text() to a temporary file beside the target, flushes
 * it to disk and renames it over the target, so a failed save leaves the old file in place.
 */
#include "platform/ini_file.h"
#include "platform/paths.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string_view>

namespace plat {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// Only spaces and tabs are trimmed; other whitespace stays part of the text.
std::string trim(std::string_view s) {
  std::size_t b = 0, e = s.size();
  while (b < e && isBlank(s[b])) ++b;
  while (e > b && isBlank(s[e - 1])) --e;
  return std::string(s.substr(b, e - b));
}

// Sections and keys compare without regard to ASCII case, as people who edit
// settings files by hand expect.
bool sameName(std::string_view a, std::string_view b) {
  // Only ASCII letters are folded, so "Video" matches "VIDEO" but non-ASCII bytes must match
  // exactly.
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

bool hasLineBreakOrNul(std::string_view s) {
  // The explicit length of 3 is what puts the NUL in the set; a plain literal would stop before
  // it.
  return s.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

bool edgeBlank(std::string_view s) {
  return !s.empty() && (isBlank(s.front()) || isBlank(s.back()));
}

// Rejects any name or value that load would read back differently. A key holding '=' would split
// in the wrong place, a leading ';' or '#' would make it a comment, and blanks at either end would
// be trimmed away. The empty section is allowed and means keys before the first header.
void checkStorable(const std::string& section, const std::string& key, const std::string& value) {
  if (hasLineBreakOrNul(section) || section.find(']') != std::string::npos || edgeBlank(section))
    throw std::invalid_argument("settings section \"" + section + "\" cannot be stored");
  if (key.empty() || hasLineBreakOrNul(key) || key.find('=') != std::string::npos ||
      key.front() == '[' || key.front() == ';' || key.front() == '#' || edgeBlank(key))
    throw std::invalid_argument("settings key \"" + key + "\" cannot be stored");
  if (hasLineBreakOrNul(value))
    throw std::invalid_argument("settings value for \"" + key + "\" holds a line break");
}

// Values are trimmed when read, so one with blanks at its ends, or one that
// itself looks quoted, is written inside a pair of quotes.
std::string quoteValue(const std::string& v) {
  if (edgeBlank(v) || (!v.empty() && v.front() == '"')) return '"' + v + '"';
  return v;
}

std::string unquoteValue(std::string v) {
  // Strips exactly one outer pair. Writing "\"x\"" gives "\"\"x\"\"", which reads back as "\"x\"".
  // A lone '"' has a size of 1 and is kept.
  if (v.size() >= 2 && v.front() == '"' && v.back() == '"') return v.substr(1, v.size() - 2);
  return v;
}

// Creates parents first, by recursion. The check slash > 0 stops before the root in "/a". A path
// that exists but is not a folder gives false. EEXIST covers a folder created by someone else
// between stat and mkdir.
bool makeFolders(const std::string& folder) {
  if (folder.empty()) return true;
  struct stat st {};
  if (stat(folder.c_str(), &st) == 0) return S_ISDIR(st.st_mode);
  std::size_t slash = folder.find_last_of('/');
  if (slash != std::string::npos && slash > 0 && !makeFolders(folder.substr(0, slash)))
    return false;
  return mkdir(folder.c_str(), 0755) == 0 || errno == EEXIST;
}

// Loops over short writes and retries when a signal interrupts the call.
bool writeAll(int fd, const std::string& data) {
  std::size_t done = 0;
  while (done < data.size()) {
    ssize_t n = write(fd, data.data() + done, data.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

IniFile IniFile::load(const std::string& path) {
  IniFile ini;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    // Only a file that is not there counts as empty: treating an unreadable
    // one as empty would let the next save wipe it.
    struct stat st {};
    if (stat(path.c_str(), &st) != 0 && errno == ENOENT) return ini;
    throw std::runtime_error("cannot read the settings file " + path + ": " + std::strerror(errno));
  }
  std::stringstream ss;
  ss << in.rdbuf();
  std::string text = ss.str();
  // Drops a UTF-8 byte order mark so that the first header or key parses normally.
  if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);

  std::string section;
  std::istringstream lines(text);
  std::string raw;
  while (std::getline(lines, raw)) {
    // getline splits only on '\n', so a CRLF file leaves a '\r' here to remove.
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    std::string line = trim(raw);
    if (line.empty()) continue;
    // "[ Video ]" gives the section "Video", and "[]" gives the empty section.
    if (line.front() == '[' && line.back() == ']') {
      section = trim(std::string_view(line).substr(1, line.size() - 2));
      continue;
    }
    std::size_t eq = line.find('=');
    bool comment = line.front() == ';' || line.front() == '#';
    // No '=' or an '=' in the first column leaves the key empty, and the line is kept verbatim.
    std::string key = eq == std::string::npos ? std::string() : trim(line.substr(0, eq));
    if (comment || key.empty()) {
      // Comments and lines we cannot read are kept as they stand, so saving
      // never drops what someone wrote by hand.
      ini.entries_.push_back({section, "", line});
      continue;
    }
    // The value is everything after the first '=', trimmed and then unquoted. "name = \" Bob\""
    // gives " Bob".
    ini.entries_.push_back({section, key, unquoteValue(trim(line.substr(eq + 1)))});
  }
  return ini;
}

// With duplicate keys the first one wins. The empty-key check keeps comment entries from ever
// matching.
std::optional<std::string> IniFile::get(const std::string& section, const std::string& key) const {
  if (key.empty()) return std::nullopt;
  for (const Entry& e : entries_) {
    if (sameName(e.section, section) && sameName(e.key, key)) return e.value;
  }
  return std::nullopt;
}

// Overwrites the first matching key. Otherwise lastOfSection ends on the last entry of the
// section, comments included, and the new key goes right after it.
void IniFile::set(const std::string& section, const std::string& key, const std::string& value) {
  checkStorable(section, key, value);
  std::size_t lastOfSection = entries_.size();
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (!sameName(entries_[i].section, section)) continue;
    if (sameName(entries_[i].key, key)) {
      entries_[i].value = value;
      return;
    }
    lastOfSection = i;
  }
  Entry e{section, key, value};
  if (lastOfSection < entries_.size()) {
    e.section = entries_[lastOfSection].section;  // one header, spelt as it was
    entries_.insert(entries_.begin() + static_cast<std::ptrdiff_t>(lastOfSection) + 1, e);
  } else if (section.empty()) {
    // Keys outside any section must come before the first header.
    entries_.insert(entries_.begin(), e);
  } else {
    entries_.push_back(e);
  }
}

// A header is written each time the section differs, by exact spelling, from the previous entry's.
// A section that appears in two separate runs is therefore written twice, as it was loaded.
// Headers after the first are preceded by a blank line.
std::string IniFile::text() const {
  std::string out;
  const std::string* current = nullptr;
  for (const Entry& e : entries_) {
    if (!current || *current != e.section) {
      if (!e.section.empty()) {
        if (!out.empty()) out += '\n';
        out += '[' + e.section + "]\n";
      }
      current = &e.section;
    }
    // Comment entries have an empty key and write back their stored line.
    out += e.key.empty() ? e.value : e.key + '=' + quoteValue(e.value);
    out += '\n';
  }
  return out;
}

// Reports failure by returning false rather than throwing. mkstemp fills in the X's with a unique
// name in the same folder, so rename stays within one file system.
bool IniFile::save(const std::string& path) const {
  std::size_t slash = path.find_last_of('/');
  std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash);
  if (!makeFolders(folder)) return false;

  std::string tmp = path + ".XXXXXX";
  int fd = mkstemp(tmp.data());
  if (fd < 0) return false;
  bool ok = writeAll(fd, text()) && fsync(fd) == 0;
  // close runs even after a failed write so that the descriptor is released; either failure fails
  // the save.
  ok = close(fd) == 0 && ok;
  if (ok && rename(tmp.c_str(), path.c_str()) == 0) return true;
  unlink(tmp.c_str());
  return false;
}

// With XDG_CONFIG_HOME unset, HOME=/home/u and app "game", this gives
// "/home/u/.config/game/settings.ini".
std::string settingsPath(const std::string& app) {
  return xdgFolder("XDG_CONFIG_HOME", "/.config") + '/' + app + "/settings.ini";
}

}  // namespace plat
