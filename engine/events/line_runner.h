#pragma once
// Executes one script line at a given level. At the top level a failing step
// (a field that is not a number, an index out of bounds, an overflow, a
// picture that cannot be loaded) is skipped and the command goes on; inside a
// block the failure abandons the rest of the line.
#include <string>

#include "state/numbers.h"

namespace morak {

class Game;
class Interpreter;

class LineRunner {
 public:
  LineRunner(Game& game, Interpreter& interpreter, const std::string& line, int level)
      : game_(game), in_(interpreter), line_(line), level_(level) {}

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
  // The number at 1-based character positions start..start+len-1 (0 when
  // that step fails at the top level).
  int num(int start, int len);
  std::string text(int start) const;
  std::string message() const;
  bool executes(char command) const;

  void block();
  void setWalls();
  void setCellEvent();
  void addItem(bool announce);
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

  Game& game_;
  Interpreter& in_;
  const std::string& line_;
  int level_;
};

}  // namespace morak
