#pragma once
// A way through a story as data: what the player does, in order, and what
// must hold once a step is done. The play-through tests follow one route per
// edition; cells are given as row and column, as the map plans number them.
#include <functional>
#include <string>
#include <vector>

#include "state/game_state.h"

namespace morak::test {

enum Facing { kNorth = 0, kEast = 1, kSouth = 2, kWest = 3 };

// Something the story must have done by the end of a step.
struct Milestone {
  std::string what;
  std::function<bool(const GameState&)> holds;
};

struct RouteStep {
  enum class Kind {
    GoOut,    // 外に出る from the home-base menu
    Walk,     // walk to a cell; its event runs on arrival
    Bump,     // walk to a cell, turn to a side and walk into it
    Prepare,  // at home: buy the best weapons the money allows, then equip
    Equip,    // equip the best weapons owned, from whichever menu is at hand
  };
  Kind kind = Kind::Walk;
  int row = 0, column = 0, facing = kNorth;
  std::string note;             // what the step is for, for a failure message
  std::vector<Milestone> then;  // must hold once the step is done
};

using Route = std::vector<RouteStep>;

inline RouteStep goOut(std::string note, std::vector<Milestone> then = {}) {
  return {RouteStep::Kind::GoOut, 0, 0, kNorth, std::move(note), std::move(then)};
}
inline RouteStep walk(int row, int column, std::string note, std::vector<Milestone> then = {}) {
  return {RouteStep::Kind::Walk, row, column, kNorth, std::move(note), std::move(then)};
}
inline RouteStep bump(int row, int column, Facing facing, std::string note,
                      std::vector<Milestone> then = {}) {
  return {RouteStep::Kind::Bump, row, column, facing, std::move(note), std::move(then)};
}
inline RouteStep prepare() {
  return {RouteStep::Kind::Prepare, 0, 0, kNorth, "buy and equip the best weapons", {}};
}
inline RouteStep equip() {
  return {RouteStep::Kind::Equip, 0, 0, kNorth, "equip the best weapons owned", {}};
}

namespace milestone {

inline Milestone flag(int n, std::string what) {
  return {std::move(what), [n](const GameState& s) { return s.Flags[n] != 0; }};
}
inline Milestone joined(int member, std::string name) {
  return {name + " is in the party",
          [member](const GameState& s) { return s.Party[member].joined == 1; }};
}
inline Milestone holds(int item, std::string name) {
  return {"the party holds " + name, [item](const GameState& s) { return s.ItemCounts[item] > 0; }};
}
inline Milestone usedUp(int item, std::string name) {
  return {name + " has been given up",
          [item](const GameState& s) { return s.ItemCounts[item] == 0; }};
}
inline Milestone owns(int weapon, std::string name) {
  return {"the party owns " + name,
          [weapon](const GameState& s) { return s.OwnedWeapons[weapon] == 1; }};
}
inline Milestone progress(int area, int step) {
  return {"the story is at area " + std::to_string(area) + " step " + std::to_string(step),
          [area, step](const GameState& s) { return s.Area == area && s.AreaStep == step; }};
}
inline Milestone at(int row, int column) {
  return {"the hero stands at " + std::to_string(row) + "," + std::to_string(column),
          [cell = row * kMapWidth + column](const GameState& s) { return s.HeroPos == cell; }};
}
inline Milestone home() {
  return {"the party is home", [](const GameState& s) { return s.HeroPos == kHomeBase; }};
}
inline Milestone inSealedLevel(bool inside) {
  return {inside ? "the party is on the sealed level" : "the party is off the sealed level",
          [inside](const GameState& s) { return (s.SpecialArea != 0) == inside; }};
}
// A one-off event (a fixed fight, a chest) is done once its cell is cleared.
inline Milestone done(int row, int column, std::string what) {
  return {std::move(what), [cell = row * kMapWidth + column](const GameState& s) {
            return s.CellEvents[cell].script == 0;
          }};
}

}  // namespace milestone

}  // namespace morak::test
