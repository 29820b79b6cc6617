// The side story played from the title to the ending's closing words: the
// name entry, the opening, then only clicks on the menus and the arrow keys,
// every message read and every fight fought on the way.
#include <gtest/gtest.h>

#include "support/route_player.h"
#include "support/side_route.h"

namespace morak {
namespace {

TEST(Playthrough, TheSideStoryFromTheTitleToTheEnding) {
  test::SimplePlayer battles;
  test::RoutePlayer player(sideEdition(), battles);
  player.h.game->random.fixSeed(1998);
  GameState& s = player.state();

  ASSERT_TRUE(player.newGame("ジャック"));
  EXPECT_TRUE(player.wasTold("ジャックは数日の休暇")) << "the home base greets the hero by name";

  ASSERT_TRUE(player.follow(test::sideRoute()));

  const std::string& words = player.h.game->field().lblMsg().caption();
  EXPECT_EQ(words.rfind("Thank you for your playing...", 0), 0u) << words;
  EXPECT_EQ(player.fights().back(), "000000181719000000") << "Messiah XX is the last fight";
  EXPECT_GT(player.encounters(), 0) << "plain steps met random encounters on the way";
  EXPECT_TRUE(player.wasTold("忘れ物")) << "ディック stays behind, as the ending's statues tell";
  if (player.notes().empty()) {
    EXPECT_EQ(s.Equipped[0], 3) << "the kukri found upstairs is the best blade";
  }
  player.recordNotes();
}

}  // namespace
}  // namespace morak
