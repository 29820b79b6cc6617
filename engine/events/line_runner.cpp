#include "events/line_runner.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "battle/battle_entry.h"
#include "events/interpreter.h"
#include "events/run_event.h"
#include "events/script_pictures.h"
#include "field/map_loader.h"
#include "field/renderer.h"
#include "menus/field_window.h"
#include "platform/paths.h"
#include "platform/text_codec.h"
#include "scenes/ending.h"
#include "shell/game.h"

namespace morak {

namespace {

constexpr int kToEnd = 1 << 20;

// The commands each level executes.
bool inSet(char c, const char* set) { return c != 0 && std::strchr(set, c) != nullptr; }

std::string replaceAll(std::string s, const std::string& from, const std::string& to) {
  for (std::size_t at = 0; (at = s.find(from, at)) != std::string::npos; at += to.size()) {
    s.replace(at, from.size(), to);
  }
  return s;
}

// Cells a script may put the hero on: the map and the home base.
int checkedCell(int cell) {
  if (cell < 0 || cell > kMapCellsUsed)
    throw RangeError("cell " + std::to_string(cell) + " is outside the map");
  return cell;
}

int checkedFacing(int facing) {
  if (facing < 0 || facing > 3)
    throw RangeError("facing " + std::to_string(facing) + " is not 0..3");
  return facing;
}

}  // namespace

bool LineRunner::executes(char c) const {
  if (game_.edition.side()) {
    static const char* sets[] = {"0124567 9ABCDEFGHIJKLYM", "01245679ABCDEFIJKL", "014567ACDEFJKL"};
    return inSet(c, sets[level_ - 1]) && c != ' ';
  }
  static const char* sets[] = {"012456789AZBCDEFGHIJKLY", "0124567 89AZBCDEFIJKL",
                               "0145678AZCDEFJKL"};
  return inSet(c, sets[level_ - 1]) && c != ' ';
}

namespace {

// Characters start..start+len-1 (0-based start). Arguments are nearly always
// plain ASCII, where characters are bytes and no copy is needed.
std::string_view field(const std::string& line, std::size_t start, std::size_t len,
                       std::string& scratch) {
  const std::size_t end = std::min(line.size(), start + len);
  bool ascii = true;
  for (std::size_t i = 0; i < end && ascii; ++i) ascii = static_cast<unsigned char>(line[i]) < 0x80;
  if (ascii)
    return start >= line.size() ? std::string_view()
                                : std::string_view(line).substr(start, end - start);
  scratch = plat::utf8Substr(line, start, len);
  return scratch;
}

}  // namespace

int LineRunner::num(int start, int len) {
  int v = 0;
  step([&] {
    std::string scratch;
    std::string_view f =
        field(line_, static_cast<std::size_t>(start - 1), static_cast<std::size_t>(len), scratch);
    const auto b = f.find_first_not_of(' ');
    const auto e = f.find_last_not_of(' ');
    f = b == std::string_view::npos ? std::string_view() : f.substr(b, e - b + 1);
    std::size_t i = (!f.empty() && (f[0] == '-' || f[0] == '+')) ? 1 : 0;
    if (i == f.size()) throw RangeError("\"" + std::string(f) + "\" is not a number");
    long long n = 0;
    for (; i < f.size(); ++i) {
      if (f[i] < '0' || f[i] > '9') throw RangeError("\"" + std::string(f) + "\" is not a number");
      n = n * 10 + (f[i] - '0');
      if (n > 100000) throw RangeError("\"" + std::string(f) + "\" is out of range");
    }
    v = Int16(f[0] == '-' ? -n : n);
  });
  return v;
}

std::string LineRunner::text(int start) const {
  return plat::utf8Substr(line_, static_cast<std::size_t>(start - 1), kToEnd);
}

std::string LineRunner::message() const {
  std::string t = replaceAll(text(2), "@", game_.state.Party[0].name);
  // Only the top level turns "\" into a line break.
  if (level_ == 1) t = replaceAll(t, "\\", "\r\n");
  return t;
}

void LineRunner::run() {
  if (line_.empty()) return;
  const char c = line_[0];
  if (!executes(c)) return;
  FieldWindow& f = game_.field();
  GameState& s = game_.state;
  switch (c) {
    case '0':
      f.lblMsg().setCaption(message());
      break;
    case '1':
      f.lblMsg().setCaption(message());
      f.waitForMessage();
      break;
    case '2':
      block();
      break;
    case '4':
      setWalls();
      break;
    case '5':
      setCellEvent();
      break;
    case '6': {
      const int flag = num(2, 3), value = num(5, 1);
      step([&] { s.Flags[flag] = value; });
      break;
    }
    case '7': {
      const int item = num(2, 2);
      int count = num(4, 1);
      if (num(5, 1) == 1) count = -count;
      step([&] { s.ItemCounts[item] += count; });
      break;
    }
    case '8':
      s.HeroFacing = game_.random.draw(3, 0);
      break;
    case '9':
      addItem(true);
      break;
    case 'A': {
      const int cell = num(2, 4), facing = num(6, 1);
      step([&] { s.HeroPos = checkedCell(cell); });
      step([&] { s.HeroFacing = checkedFacing(facing); });
      step([&] { RedrawView(game_); });
      break;
    }
    case 'Z':
      if (level_ == 1) {
        warp();
      } else {
        simpleWarp();
      }
      break;
    case 'B':
      returnHome();
      break;
    case 'C':
      portrait();
      break;
    case 'D':
      overlay();
      break;
    case 'E':
      sound();
      break;
    case 'F':
      pause();
      break;
    case 'G':
      viewPicture();
      break;
    case 'H':
      stillPicture();
      break;
    case 'I':
      chain();
      break;
    case 'J':
      progress();
      break;
    case 'K':
      joinMember();
      break;
    case 'L':
      battle();
      break;
    case 'Y':
      ending();
      break;
    case 'M':
      weaponFound();
      break;
    default:
      break;
  }
}

void LineRunner::block() {
  GameState& s = game_.state;
  ScriptChannel& ch = in_.channel_;
  const int flag = num(2, 3), value = num(5, 1);
  const int thenCount = num(6, 2), elseCount = num(8, 2), skipCount = num(10, 2);
  bool match = false;
  step([&] { match = s.Flags[flag] == value; });
  // Lines read here count towards the enclosing level-2 line.
  auto read = [&]() -> std::optional<std::string> {
    auto l = ch.readLine();
    if (l && level_ == 2) s.LinesUsed += 1;
    return l;
  };
  auto discard = [&](int n) {
    for (int i = 0; i < n && read(); ++i) {
    }
  };
  if (!match) {
    discard(thenCount);
    discard(skipCount);
    return;
  }
  if (level_ == 1) {
    for (int i = 1; i <= thenCount;) {
      auto l = read();
      if (!l) break;
      try {
        in_.RunBlockLine(*l, 2);
      } catch (const RangeError&) {
        // The failing line is abandoned; the block goes on with its next.
      }
      i += s.LinesUsed;
      i += 1;
    }
  } else {
    for (int i = 0; i < thenCount; ++i) {
      auto l = read();
      if (!l) break;
      in_.RunBlockLine(*l, 3);
    }
  }
  discard(elseCount);
}

void LineRunner::setWalls() {
  GameState& s = game_.state;
  const int cell = num(2, 4);
  int v[6];
  for (int i = 0; i < 6; ++i) v[i] = num(6 + i, 1);
  step([&] { s.MapCells[cell] = MapCell{v[0], v[1], v[2], v[3], v[4], v[5]}; });
  step([&] { RedrawView(game_); });
}

void LineRunner::setCellEvent() {
  GameState& s = game_.state;
  const int cell = num(2, 4);
  const int n = num(6, 1), e = num(7, 1), so = num(8, 1), w = num(9, 1);
  const int object = num(10, 3), script = num(13, 3), trigger = num(16, 1);
  step([&] { s.CellEvents[cell] = CellEvent{n, e, so, w, object, script, trigger}; });
  step([&] { RedrawView(game_); });
}

void LineRunner::addItem(bool announce) {
  GameState& s = game_.state;
  FieldWindow& f = game_.field();
  const int item = num(2, 2), count = num(4, 1);
  if (announce) {
    step([&] {
      const std::string& name = game_.tables.ItemTable[item].name;
      f.lblMsg().setCaption(count == 1 ? name + "を手に入れた"
                                       : name + " × " + std::to_string(count) + " を手に入れた");
    });
    f.waitForMessage();
  }
  step([&] { s.ItemCounts[item] += count; });
}

void LineRunner::weaponFound() {
  GameState& s = game_.state;
  FieldWindow& f = game_.field();
  const int weapon = num(2, 2);
  step([&] { f.lblMsg().setCaption(game_.tables.WeaponTable[weapon].name + "を手に入れた"); });
  f.waitForMessage();
  step([&] { s.OwnedWeapons[weapon] = 1; });
}

void LineRunner::warp() {
  GameState& s = game_.state;
  FieldWindow& f = game_.field();
  const int cell = num(2, 4), facing = num(6, 1), map = num(7, 1);
  step([&] { s.HeroPos = checkedCell(cell); });
  step([&] { s.HeroFacing = checkedFacing(facing); });
  if (map == 5) {
    s.SpecialArea = 1;
    for (int k = 0; k < kMapCellsUsed; ++k) {
      s.SavedMapCells[k] = s.MapCells[k];
      s.SavedCellEvents[k] = s.CellEvents[k];
    }
    f.menuLabel(4, 4).hide();
    s.MapLoaded = false;
  } else {
    // Only a warp out of map 5 has a map to put back; any other warp keeps
    // the map in memory, with the changes events made to it.
    if (s.SpecialArea == 1) {
      for (int k = 0; k < kMapCellsUsed; ++k) {
        s.MapCells[k] = s.SavedMapCells[k];
        s.CellEvents[k] = s.SavedCellEvents[k];
      }
    }
    s.SpecialArea = 0;
    f.menuLabel(4, 4).show();
  }
  LoadMap(game_, map, kEventWarp);
  s.MapLoaded = true;
  s.FieldEntered = true;
  step([&] { RedrawView(game_); });
}

void LineRunner::simpleWarp() {
  GameState& s = game_.state;
  const int cell = num(2, 4), facing = num(6, 1), map = num(7, 1);
  s.HeroPos = checkedCell(cell);
  s.HeroFacing = checkedFacing(facing);
  LoadMap(game_, map, kEventWarp);
  RedrawView(game_);
}

void LineRunner::returnHome() {
  GameState& s = game_.state;
  FieldWindow& f = game_.field();
  game_.closeAutomap();
  s.HeroPos = kHomeBase;
  in_.closeChannel();
  f.frmMenu(7).hide();
  RunEvent(game_, s.Area * 10 + s.AreaStep, 1);
  f.frmMenu(0).show();
  for (int k = 0; k < 3; ++k) s.Party[k].hp = s.Party[k].hpMax.get();
  if (!game_.edition.side()) {
    for (int item : {7, 8, 9}) {
      if (s.ItemCounts[item] == 0) continue;
      // Money is 32-bit; the sale is computed in the same width so a large
      // haul is paid in full instead of being lost to an overflow.
      step([&] {
        s.Money +=
            static_cast<std::int64_t>(game_.tables.ItemTable[item].amount) * s.ItemCounts[item];
        s.ItemCounts[item] = 0;
      });
    }
  }
  f.Setdata();
  throw EndEvent{};
}

void LineRunner::sound() {
  const std::string name = text(2);
  // A script names a sound inside snd; anything that could reach outside it
  // is refused.
  if (name.find('/') != std::string::npos || name.find('\\') != std::string::npos ||
      name.find("..") != std::string::npos || name.empty()) {
    return;
  }
  game_.backend.playSound(plat::resolvePath(game_.folder, "snd/" + name + ".wav"));
}

void LineRunner::pause() {
  const int seconds = num(2, kToEnd);
  // No pause at all is better than waiting on a timer that never ticks.
  if (seconds <= 0) return;
  game_.field().TimedWait(seconds * 1000);
}

void LineRunner::chain() {
  const int script = num(2, 3), family = num(5, 1);
  in_.closeChannel();
  RunEvent(game_, script, family);
  throw EndEvent{};
}

void LineRunner::progress() {
  GameState& s = game_.state;
  const int area = num(2, 1), stepNo = num(3, 1);
  if (s.Area != area) s.MapLoaded = false;
  s.Area = area;
  s.AreaStep = stepNo;
  if (game_.edition.side()) {
    if (s.Area != 1 && s.AreaStep == 1) {
      LoadMap(game_, s.Area, kEnterFromBase);
      // As after going out from the base: the map in memory is now the
      // one to keep, so a save made there keeps what events changed.
      s.MapLoaded = true;
    }
    return;
  }
  if (s.AreaStep == 3) {
    const int reward = s.Area == 1 ? 5000 : s.Area == 2 ? 10000 : s.Area == 3 ? 30000 : 0;
    step([&] { s.Money += reward; });
  }
}

void LineRunner::joinMember() {
  GameState& s = game_.state;
  const int member = num(2, 1), value = num(3, 1);
  step([&] { s.Party[member - 1].joined = value; });
  game_.field().Setdata();
}

void LineRunner::battle() {
  GameState& s = game_.state;
  OpenBattle(game_, text(2));
  game_.ui.waitUntil([&] { return !s.BattleWait; });
  if (!anyoneJoined(s)) {
    in_.closeChannel();
    throw EndEvent{};
  }
}

void LineRunner::ending() {
  game_.closeAutomap();
  PlayEnding(game_);
  game_.state.HeroPos = kHomeBase;
}

void LineRunner::portrait() {
  const int n = num(2, 1);
  // "C0" takes the portrait away; it needs no frame or side.
  if (n == 0) {
    step([&] { drawPortrait(game_, 0, 0, 0); });
    return;
  }
  const int frame = num(3, 1), side = num(4, 1);
  step([&] { drawPortrait(game_, n, frame, side); });
}

void LineRunner::overlay() {
  const std::string name = plat::utf8Substr(line_, 1, 2);
  step([&] { drawOverlay(game_, name); });
}

void LineRunner::viewPicture() {
  const std::string name = plat::utf8Substr(line_, 1, 2);
  step([&] { showViewPicture(game_, name); });
}

void LineRunner::stillPicture() {
  const int n = num(2, 1), show = num(3, 1);
  step([&] { showStillPicture(game_, n, show); });
}

}  // namespace morak
