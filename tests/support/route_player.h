#pragma once
// Plays a whole game from the title as a player would: the name entry, then a
// route of steps through the menus and the arrow keys, reading every message
// and leaving every fight to a battle driver, wherever it comes up (a plain
// step's encounter, or a script's fixed fight). A step that does not go as
// planned stops the play with where the hero stands and what was said.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "autoplay/habits.h"
#include "field/movement.h"
#include "platform/text_codec.h"
#include "support/battle_driver.h"
#include "support/game_harness.h"
#include "support/route.h"
#include "support/walker.h"
#include "window/field_window.h"

namespace morak::test {

// A fight met on the way: where, and how the party stood before and after.
struct FightRecord {
  std::string code;
  int area = 0, specialArea = 0;
  struct Member {
    int level = 0, hp = 0, hpMax = 0;
  };
  std::array<Member, 3> before{}, after{};
  int blade = 0, gun = 0;  // equipped as it began
  bool over = false;
};

// Records every formation handed to the battle, then hands it on.
class FightLog : public BattleStarter {
 public:
  FightLog(BattleStarter& battle, const GameState& state) : battle_(battle), state_(state) {}
  void StartBattle(const std::string& code) override {
    codes.push_back(code);
    FightRecord r;
    r.code = code;
    r.area = state_.Area;
    r.specialArea = state_.SpecialArea;
    r.before = party();
    r.blade = state_.Equipped[0];
    r.gun = state_.Equipped[1];
    records.push_back(r);
    battle_.StartBattle(code);
  }
  // Notes how the party came out of the latest fight, once it is over.
  void fightOver() {
    if (records.empty() || records.back().over) return;
    records.back().after = party();
    records.back().over = true;
  }
  std::vector<std::string> codes;
  std::vector<FightRecord> records;

 private:
  std::array<FightRecord::Member, 3> party() const {
    std::array<FightRecord::Member, 3> p{};
    for (int k = 0; k < 3; ++k) {
      const PartyMember& m = state_.Party[k];
      if (m.joined != 0) p[static_cast<std::size_t>(k)] = {m.level, m.hp, m.hpMax};
    }
    return p;
  }

  BattleStarter& battle_;
  const GameState& state_;
};

class RoutePlayer {
 public:
  // A fight that lasts longer than this on the virtual clock has stalled.
  static constexpr std::uint64_t kLongestFightMs = 30 * 60 * 1000;

  RoutePlayer(const Edition& edition, BattleDriver& driver) : h(edition), driver_(driver) {
    driver_.install(h);
    fights_ = std::make_unique<FightLog>(h.game->battles(), h.game->state);
    h.game->setBattleStarter(fights_.get());
    h.backend.onIdle = [this](plat::HeadlessBackend& b, std::optional<std::uint64_t>) {
      return idle(b);
    };
  }

  GameState& state() { return h.game->state; }

