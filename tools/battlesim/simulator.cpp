/*
 * Fights one formation many times from a fixed party on the headless backend and averages how the
 * fights went. simulate loads the tables, checks the formation, builds the party and snapshots the
 * state. Each run restores that snapshot, reseeds the random generator and starts the battle. It
 * then waits on virtual time while the backend's idle hook lets the battle player act. Blows are
 * counted from the battle log lines, and a window host that shows nothing records game over as a
 * loss.
 */
#include "battlesim/simulator.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>

#include "autoplay/battle_player.h"
#include "autoplay/party_model.h"
#include "battle/battle.h"
#include "platform/headless_backend.h"
#include "save/slot_contents.h"
#include "save/slot_files.h"
#include "shell/game.h"

namespace morak::sim {

namespace {

// A fight still on after this much virtual time has stalled; it counts as
// lost.
constexpr std::uint64_t kLongestFightMs = 30 * 60 * 1000;
constexpr const char* kHero = "ジャック";

// The windows a fight calls on as it starts and ends: the field window stays
// as it is, and the game-over window is only noted.
class QuietHost : public WindowHost {
 public:
  void showFieldWindow() override {}
  void hideFieldWindow() override {}
  plat::Rect fieldWindowRect() override { return {0, 0, 640, 400}; }
  plat::Rect fieldControlsRect() override { return {320, 0, 320, 400}; }
  void showGameOver() override { gameOver = true; }
  bool gameOver = false;
};

// Every blow leaves one line in the log: a hit, a miss, or the fall it caused.
bool isBlow(const std::string& line) {
  // The loop returns at the first mark found, so a line counts as at most one blow.
  for (const char* mark : {"のダメージを与えた", "のダメージを受けた", "の攻撃は外れた", "を倒した",
                           "は倒れた", "は かわした"}) {
    if (line.find(mark) != std::string::npos) return true;
  }
  return false;
}

// The hit points of the members who began the fight, as a share of their
// maximum.
double partyShare(const GameState& now, const GameState& start) {
  double hp = 0, most = 0;
  // Only members joined at the start count. A member knocked out adds 0 hit points but still adds
  // its maximum, so it lowers the share.
  for (int k = 0; k < 3; ++k) {
    if (start.Party[k].joined != 1) continue;
    hp += now.Party[k].hp;
    most += now.Party[k].hpMax;
  }
  // With no joined member the share is 0 rather than a division by zero.
  return most > 0 ? hp / most : 0;
}

std::string checkFormation(const std::string& code, const Engine& game) {
  if (code.size() != 18 || code.find_first_not_of("0123456789") != std::string::npos) {
    return "the formation \"" + code + "\" is not 18 digits (nine enemy numbers of two digits)";
  }
  const int rows = game.edition.enemyRows;
  bool any = false;
  for (int slot = 1; slot <= 9; ++slot) {
    // Slot k reads characters 2k-2 and 2k-1: "01" in slot 1 is enemy 1, and "00" leaves the slot
    // empty.
    const int id = std::stoi(code.substr(static_cast<std::size_t>(2 * slot - 2), 2));
    if (id == 0) continue;
    any = true;
    if (id > rows || game.tables.EnemyTable[id].name.empty()) {
      return "slot " + std::to_string(slot) + " of " + code + " names enemy " + std::to_string(id) +
             ", not one of the enemy table's 1.." + std::to_string(rows);
    }
  }
  // A formation of eighteen zeros passes the digit checks but is rejected here.
  if (!any) return "the formation " + code + " has no enemy";
  return {};
}

// The slot's other two files sit beside its gdata file, named alike.
std::string sibling(const std::string& gdata, const std::string& kind) {
  const std::filesystem::path p(gdata);
  std::string name = p.filename().string();
  // The last "gdata" in the file name is replaced, so "gdata3.dat" with kind "gmap" becomes
  // "gmap3.dat" in the same folder. An empty result tells loadParty the name does not fit.
  const std::size_t at = name.rfind("gdata");
  if (at == std::string::npos) return {};
  name.replace(at, 5, kind);
  return (p.parent_path() / name).string();
}

bool loadParty(Game& game, const std::string& party, std::string& why) {
  if (party == "new") {
    autoplay::newParty(game, kHero);
    return true;
  }
  // This is a prefix test. Up to three digits are allowed here, and partyAtLevel checks the actual
  // range.
  if (party.rfind("level=", 0) == 0) {
    const std::string digits = party.substr(6);
    if (digits.empty() || digits.size() > 3 ||
        digits.find_first_not_of("0123456789") != std::string::npos) {
      why = "--party " + party + ": the level is not a number";
      return false;
    }
    return autoplay::partyAtLevel(game, std::stoi(digits), kHero, why);
  }
  if (!std::filesystem::is_regular_file(party)) {
    why = "--party " + party + ": no such save file (new, level=N or a slot's gdata file)";
    return false;
  }
  const SlotPaths paths{party, sibling(party, "gmap"), sibling(party, "gilist")};
  if (paths.gmap.empty()) {
    why = "--party " + party + ": a save slot's main file is named gdata<n>.dat";
    return false;
  }
  // A slot that cannot be read or applied throws, and the message goes into why.
  try {
    applySlot(readSlot(paths, game.edition), game.state, game.edition);
  } catch (const std::exception& e) {
    why = "--party " + party + ": " + e.what();
    return false;
  }
  return true;
}

}  // namespace

std::optional<Result> simulate(const Edition& edition, const Options& o, std::string& why) {
  plat::HeadlessBackend backend;
  std::unique_ptr<Game> game;
  try {
    // Construction and the field call sit inside the try, so any exception from them is reported
    // as an unreadable game folder.
    game = std::make_unique<Game>(backend, edition, o.folder);
    game->field();
  } catch (const std::exception& e) {
    why = "cannot read the game in " + o.folder + ": " + e.what();
    return std::nullopt;
  }
  // checkFormation returns an empty string when the formation is valid, so why is assigned either
  // way and tested afterwards.
  if (why = checkFormation(o.formation, *game); !why.empty()) return std::nullopt;
  if (!loadParty(*game, o.party, why)) return std::nullopt;

  QuietHost host;
  game->services().windows = &host;
  Battle& battle = game->part<Battle>();
  game->setBattleStarter(&battle);
  autoplay::BattlePlayer player(*game, battle, backend);
  // Each time the backend has nothing to do, the simple player takes its next action in the fight.
  backend.onIdle = [&](plat::HeadlessBackend&, std::optional<std::uint64_t>) {
    return player.act();
  };
  int blows = 0;
  battle.onLogLine = [&](const std::string& line) { blows += isBlow(line) ? 1 : 0; };

  // The snapshot is taken after the party is built and before any fight, so every run starts from
  // the same party.
  const GameState start = game->state;
  Result r;
  double totalMs = 0, totalBlows = 0, hpLeft = 0;
  for (int run = 0; run < o.runs; ++run) {
    game->state = start;
    // Run r uses seed + r, so with seed 1 the runs use 1, 2, 3 and so on: each run differs, yet
    // the whole series repeats exactly.
    game->random.seed(o.seed + static_cast<std::uint64_t>(run));
    host.gameOver = false;
    blows = 0;
    const std::uint64_t t0 = backend.nowMs();
    try {
      battle.StartBattle(o.formation);
      // The wait ends when the battle clears BattleWait or after 30 minutes of virtual time.
      game->ui.waitUntil(
          [&] { return !game->state.BattleWait || backend.nowMs() - t0 > kLongestFightMs; });
    } catch (const std::exception& e) {
      why = "run " + std::to_string(run + 1) + " failed: " + e.what();
      return std::nullopt;
    }
    bool won = !host.gameOver;
    // A stalled fight has its window closed and BattleWait cleared so the next run starts from a
    // closed battle. It counts as lost even without game over.
    if (game->state.BattleWait) {
      std::fprintf(stderr, "battlesim: run %d stalled after %llu minutes; counted as lost\n",
                   run + 1, static_cast<unsigned long long>(kLongestFightMs / 60000));
      battle.window().close();
      game->state.BattleWait = false;
      won = false;
    }
    (won ? r.wins : r.losses) += 1;
    if (won) hpLeft += partyShare(game->state, start);
    // Stalled runs still add their time, roughly the 30-minute limit, to the mean.
    totalMs += static_cast<double>(backend.nowMs() - t0);
    totalBlows += blows;
    backend.clearRecords();
  }
  // The means divide by runs, so runs must be positive; main only accepts 1 to 100000.
  r.meanMs = totalMs / o.runs;
  r.meanBlows = totalBlows / o.runs;
  // Hit points are averaged over wins only, and the result is 0 when nothing was won.
  r.hpLeft = r.wins > 0 ? hpLeft / r.wins : 0;
  r.showHp = o.hp;
  return r;
}

std::string summary(const Result& r) {
  char line[160];
  std::snprintf(line, sizeof line, "wins=%d losses=%d mean_ms=%.0f mean_blows=%.1f", r.wins,
                r.losses, r.meanMs, r.meanBlows);
  std::string out = line;
  if (r.showHp) {
    // A share of 0.85 prints as " hp_left=85%".
    std::snprintf(line, sizeof line, " hp_left=%.0f%%", 100 * r.hpLeft);
    out += line;
  }
  return out;
}

}  // namespace morak::sim
