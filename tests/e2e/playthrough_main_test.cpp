// The main story played from the title to the ending's closing words, as a
// player would: the name entry, the opening, then only clicks on the menus
// and the arrow keys, every message read and every fight fought on the way.
#include <gtest/gtest.h>

#include "support/main_route.h"
#include "support/route_player.h"

namespace morak {
namespace {

TEST(Playthrough, TheMainStoryFromTheTitleToTheEnding) {
  test::SimplePlayer battles;
  test::RoutePlayer player(mainEdition(), battles);
  player.h.game->random.fixSeed(1987);
  GameState& s = player.state();

  ASSERT_TRUE(player.newGame("ジャック"));
  EXPECT_TRUE(player.wasTold("この作戦の指揮官だ")) << "the commander's briefing";

  ASSERT_TRUE(player.follow(test::mainRoute()));

  const std::string& words = player.h.game->field().lblMsg().caption();
  EXPECT_EQ(words.rfind("Thank you for your playing...", 0), 0u) << words;
  EXPECT_NE(words.find("fin."), std::string::npos) << words;
  EXPECT_EQ(player.fights().back(), "000000003800000000") << "Morak is the last fight";
  EXPECT_GT(player.encounters(), 0) << "plain steps met random encounters on the way";
  EXPECT_EQ(s.Party[0].name, "ジャック");
  player.recordNotes();
}

// A route that goes wrong says which step, where the hero stands and what
// the game said last, so a broken play-through can be read without a debugger.
TEST(Playthrough, AStepThatGoesWrongSaysWhichAndWhereTheHeroStands) {
  using namespace test;
  InstantWins battles;
  RoutePlayer player(mainEdition(), battles);
  player.h.game->random.fixSeed(1987);
  ASSERT_TRUE(player.newGame("ジャック"));

  const ::testing::AssertionResult result =
      player.follow({goOut("into Gamma"), walk(2, 0, "the first words"),
                     bump(12, 20, kSouth, "grate A before its lever", {milestone::at(13, 20)})});
  ASSERT_FALSE(result);
  const std::string why = result.message();
  for (const char* part :
       {"step 3 of 3 (bump south at 12,20: grate A before its lever)",
        "expected afterwards: the hero stands at 13,20",
        "the hero is at 12,20 facing south; area 1 step 1", "レバーがあるはずだ"}) {
    EXPECT_NE(why.find(part), std::string::npos) << part << "\n" << why;
  }
}

}  // namespace
}  // namespace morak
