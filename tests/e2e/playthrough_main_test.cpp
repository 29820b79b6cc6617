// The main story played from the title to the ending's closing words, as a
// player would: the name entry, the opening, then only clicks on the menus
// and the arrow keys, every message read and every fight fought on the way.
#include <gtest/gtest.h>

#include "support/main_route.h"
#include "support/route_player.h"

namespace morak {
namespace {

TEST(Playthrough, TheMainStoryFromTheTitleToTheEnding) {
  test::InstantWins battles;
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
  for (const std::string& note : player.notes()) RecordProperty("skipped", note);
}

}  // namespace
}  // namespace morak
