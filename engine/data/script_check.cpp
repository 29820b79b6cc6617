/*
 * Checks every event script of the edition in dat2, then the scripts the game runs by number, then
 * the rings of hand-overs. checkScripts lists the files and runs checkOneScript on each in name
 * order. checkOneScript traces the script's blocks with traceScript and passes every command line
 * to checkScriptLine with the levels it runs at. All scripts share one ScriptContext: each `J`
 * line adds to its progress list, which checkReachable reads afterwards. Hand-overs found in each
 * script are gathered first and judged together by reportEndlessChains at the end.
 */
#include "data/script_check.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <set>

#include "data/script_chains.h"
#include "data/script_flow.h"
#include "data/script_line_check.h"
#include "platform/text_file.h"

namespace morak {
namespace {

constexpr int kNewGameScript = 11;
constexpr int kShopOwned = 201;
constexpr int kShopNoMoney = 202;
// The explanation of weapon w is family-2 script kExplanations + w; for example, weapon 3 is
// explained by script 103.
constexpr int kExplanations = 100;

// One script found on disk. Family 0 has no letter after "ibent", family 1 has `b`, and family 2
// has `c`.
struct ScriptFile {
  std::string shown;  // "dat2/<name as on disk>"
  int family = 0;
  int number = 0;
};

std::string lower(std::string s) {
  // The cast to unsigned char keeps std::tolower defined for bytes above 127.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// The script files of the edition in dat2, in name order.
std::vector<ScriptFile> listScripts(const DataFolder& folder) {
  const bool side = folder.edition().side();
  const std::string head = lower(folder.edition().prefix + "ibent");
  std::vector<ScriptFile> files;
  // With the error_code overload, a missing or unreadable dat2 yields an empty loop instead of
  // throwing.
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path("dat2"), ec)) {
    const std::string disk = entry.path().filename().string();
    const std::string name = lower(disk);
    // Names are compared in lower case, so the case on disk does not matter, but the report keeps
    // the disk spelling.
    if (name.rfind(head, 0) != 0 || !name.ends_with(".dat")) continue;
    // Strips the prefix, "ibent" and ".dat"; for example, "<prefix>ibentb011.dat" leaves "b011",
    // which becomes family 1, number 11.
    std::string rest = name.substr(head.size(), name.size() - head.size() - 4);
    int family = 0;
    // A `c` name is a family only outside the side story; in the side story it fails the digit
    // test below and is skipped.
    if (!rest.empty() && (rest[0] == 'b' || (rest[0] == 'c' && !side))) {
      family = rest[0] == 'b' ? 1 : 2;
      rest.erase(0, 1);
    }
    // Only 3 or 4 digits name a script, so "ibent01.dat" and "ibent12345.dat" are ignored.
    if (rest.size() < 3 || rest.size() > 4 ||
        !std::all_of(rest.begin(), rest.end(), [](char c) { return c >= '0' && c <= '9'; })) {
      continue;
    }
    files.push_back(ScriptFile{"dat2/" + disk, family, std::stoi(rest)});
  }
  // Directory order is unspecified, so sorting keeps the order of reports the same from run to
  // run.
  std::sort(files.begin(), files.end(),
            [](const ScriptFile& a, const ScriptFile& b) { return a.shown < b.shown; });
  return files;
}

// Only digits and capital letters can start a command; any other first character marks text the
// game skips.
bool looksLikeCommand(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z'); }

// Why a line is never run: the nearest line above it that ends the event on
// the way there, if any.
std::string neverRunReason(const std::vector<std::string>& lines, const ScriptFlow& flow,
                           std::size_t at) {
  for (std::size_t j = at; j-- > 0;) {
    if (flow.endsEvent[j]) {
      const std::string what =
          lines[j].empty() ? "the empty line " : lines.at(j).substr(0, 1) + " on line ";
      return what + std::to_string(j + 1) + " ends the script before it";
    }
    if (flow.levels[j] != 0) break;
  }
  return "no way through the blocks above reaches it";
}

// Warns once for each nested level the line is read at where that level ignores the command.
void levelWarnings(Problems& problems, const std::string& file, int lineNo, char c, unsigned levels,
                   bool side) {
  const std::string cmd(1, c);
  if ((levels & kRunsAtLevel2) && !levelExecutes(c, 2, side)) {
    problems.warn(file, lineNo, cmd + " does nothing inside a block (level 2)");
  }
  if ((levels & kRunsAtLevel3) && !levelExecutes(c, 3, side)) {
    problems.warn(
        file, lineNo,
        c == '2' ? std::string("2 inside a nested block (level 3) is no block: the lines after it "
                               "run as lines of the enclosing block")
                 : cmd + " does nothing inside a nested block (level 3)");
  }
}

void checkOneScript(ScriptContext& context, const ScriptFile& script,
                    std::vector<HandOver>& handOvers) {
  const bool side = context.folder.edition().side();
  Problems& problems = context.problems;
  std::vector<std::string> lines;
  try {
    lines = plat::readTextLines(context.folder.path(script.shown));
  } catch (const plat::DataError& e) {
    problems.add(script.shown, e.line(), e.detail());
    return;
  }
  // The hand-over is judged from the raw lines, apart from the block trace below.
  if (auto h = unconditionalHandOver(lines, {script.number, script.family}, script.shown, side)) {
    handOvers.push_back(*h);
  }
  const ScriptFlow flow = traceScript(lines, side);
  bool inDeadStretch = false;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    const int lineNo = static_cast<int>(i) + 1;
    // Text that is no command (a comment, "3") is skipped by the game.
    if (line.empty() || !looksLikeCommand(line[0]) || line[0] == '3') continue;
    const char c = line[0];
    // A character the edition does not know is an error, and the line gets no field checks.
    if (!levelExecutes(c, 1, side)) {
      problems.add(script.shown, lineNo,
                   std::string(1, c) + " is not a command" + (side ? " of the side story" : ""));
      continue;
    }
    const unsigned levels = flow.levels[i];
    if (levels == 0) {
      // Only the first line of an unreached stretch gets a warning. Skipped text lines do not end
      // a stretch, because they `continue` before inDeadStretch is updated.
      if (!inDeadStretch)
        problems.warn(script.shown, lineNo, "never run: " + neverRunReason(lines, flow, i));
    } else {
      levelWarnings(problems, script.shown, lineNo, c, levels, side);
    }
    inDeadStretch = levels == 0;
    // Fields are checked even on unreached lines, with levels 0.
    checkScriptLine(context, script.shown, lineNo, line, levels);
  }
  for (int at : flow.overruns) {
    // overruns holds 0-based indices of the `2` lines, hence the + 1.
    problems.add(script.shown, at + 1, "the block's counts run past the end of the file");
  }
}

void needScript(const DataFolder& folder, int number, int family, const std::string& why,
                Problems& problems) {
  const std::string name = scriptShownName(folder, number, family);
  if (!folder.exists(name)) problems.add(name, 0, "the file is missing: " + why);
}

// The home-base and shop scripts the game runs by number, not by a line
// that names them.
void checkReachable(const ScriptContext& context, Problems& problems) {
  const DataFolder& folder = context.folder;
  needScript(folder, kNewGameScript, 1, "a new game runs it", problems);
  // Area 1 always gets a shop script, even if no `J` names it.
  std::set<int> areas = {1};
  for (const ProgressLine& p : context.progress) {
    areas.insert(p.area);
    // `J` with area a and step s leads to family-1 script a*10+s; for example, area 2, step 3
    // leads to script 23.
    const std::string name = scriptShownName(folder, p.area * 10 + p.step, 1);
    if (!folder.exists(name)) {
      problems.add(p.file, p.line,
                   "J" + std::to_string(p.area) + std::to_string(p.step) +
                       " leads to the home-base script " + name + ", which does not exist");
    }
  }
  if (!folder.edition().hasShop) return;
  for (int area : areas) {
    // The shop script of area a is family-2 script a*10; for example, area 2 uses script 20.
    needScript(folder, area * 10, 2, "the weapon shop runs it in area " + std::to_string(area),
               problems);
  }
  needScript(folder, kShopOwned, 2, "the weapon shop runs it for a weapon already owned", problems);
  needScript(folder, kShopNoMoney, 2, "the weapon shop runs it when the money is short", problems);
  for (int w = 1; w <= folder.edition().weaponRows; ++w) {
    needScript(folder, kExplanations + w, 2, "it explains weapon " + std::to_string(w), problems);
  }
}

}  // namespace

int checkScripts(const DataFolder& folder, const std::optional<Tables>& tables,
                 Problems& problems) {
  const std::vector<ScriptFile> scripts = listScripts(folder);
  // Without scripts nothing else is checked, not even the new-game script.
  if (scripts.empty()) return 0;
  ScriptContext context{folder, tables, problems, {}};
  std::vector<HandOver> handOvers;
  for (const ScriptFile& script : scripts) checkOneScript(context, script, handOvers);
  // This must run after every line is checked, because the `J` checks fill context.progress.
  checkReachable(context, problems);
  reportEndlessChains(handOvers, problems);
  return static_cast<int>(scripts.size());
}

}  // namespace morak
