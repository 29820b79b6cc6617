// The scene: a pose change has the whole field recomposed from the
// background and the visible sprites before it is next shown; an effect frame is painted over it
// and only its 100 x 100 area is shown.
#include "battle/battle.h"
#include "battle/battle_files.h"
#include "battle/battle_rules.h"

namespace morak {

namespace {

struct Spot {
  int x, y;
};
constexpr Spot kMemberSpots[] = {{296, 0}, {352, 40}, {408, 88}};
constexpr Spot kSlotAnchors[] = {{0, 0},     {208, 172}, {280, 276}, {352, 380}, {104, 188},
                                 {176, 292}, {248, 396}, {0, 204},   {72, 308},  {144, 412}};

}  // namespace

Battle::Place Battle::placeOf(int actor, int pose) const {
  const BattleWindow& w = window_;
  if (actor <= 3) {
    const int k = actor - 1;
    const plat::Surface* sheets[] = {w.src1[k], w.src2[k], w.src3[k]};
    Place p{sheets[pose], kMemberSpots[k].x, kMemberSpots[k].y, 200, 250};
    // The side story's gunner is drawn smaller, his special poses further in.
    if (engine_.edition.side() && actor == 2) {
      p = pose == 1 ? Place{p.sheet, 352, 100, 190, 210} : Place{p.sheet, 418, 140, 200, 240};
    }
    return p;
  }
  const int slot = actor - 3;
  const EnemyRecord& e = BattleEnemies[slot];
  return {w.src4[slot - 1], kSlotAnchors[slot].x, kSlotAnchors[slot].y - e.cellHeight, e.cellWidth,
          e.cellHeight};
}

void Battle::DrawSprite(int actor, int pose, int frame) {
  if (pose < 0 || pose > 2) return;
  const Place p = placeOf(actor, pose);
  if (!p.sheet || frame < 0) return;
  window_.frame(*p.sheet, {frame * p.w, 0, p.w, p.h}, p.h)
      .draw(window_.picture1().picture(), p.x, p.y);
}

void Battle::compose() {
  plat::blit(window_.picture1().picture(), 0, 0, BattleWindow::kFieldW, BattleWindow::kFieldH,
             *window_.src6, 0, 0, plat::Rop::SrcCopy);
  for (int n = 1; n <= party(); ++n) {
    if (joined(n)) DrawSprite(n, ActorPose[n - 1], ActorFrame[n - 1]);
  }
  for (int a = 4; a <= 12; ++a) {
    if (occupied(a - 3)) DrawSprite(a, ActorPose[a - 1], ActorFrame[a - 1]);
  }
}

void Battle::DrawActor(int actor, int pose, int frame) {
  const bool same = ActorPose[actor - 1] == pose && ActorFrame[actor - 1] == frame;
  ActorPose[actor - 1] = pose;
  ActorFrame[actor - 1] = frame;
  // A waiting member asks for its ready pose ten times a second; the field
  // is only recomposed when that changes what it shows.
  if (same && !stale_) return;
  window_.picture1().markStale();
  stale_ = false;
}

plat::Rect Battle::effectRect(int actor) const {
  if (actor <= 3) {
    const Place p = placeOf(actor, 0);
    return {p.x + 50, p.y + 75, 100, 100};
  }
  const Place p = placeOf(actor, 0);
  return {static_cast<int>(roundHalfEven((p.w - 100) / 2.0)) + p.x,
          static_cast<int>(roundHalfEven((p.h - 100) / 2.0)) + p.y, 100, 100};
}

void Battle::DrawEffect(int effect, int frame, int actor) {
  // Nothing is left to show on a slot emptied while the blow was coming.
  if (actor > 3 && !occupied(actor - 3)) return;
  // Only effects 1..17 have sheets; another number shows the hit alone.
  if (effect < 1 || effect > 17) effect = 0;
  if (effect != 0 && frame == 0) {
    const battle_files::Size size = battle_files::effectSheetSize(effect);
    window_.src5 = &window_.sheet(battle_files::effectSheet(effect), size.w, size.h);
  }
  if (actor <= 3) {
    DrawActor(actor, 2, 0);
  } else {
    DrawActor(actor, 0, 1);
  }
  // The scene on screen is the one just composed, so the frame goes straight
  // over it: only its 100 x 100 area changes. A frame beyond the sheet (the
  // last frame some attacks ask for) draws nothing over the struck actor.
  const plat::Rect r = effectRect(actor);
  plat::PictureBox& field = window_.picture1();
  const plat::Surface* sheet = window_.src5;
  constexpr int e = battle_files::kEffectFrame;
  if (effect != 0 && sheet && frame >= 0 && (frame + 1) * e <= sheet->width()) {
    window_.frame(*sheet, {frame * e, 0, e, e}, e).draw(field.picture(), r.x, r.y);
  }
  field.refresh();
  stale_ = true;
}

bool Battle::BattlePause(int channel, int ms) { return pauseIn(fight(), channel, ms); }

bool Battle::pauseIn(const Fight& f, int channel, int ms) {
  if (!live(f)) return false;
  const plat::WaitResult r =
      engine_.ui.waitForTick(window_.timer1(channel), ms, &window_.window().scope());
  return r == plat::WaitResult::Done && live(f);
}

bool Battle::processEvents() {
  const Fight f = fight();
  engine_.ui.pump();
  return live(f);
}

void Battle::AddBattleLine(const std::string& text) {
  BattleLog[0] = BattleLog[1];
  BattleLog[1] = BattleLog[2];
  BattleLog[2] = text;
  window_.lblMsg().setCaption(BattleLog[0] + "\r\n" + BattleLog[1] + "\r\n" + BattleLog[2]);
  if (onLogLine) onLogLine(text);
}

}  // namespace morak