  // NEW GAME on the title, `name` typed over the name entry's default, the
  // opening, up to the home-base menu.
  ::testing::AssertionResult newGame(const std::string& name) {
    std::string problem;
    try {
      problem = startNewGame(name);
    } catch (const std::exception& e) {
      problem = e.what();
    }
    if (problem.empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the new game went wrong: " << problem << where();
  }

  // Follows the route from where the party stands; stops at the first step
  // that does not go as planned or after which a milestone does not hold.
  ::testing::AssertionResult follow(const Route& route) {
    for (std::size_t i = 0; i < route.size(); ++i) {
      const RouteStep& step = route[i];
      std::string problem;
      try {
        problem = take(step);
      } catch (const std::exception& e) {
        problem = e.what();
      }
      for (const Milestone& m : step.then) {
        if (problem.empty() && !m.holds(state())) problem = "expected afterwards: " + m.what;
      }
      if (!problem.empty()) {
        return ::testing::AssertionFailure()
               << "step " << i + 1 << " of " << route.size() << " (" << describe(step)
               << ") went wrong: " << problem << where();
      }
    }
    return ::testing::AssertionSuccess();
  }

  // Whether any message the player read held `part`.
  bool wasTold(const std::string& part) const {
    return std::any_of(read_.begin(), read_.end(),
                       [&](const std::string& m) { return m.find(part) != std::string::npos; });
  }
  // Every formation fought, and how many of them a plain step met.
  const std::vector<std::string>& fights() const { return fights_->codes; }
  const std::vector<FightRecord>& fightRecords() const { return fights_->records; }
  // The hero's level on arriving in each area and on leaving it, and the
  // fights met there: the pace the party model of the balance tables
  // follows.
  std::string pace() const {
    std::string out;
    const auto& all = fights_->records;
    for (std::size_t i = 0; i < all.size();) {
      std::size_t j = i;
      int fixed = 0;
      for (; j < all.size() && all[j].area == all[i].area; ++j) {
        fixed += randomFormation(all[j].code) ? 0 : 1;
      }
      const FightRecord& last = all[j - 1];
      out += (out.empty() ? "" : "; ") + std::string("area ") + std::to_string(all[i].area) +
             ": hero level " + std::to_string(all[i].before[0].level) + " to " +
             std::to_string(last.over ? last.after[0].level : last.before[0].level) + ", " +
             std::to_string(j - i) + " fights (" + std::to_string(fixed) + " fixed), weapons " +
             std::to_string(all[i].blade) + " and " + std::to_string(all[i].gun);
      i = j;
    }
    return out;
  }
  int encounters() const { return encounters_; }
  // What the between-expedition habits had to leave undone.
  const std::vector<std::string>& notes() const { return notes_; }
  // Puts what they left undone into the test's report (the XML output).
  void recordNotes() const {
    std::string all;
    for (const std::string& n : notes_) all += (all.empty() ? "" : "; ") + n;
    if (!all.empty()) ::testing::Test::RecordProperty("left_undone", all);
    ::testing::Test::RecordProperty("pace", pace());
  }

  GameHarness h;

 private:
  struct Trouble : std::runtime_error {
    using std::runtime_error::runtime_error;
  };

  FieldWindow& field() { return h.game->field(); }

  bool windowUp(const char* name) const {
    const plat::Window* w = h.game->ui.findWindow(name);
    return w && w->visible();
  }
  bool fightOn() const { return h.game->state.BattleWait || windowUp("Form2"); }

  // The player at the keyboard whenever the game waits: read on past each
  // message, leave fights to the driver, and notice a game that cannot go on.
  bool idle(plat::HeadlessBackend& b) {
    if (windowUp("Form3")) throw Trouble("the party was wiped out: the game-over window is up");
    if (h.game->fieldCreated() && field().lblNext().shownOnScreen()) {
      read_.push_back(field().lblMsg().caption());
      plat::InputEvent ev;
      ev.type = plat::EventType::KeyDown;
      ev.window = field().window().id();
      ev.key = plat::key::Space;
      b.push(ev);
      return true;
    }
    if (!fightOn()) {
      fights_->fightOver();
      return false;
    }
    if (fightSeen_ != fights().size()) {
      fightSeen_ = fights().size();
      fightStart_ = b.nowMs();
    }
    if (b.nowMs() - fightStart_ > kLongestFightMs) {
      throw Trouble("the fight " + fights().back() + " has not ended in " +
                    std::to_string(kLongestFightMs / 60000) +
                    " minutes (driver: " + driver_.name() + ")");
    }
    return driver_.act(h);
  }

  std::string startNewGame(const std::string& name) {
    h.click("Form0", "lbl_Menu", 0);
    if (!h.game->fieldCreated() || !field().frmNminput().shownOnScreen()) {
      return "NEW GAME did not bring up the name entry";
    }
    for (std::size_t n = plat::utf8Length(field().text1().text()); n > 0; --n) {
      h.key("Form1", plat::key::Backspace);
    }
    h.type("Form1", name);
    h.click("Form1", "lbl_NminputOK");
    if (state().Party[0].name != name) return "the hero is not called " + name;
    if (!field().frmMenu(MenuFrame::Home).shownOnScreen()) {
      return "the opening did not end at the home-base menu";
    }
    return {};
  }

  std::string take(const RouteStep& step) {
    switch (step.kind) {
      case RouteStep::Kind::GoOut:
        return goOut();
      case RouteStep::Kind::Walk:
        return walkTo(step.row * kMapWidth + step.column);
      case RouteStep::Kind::Bump:
        return bump(step.row * kMapWidth + step.column, step.facing);
      case RouteStep::Kind::Prepare: {
        if (std::string p = keep(autoplay::buyBestWeapons(*h.game, hands_)); !p.empty()) return p;
        return keep(autoplay::equipBestWeapons(*h.game, hands_));
      }
      case RouteStep::Kind::Equip:
        return keep(autoplay::equipBestWeapons(*h.game, hands_));
    }
    return "an unknown kind of step";
  }

  bool randomFormation(const std::string& code) const {
    for (const EncounterArea& a : h.game->edition.encounters) {
      for (const Formation& f : a.formations) {
        if (EncounterCode(f) == code) return true;
      }
    }
    return false;
  }

  std::string keep(const autoplay::HabitReport& r) {
    for (const std::string& n : r.notes) {
      if (std::find(notes_.begin(), notes_.end(), n) == notes_.end()) notes_.push_back(n);
    }
    return r.problem;
  }

  std::string goOut() {
    if (!field().frmMenu(MenuFrame::Home).shownOnScreen()) return "the home-base menu is not up";
    h.click("Form1", "lbl_Menu", 5);
    settle();
    if (!field().frmMenu(MenuFrame::Movement).shownOnScreen()) {
      return "外に出る did not put the party in the field";
    }
    return {};
  }

  // Lets a fight that a key or click left running play out.
  void settle() {
    if (fightOn()) h.game->ui.waitUntil([this] { return !fightOn(); });
  }

  std::string press(int key) {
    if (!field().frmMenu(MenuFrame::Movement).shownOnScreen()) {
      return "the movement frame is not up, so the arrow keys do nothing";
    }
    const std::size_t fought = fights().size();
    h.key("Form1", key);
    settle();
    fights_->fightOver();
    // A player patches up whoever came out of a fight badly hurt.
    if (fights().size() != fought) return keep(autoplay::healInTheField(*h.game, hands_));
    return {};
  }

  std::string turnTo(int facing) {
    const int turn = (facing - state().HeroFacing + 4) % 4;
    if (turn == 0) return {};
    const int keys[] = {0, plat::key::Right, plat::key::Down, plat::key::Left};
    if (std::string p = press(keys[turn]); !p.empty()) return p;
    if (state().HeroFacing != facing) return "the hero did not turn " + facingName(facing);
    return {};
  }

  // The cells from `from` to `to` through open sides, round the cells whose
  // events a step would start (a player keeps off stairs and chests he is not
  // heading for) when there is such a way, else straight through them.
  std::vector<int> wayTo(int from, int to) const {
    const GameState& s = h.game->state;
    std::vector<int> way = findWay(s, from, to, true);
    return way.empty() ? findWay(s, from, to) : way;
  }

  std::string walkTo(int to) {
    GameState& s = state();
    if (s.HeroPos == to) return {};
    if (s.HeroPos == kHomeBase) return "the party is at home: it must go out first";
    if (s.HeroPos < 0 || s.HeroPos >= kMapCellsUsed) return "the hero is not on a map";
    const std::vector<int> way = wayTo(s.HeroPos, to);
    if (way.empty()) return "there is no way from here to " + cellName(to);
    for (std::size_t i = 1; i < way.size(); ++i) {
      const int d = way[i] - way[i - 1];
      const int facing = d == -kMapWidth  ? kNorth
                         : d == 1         ? kEast
                         : d == kMapWidth ? kSouth
                                          : kWest;
      if (std::string p = turnTo(facing); !p.empty()) return p;
      const CellEvent& next = s.CellEvents[way[i]];
      const bool plain = next.trigger != 0 || next.script == 0;
      const std::size_t fought = fights().size();
      const int before = s.HeroPos;
      if (std::string p = press(plat::key::Up); !p.empty()) return p;
      if (plain && fights().size() > fought) ++encounters_;
      if (s.HeroPos == way[i]) continue;
      // The last cell's own event may move the hero on: stairs, a warp, home.
      if (i + 1 == way.size() && s.HeroPos != before) return {};
      return "the step from " + cellName(before) + " toward " + cellName(way[i]) + " ended at " +
             cellName(s.HeroPos);
    }
    return {};
  }

  std::string bump(int cell, int facing) {
    if (std::string p = walkTo(cell); !p.empty()) return p;
    if (state().HeroPos != cell) return "the walk ended at " + cellName(state().HeroPos);
    if (wallToward(state().MapCells[cell], facing) == 0) {
      return "the side to bump (" + facingName(facing) + ") is open";
    }
    if (std::string p = turnTo(facing); !p.empty()) return p;
    return press(plat::key::Up);
  }

  static std::string cellName(int cell) {
    if (cell == kHomeBase) return "the home base";
    return std::to_string(cell / kMapWidth) + "," + std::to_string(cell % kMapWidth);
  }
  static std::string facingName(int f) {
    static const char* names[] = {"north", "east", "south", "west"};
    return f >= 0 && f < 4 ? names[f] : "nowhere (" + std::to_string(f) + ")";
  }
  static std::string describe(const RouteStep& step) {
    const std::string cell = std::to_string(step.row) + "," + std::to_string(step.column);
    switch (step.kind) {
      case RouteStep::Kind::GoOut:
        return "go out: " + step.note;
      case RouteStep::Kind::Walk:
        return "walk to " + cell + ": " + step.note;
      case RouteStep::Kind::Bump:
        return "bump " + facingName(step.facing) + " at " + cell + ": " + step.note;
      default:
        return step.note;
    }
  }

  std::string where() {
    const GameState& s = state();
    std::string w = "\n  the hero is at " + cellName(s.HeroPos) + " facing " +
                    facingName(s.HeroFacing) + "; area " + std::to_string(s.Area) + " step " +
                    std::to_string(s.AreaStep) +
                    (s.SpecialArea != 0 ? ", on the sealed level" : "");
    if (!h.game->fieldCreated()) return w + "\n  the field window was never opened";
    w += "\n  the message line says: \"" + field().lblMsg().caption() + "\"";
    const std::size_t from = read_.size() > 3 ? read_.size() - 3 : 0;
    for (std::size_t i = from; i < read_.size(); ++i) w += "\n  read before: \"" + read_[i] + "\"";
    static const char* frames[] = {"home-base menu", "shop",  "status pager", "equipment",
                                   "field menu",     "items", "save slots",   "movement"};
    w += "\n  frames up:";
    for (int f = 0; f < kMenuFrames; ++f) {
      if (field().frmMenu(static_cast<MenuFrame>(f)).visible()) w += std::string(" ") + frames[f];
    }
    w += std::string("; field window ") + (windowUp("Form1") ? "shown" : "hidden") +
         (fightOn() ? "; a fight is on" : "") + "; fights so far " +
         std::to_string(fights().size()) + " (driver: " + driver_.name() + ")";
    const auto& records = fights_->records;
    for (std::size_t i = records.size() > 3 ? records.size() - 3 : 0; i < records.size(); ++i) {
      w += "\n  fight " + records[i].code + ":";
      for (std::size_t k = 0; k < 3; ++k) {
        const FightRecord::Member& b = records[i].before[k];
        if (b.hpMax == 0) continue;
        w += " member " + std::to_string(k + 1) + " level " + std::to_string(b.level) + " hp " +
             std::to_string(b.hp) + "/" + std::to_string(b.hpMax);
        if (records[i].over) w += " then " + std::to_string(records[i].after[k].hp);
      }
    }
    return w;
  }

  BattleDriver& driver_;
  autoplay::Hands hands_{*h.game, h.backend};
  std::unique_ptr<FightLog> fights_;
  std::vector<std::string> read_;
  std::vector<std::string> notes_;
  int encounters_ = 0;
  std::size_t fightSeen_ = 0;
  std::uint64_t fightStart_ = 0;
};

}  // namespace morak::test
