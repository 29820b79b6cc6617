#pragma once
// Executes one script line at a given level. At the top level a failing step
// (a field that is not a number, an index out of bounds, an overflow, a
// picture that cannot be loaded) is skipped and the command goes on; inside a
// block the failure abandons the rest of the line.
#include <optional>
#include <string>

#include "events/script_format.h"
#include "state/numbers.h"

namespace morak {

class Engine;
class Interpreter;

class LineRunner {
 public:
  LineRunner(Engine& engine, Interpreter& interpreter, const std::string& line, int level);

  void run();

 private:
  // Runs one step under the level's failure rule.
  template <class F>
  void step(F&& f) {
    if (level_ > 1) {
      f();
      return;
    }
    try {
      f();
    } catch (const RangeError&) {
      // The top level shows nothing and goes on with the command's next step.
    }
  }
  // The number in the command's field `name`, or nothing when it is not a
  // number or out of its range. A step that needs it fails with need().
  std::optional<int> arg(const char* name) const;
  static int need(const std::optional<int>& v);
  std::string text(int start) const;
  std::string message() const;
  void waited();

  void block();
  void setWalls();
  void setCellEvent();
  void addItem();
  void countItem();
  void setFlag();
  void moveHero();
  void warp();
  void simpleWarp();
  void returnHome();
  void portrait();
  void overlay();
  void sound();
  void pause();
  void viewPicture();
  void stillPicture();
  void chain();
  void progress();
  void joinMember();
  void battle();
  void ending();
  void weaponFound();

  Engine& e_;
  Interpreter& in_;
  const std::string& line_;
  int level_;
  const ScriptCommand* command_ = nullptr;
};

}  // namespace morak
