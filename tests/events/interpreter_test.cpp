// Event scripts line by line: every command at the top level, the failure
// rule, chains, the return home, and the script channel.
#include <gtest/gtest.h>

#include "field/automap.h"
#include "support/event_harness.h"

namespace morak {
namespace {

using test::EventHarness;
using test::FixtureMap;

// Two corridors, so the map and position commands below have open cells to write to.
FixtureMap corridor() {
  FixtureMap m;
  m.corridor(0, 50, 5);
  m.corridor(100, 1, 5);
  return m;
}

// Lines starting 1 are collected in h.messages with @ replaced by the hero's name and a backslash
// turned into \r\n; a line starting 0 shows its text in lblMsg without being collected, and a bare
// 0 clears it.
TEST(Script, MessagesSubstituteTheNameAndBreakLines) {
  EventHarness h;
  h.run({"1ようこそ@さん\\準備はいいか", "0待っている", "1次へ"});
  ASSERT_EQ(h.messages.size(), 2u);
  EXPECT_EQ(h.messages[0], "ようこそデリンジャーさん\r\n準備はいいか");
  EXPECT_EQ(h.messages[1], "次へ");
  EXPECT_EQ(h.f().lblMsg().caption(), "") << "the wait clears the message";
  EXPECT_FALSE(h.f().lblNext().visible());
  h.run({"0ここは@の部屋"});
  EXPECT_EQ(h.f().lblMsg().caption(), "ここはデリンジャーの部屋");
  h.run({"0"});
  EXPECT_EQ(h.f().lblMsg().caption(), "");
}

TEST(Script, TheMessageWaitAnswersToAClickOnThePrompt) {
  EventHarness h;
  // Each time the backend idles while the prompt is on screen, this queues a left button press and
  // release two pixels inside the prompt's rectangle; it returns true only when it queued input.
  h.backend.onIdle = [&](plat::HeadlessBackend& b, std::optional<std::uint64_t>) {
    if (!h.f().lblNext().shownOnScreen()) return false;
    const plat::Rect r = h.f().lblNext().windowRect();
    plat::InputEvent ev;
    ev.window = h.f().window().id();
    ev.x = r.x + 2;
    ev.y = r.y + 2;
    ev.button = 1;
    ev.type = plat::EventType::MouseDown;
    b.push(ev);
    ev.type = plat::EventType::MouseUp;
    b.push(ev);
    return true;
  };
  h.run({"1クリックで進む", "60011"});
  EXPECT_EQ(h.s().Flags[1], 1);
}

// Each 9 line announces its item and then adds it; a count above one is written as " × 3 " in the
// message.
TEST(Script, FoundItemsAreAnnouncedThenAdded) {
  EventHarness h;
  const std::string& name = h.game->tables.ItemTable[2].name;
  h.run({"9021", "9013"});
  ASSERT_EQ(h.messages.size(), 2u);
  EXPECT_EQ(h.messages[0], name + "を手に入れた");
  EXPECT_EQ(h.messages[1], h.game->tables.ItemTable[1].name + " × 3 を手に入れた");
  EXPECT_EQ(h.s().ItemCounts[2], 1);
  EXPECT_EQ(h.s().ItemCounts[1], 3);
  h.run({"70251", "70230"});
  EXPECT_EQ(h.s().ItemCounts[2], -1) << "nothing stops a count below zero";
}

// Four lines write a flag, the walls of cell 100, the event of cell 101, and the hero's cell and
// facing; the expected structs give the field order the commands fill.
TEST(Script, FlagsMapChangesAndPosition) {
  EventHarness h;
  h.enter(corridor());
  h.run({"61234", "40100100100", "5010110000050071", "A01021"});
  EXPECT_EQ(h.s().Flags[123], 4);
  EXPECT_EQ(h.s().MapCells[100], (MapCell{1, 0, 0, 1, 0, 0}));
  EXPECT_EQ(h.s().CellEvents[101], (CellEvent{1, 0, 0, 0, 5, 7, 1}));
  EXPECT_EQ(h.s().HeroPos, 102);
  EXPECT_EQ(h.s().HeroFacing, 1);
}

TEST(Script, RandomFacingNeverWest) {
  EventHarness h;
  // With the random source scripted to 0.99, the top of its range, command 8 still gives facing 2,
  // so west is never drawn.
  h.game->random.script({0.99});
  h.run({"8"});
  EXPECT_EQ(h.s().HeroFacing, 2);
}

TEST(Script, AFailingStepIsSkippedAndTheScriptGoesOn) {
  EventHarness h;
  // Item 0 is outside the counts; the next line still runs.
  h.run({"70011", "60101", "6xyz1", "A9999"});
  // Flags[10] being set proves that the script went on after the failing 70011.
  EXPECT_EQ(h.s().Flags[10], 1);
  EXPECT_EQ(h.s().Flags[0], 0) << "a flag number that cannot be read skips the step";
  EXPECT_EQ(h.s().HeroPos, kHomeBase) << "an out-of-range cell is refused";
}

TEST(Script, ProgressPaysForTheFirstThreeAreas) {
  EventHarness h;
  h.s().MapLoaded = true;
  h.run({"J13"});
  EXPECT_EQ(h.s().Money, 5000);
  EXPECT_TRUE(h.s().MapLoaded) << "the same area keeps its map";
  // Money adds up over both runs; moving to a new area clears MapLoaded, and the last line leaves
  // Area 5 with AreaStep 3.
  h.run({"J13", "J23", "J33", "J43", "J53"});
  EXPECT_EQ(h.s().Money, 5000 + 5000 + 10000 + 30000);
  EXPECT_FALSE(h.s().MapLoaded);
  EXPECT_EQ(h.s().Area, 5);
  EXPECT_EQ(h.s().AreaStep, 3);
}

// K sets or clears a member's joined value, and that member's status panel is shown or hidden
// along with it.
TEST(Script, MembersJoinAndThePanelFollows) {
  EventHarness h;
  h.run({"K21"});
  EXPECT_EQ(h.s().Party[1].joined, 1);
  EXPECT_TRUE(h.f().frmState(1).shownOnScreen());
  h.run({"K20"});
  EXPECT_FALSE(h.f().frmState(1).visible());
}

// Only the plain name is played, as folder/snd/door.wav; the relative name that climbs out of the
// folder and the absolute path play nothing.
TEST(Script, SoundsStayInsideTheSoundFolder) {
  EventHarness h;
  h.run({"Edoor", "E../../secret", "E/etc/passwd"});
  ASSERT_EQ(h.backend.sounds().size(), 1u);
  EXPECT_EQ(h.backend.sounds()[0], h.folder + "/snd/door.wav");
}

// F5 moves the backend's clock on by at least 5000 ms before the next line runs; F0 leaves the
// clock untouched.
TEST(Script, TimedPauseRunsOnTheFieldTimer) {
  EventHarness h;
  const auto before = h.backend.nowMs();
  h.run({"F5", "60021"});
  EXPECT_GE(h.backend.nowMs() - before, 5000u);
  EXPECT_EQ(h.s().Flags[2], 1);
  const auto again = h.backend.nowMs();
  h.run({"F0", "60031"});
  EXPECT_EQ(h.backend.nowMs(), again) << "no pause rather than a timer that never ticks";
  EXPECT_EQ(h.s().Flags[3], 1);
}

// I0071 runs ibentB007.dat, written just above, in place of the rest of this script.
TEST(Script, ChainsEndTheScriptThatChains) {
  EventHarness h;
  h.write("ibentB007.dat", {"60071"});
  h.run({"60061", "I0071", "60081"});
  EXPECT_EQ(h.s().Flags[6], 1);
  EXPECT_EQ(h.s().Flags[7], 1);
  EXPECT_EQ(h.s().Flags[8], 0) << "lines after I are never read";
}

// No file was written for script 321, so RunEvent returns without any message.
TEST(Script, AMissingScriptEndsAtOnce) {
  EventHarness h;
  RunEvent(*h.game, 321, 0);
  EXPECT_TRUE(h.messages.empty());
}

// B heals every party slot, sells items 7 and 9 at their table amounts, runs the home-base script
// ibentB011.dat, ends the event, and switches to the Home menu with lblMoney updated.
TEST(Script, ReturnHomeHealsSellsAndEnds) {
  EventHarness h;
  h.enter(corridor());
  h.s().Party[0].hp = 3;
  h.s().Party[2].hp = 0;  // not in the party, healed all the same
  h.s().ItemCounts[7] = 2;
  h.s().ItemCounts[9] = 1;
  h.write("ibentB011.dat", {"60501"});
  h.run({"B", "60511"});
  const Tables& t = h.game->tables;
  EXPECT_EQ(h.s().HeroPos, kHomeBase);
  EXPECT_EQ(h.s().Party[0].hp, h.s().Party[0].hpMax);
  EXPECT_EQ(h.s().Party[2].hp, h.s().Party[2].hpMax);
  EXPECT_EQ(h.s().Money, t.ItemTable[7].amount * 2 + t.ItemTable[9].amount);
  EXPECT_EQ(h.s().ItemCounts[7], 0);
  EXPECT_EQ(h.s().Flags[50], 1) << "the home-base script ran";
  EXPECT_EQ(h.s().Flags[51], 0) << "the event ended";
  EXPECT_TRUE(h.f().frmMenu(MenuFrame::Home).shownOnScreen());
  EXPECT_FALSE(h.f().frmMenu(MenuFrame::Movement).visible());
  EXPECT_EQ(h.f().lblMoney().caption(), std::to_string(h.s().Money.get()));
}

// Forty of item 8 must pay exactly 40 times the table amount and leave none behind.
TEST(Script, ALargeHaulOfRelicsIsPaidInFull) {
  EventHarness h;
  h.s().ItemCounts[8] = 40;
  h.run({"B"});
  EXPECT_EQ(h.s().Money, h.game->tables.ItemTable[8].amount * 40);
  EXPECT_EQ(h.s().ItemCounts[8], 0);
}

// The battle code after L is handed to the recorded battles; once the victory comes in, BattleWait
// is clear, the next line runs and the field window is visible again.
TEST(Script, BattlesWaitAndGoOnAfterAVictory) {
  EventHarness h;
  h.run({"L000000010001000000", "60091"});
  EXPECT_EQ(h.battles->last(), "000000010001000000");
  EXPECT_FALSE(h.s().BattleWait);
  EXPECT_EQ(h.s().Flags[9], 1);
  EXPECT_TRUE(h.f().window().visible());
}

// In the side edition an empty line ends the script, and M gives a weapon with its own
// announcement.
TEST(Script, TheSideStoryStopsAtAnEmptyLineAndFindsWeapons) {
  EventHarness h(sideEdition());
  h.run({"60011", "M04", "", "60021"});
  EXPECT_EQ(h.s().Flags[1], 1);
  EXPECT_EQ(h.s().OwnedWeapons[4], 1);
  ASSERT_EQ(h.messages.size(), 1u);
  EXPECT_EQ(h.messages[0], h.game->tables.WeaponTable[4].name + "を手に入れた");
  EXPECT_EQ(h.s().Flags[2], 0);
  h.run({"8", "Z001001", "60031"});
  EXPECT_EQ(h.s().Flags[3], 1) << "8 and Z are not side-story commands";
}

TEST(Script, TheSideStoryPaysNothingForProgress) {
  EventHarness h(sideEdition());
  h.run({"J13"});
  EXPECT_EQ(h.s().Money, 0);
}

}  // namespace
}  // namespace morak
