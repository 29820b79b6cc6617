#include "events/line_runner.h"

#include "core/engine.h"
#include "events/interpreter.h"
#include "events/run_event.h"
#include "events/script_pictures.h"
#include "field/automap.h"
#include "field/map_loader.h"
#include "field/renderer.h"
#include "platform/paths.h"
#include "platform/text_codec.h"
#include "scenes/ending.h"

namespace morak {

namespace {

constexpr std::size_t kToEnd = std::string::npos;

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

void closeAutomap(Engine& e) {
  if (AutomapWindow* map = e.findPart<AutomapWindow>()) map->close();
}

// Whether LoadMap can put `map` into play: the edition must have the map,
// and a map that is read afresh needs its files; anything else makes the warp
// a failed step, not the end of the program (nor a party left on a map that
// has no sheets).
bool mapAvailable(Engine& e, int map, bool readsFiles) {
  if (!e.edition.map(map)) return false;
  if (!readsFiles) return true;
  return !missingMapFile(e, map);
}

}  // namespace

LineRunner::LineRunner(Engine& engine, Interpreter& interpreter, const std::string& line, int level)
    : e_(engine),
      in_(interpreter),
      line_(line),
      level_(level),
      command_(line.empty() ? nullptr : scriptCommand(line[0])) {}

std::optional<int> LineRunner::arg(const char* name) const {
  const ScriptField* f = command_ ? scriptField(*command_, name) : nullptr;
  if (!f) return std::nullopt;
  return fieldNumber(line_, *f);
}

int LineRunner::need(const std::optional<int>& v) {
  if (!v) throw RangeError("a field of the line is not a number in its range");
  return *v;
}

std::string LineRunner::text(int start) const {
  return plat::utf8Substr(line_, static_cast<std::size_t>(start - 1), kToEnd);
}

std::string LineRunner::message() const {
  std::string t = replaceAll(text(2), "@", e_.state.Party[0].name);
  // Only the top level turns "\" into a line break.
  if (level_ == 1) t = replaceAll(t, "\\", "\r\n");
  return t;
}

void LineRunner::waited() { in_.noteWait(); }

void LineRunner::run() {
  if (!command_ || !runsAt(command_->command, level_, e_.edition)) return;
  GameState& s = e_.state;
  switch (command_->command) {
    case '0':
      e_.message().setMessage(message());
      break;
    case '1':
      e_.message().setMessage(message());
      e_.message().waitForReader();
      waited();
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
    case '6':
      setFlag();
      break;
    case '7':
      countItem();
      break;
    case '8':
      s.HeroFacing = e_.random.draw(3, 0);
      break;
    case '9':
      addItem();
      break;
    case 'A':
      moveHero();
      break;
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
  GameState& s = e_.state;
  ScriptChannel& ch = in_.channel();
  // A count that cannot be read counts no lines.
  const int thenCount = arg("then-count").value_or(0);
  const int elseCount = arg("else-count").value_or(0);
  const int skipCount = arg("skip-count").value_or(0);
  bool match = false;
  step([&] { match = s.Flags[need(arg("flag"))] == need(arg("value")); });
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
  GameState& s = e_.state;
  step([&] {
    s.MapCells[need(arg("cell"))] =
        MapCell{need(arg("wallN")), need(arg("wallE")),   need(arg("wallS")),
                need(arg("wallW")), need(arg("ceiling")), need(arg("floor"))};
  });
  step([&] { RedrawView(e_); });
}

void LineRunner::setCellEvent() {
  GameState& s = e_.state;
  step([&] {
    s.CellEvents[need(arg("cell"))] =
        CellEvent{need(arg("north")),  need(arg("east")),   need(arg("south")),  need(arg("west")),
                  need(arg("object")), need(arg("script")), need(arg("trigger"))};
  });
  step([&] { RedrawView(e_); });
}

void LineRunner::setFlag() {
  step([&] { e_.state.Flags[need(arg("flag"))] = need(arg("value")); });
}

void LineRunner::countItem() {
  step([&] {
    int count = need(arg("count"));
    if (need(arg("sign")) == 1) count = -count;
    e_.state.ItemCounts[need(arg("item"))] += count;
  });
}

void LineRunner::addItem() {
  GameState& s = e_.state;
  step([&] {
    const int count = need(arg("count"));
    const std::string& name = e_.tables.ItemTable[need(arg("item"))].name;
    e_.message().setMessage(count == 1 ? name + "を手に入れた"
                                       : name + " × " + std::to_string(count) + " を手に入れた");
  });
  e_.message().waitForReader();
  waited();
  step([&] { s.ItemCounts[need(arg("item"))] += need(arg("count")); });
}

void LineRunner::weaponFound() {
  GameState& s = e_.state;
  step([&] {
    e_.message().setMessage(e_.tables.WeaponTable[need(arg("weapon"))].name + "を手に入れた");
  });
  e_.message().waitForReader();
  waited();
  step([&] { s.OwnedWeapons[need(arg("weapon"))] = 1; });
}

void LineRunner::moveHero() {
  GameState& s = e_.state;
  step([&] { s.HeroPos = checkedCell(need(arg("cell"))); });
  step([&] { s.HeroFacing = need(arg("facing")); });
  step([&] { RedrawView(e_); });
}

void LineRunner::warp() {
  GameState& s = e_.state;
  const auto cell = arg("cell"), facing = arg("facing"), map = arg("map");
  // Without a map to go to nothing of the warp happens.
  if (!map || !mapAvailable(e_, *map, *map == 5 || !s.MapLoaded)) return;
  step([&] { s.HeroPos = checkedCell(need(cell)); });
  step([&] { s.HeroFacing = need(facing); });
  if (*map == 5) {
    s.SpecialArea = 1;
    for (int k = 0; k < kMapCellsUsed; ++k) {
      s.SavedMapCells[k] = s.MapCells[k];
      s.SavedCellEvents[k] = s.CellEvents[k];
    }
    e_.frames().setEntryVisible(MenuFrame::FieldMenu, 4, false);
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
    e_.frames().setEntryVisible(MenuFrame::FieldMenu, 4, true);
  }
  LoadMap(e_, *map, kEventWarp);
  s.MapLoaded = true;
  s.FieldEntered = true;
  step([&] { RedrawView(e_); });
}

void LineRunner::simpleWarp() {
  GameState& s = e_.state;
  const int map = need(arg("map"));
  if (!mapAvailable(e_, map, !s.MapLoaded)) throw RangeError("map " + std::to_string(map));
  s.HeroPos = checkedCell(need(arg("cell")));
  s.HeroFacing = need(arg("facing"));
  LoadMap(e_, map, kEventWarp);
  RedrawView(e_);
}

void LineRunner::returnHome() {
  GameState& s = e_.state;
  closeAutomap(e_);
  s.HeroPos = kHomeBase;
  in_.closeScript();
  e_.frames().hide(MenuFrame::Movement);
  Engine& e = e_;
  // The party is home once the home-base scene has run.
  in_.chainTo(s.Area * 10 + s.AreaStep, 1, [&e] {
    GameState& st = e.state;
    e.frames().show(MenuFrame::Home);
    for (int k = 0; k < 3; ++k) st.Party[k].hp = st.Party[k].hpMax.get();
    if (e.edition.sellsTreasure) {
      for (int item : {7, 8, 9}) {
        if (st.ItemCounts[item] == 0) continue;
        try {
          // Money is 32-bit; the sale is computed in the same width so a
          // large haul is paid in full instead of being lost to an overflow.
          st.Money +=
              static_cast<std::int64_t>(e.tables.ItemTable[item].amount) * st.ItemCounts[item];
          st.ItemCounts[item] = 0;
        } catch (const RangeError&) {
          // A sale that would overflow the money is not made.
        }
      }
    }
    e.panel().Setdata();
  });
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
  e_.backend.playSound(e_.plainFile("snd", name + ".wav"));
}

void LineRunner::pause() {
  const auto seconds = arg("seconds");
  // No pause at all is better than waiting on a timer that never ticks.
  if (!seconds) return;
  e_.pause().TimedWait(*seconds * 1000);
  waited();
}

void LineRunner::chain() {
  in_.closeScript();
  step([&] { in_.chainTo(need(arg("script")), need(arg("family"))); });
  throw EndEvent{};
}

void LineRunner::progress() {
  GameState& s = e_.state;
  step([&] {
    const int area = need(arg("area")), stepNo = need(arg("step"));
    if (s.Area != area) s.MapLoaded = false;
    s.Area = area;
    s.AreaStep = stepNo;
  });
  if (e_.edition.progressEntersArea) {
    if (s.Area != 1 && s.AreaStep == 1 && e_.edition.mapOfArea(s.Area) != 0) {
      LoadMap(e_, e_.edition.mapOfArea(s.Area), kEnterFromBase);
      // As after going out from the base: the map in memory is now the
      // one to keep, so a save made there keeps what events changed.
      s.MapLoaded = true;
    }
    return;
  }
  const auto& rewards = e_.edition.stepThreeRewards;
  if (s.AreaStep == 3 && s.Area >= 0 && s.Area < static_cast<int>(rewards.size())) {
    step([&] { s.Money += rewards[static_cast<std::size_t>(s.Area.get())]; });
  }
}

void LineRunner::joinMember() {
  GameState& s = e_.state;
  step([&] { s.Party[need(arg("member")) - 1].joined = need(arg("value")); });
  e_.panel().Setdata();
}

void LineRunner::battle() {
  GameState& s = e_.state;
  e_.battles().StartBattle(text(2));
  e_.ui.waitUntil([&] { return !s.BattleWait; });
  waited();
  if (!anyoneJoined(s)) {
    in_.closeScript();
    throw EndEvent{};
  }
}

void LineRunner::ending() {
  closeAutomap(e_);
  PlayEnding(e_);
  waited();
  e_.state.HeroPos = kHomeBase;
}

void LineRunner::portrait() {
  const auto n = arg("portrait");
  // "C0" takes the portrait away; it needs no frame or side.
  if (n == 0) {
    step([&] { drawPortrait(e_, 0, 0, 0); });
    return;
  }
  step([&] { drawPortrait(e_, need(n), need(arg("frame")), need(arg("side"))); });
}

void LineRunner::overlay() {
  const std::string name = plat::utf8Substr(line_, 1, 2);
  step([&] { drawOverlay(e_, name); });
}

void LineRunner::viewPicture() {
  const std::string name = plat::utf8Substr(line_, 1, 2);
  // A picture that cannot be loaded leaves the clean view as it was; it is
  // still put on screen, taking any overlay away.
  step([&] { loadViewPicture(e_, name); });
  step([&] { showCleanView(e_); });
}

void LineRunner::stillPicture() {
  const auto show = arg("show");
  if (show == 0) {
    step([&] { hideStillPicture(e_); });
    return;
  }
  step([&] {
    need(show);
    e_.view().clearScreen();
  });
  step([&] { showStillPicture(e_, need(arg("picture"))); });
}

}  // namespace morak
