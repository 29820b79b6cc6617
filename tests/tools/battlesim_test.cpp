// The battle simulator: what it refuses, that a seed gives the same fights
// again, and that each kind of party it can build actually fights.
#include <gtest/gtest.h>

#include <string>

#include "battlesim/simulator.h"

namespace morak {
namespace {

sim::Options options(const std::string& formation, const std::string& party, bool side = false) {
  sim::Options o;
  o.formation = formation;
  o.party = party;
  // Three runs per simulation, so the tests below expect wins and losses to add up to 3.
  o.runs = 3;
  o.seed = 7;
  // The side story reads its data from the tovarine folder inside the game folder; string literal
  // concatenation builds that path.
  o.folder = side ? MORAK_GAME_DIR "/tovarine" : MORAK_GAME_DIR;
  return o;
}

// Each case must be refused, and the reason given must contain the expected phrase, so a refusal
// for the wrong cause still fails.
TEST(Battlesim, RefusesWhatItCannotFightAndSaysWhy) {
  struct Case {
    const char* formation;
    const char* party;
    const char* says;
  } cases[] = {
      {"12345", "new", "not 18 digits"},
      {"0000000000000000x0", "new", "not 18 digits"},
      {"000000000000000000", "new", "has no enemy"},
      {"000000009900000000", "new", "names enemy 99"},
      {"000000000100000000", "level=5", "runs from 10 to 99"},
      {"000000000100000000", "level=ten", "not a number"},
      {"000000000100000000", "/nowhere/gdata1.dat", "no such save file"},
      {"000000000100000000", MORAK_TEST_DATA "/slots/gmap1.dat", "named gdata<n>.dat"},
  };
  for (const Case& c : cases) {
    std::string why;
    EXPECT_FALSE(sim::simulate(mainEdition(), options(c.formation, c.party), why)) << c.formation;
    EXPECT_NE(why.find(c.says), std::string::npos) << c.formation << " " << c.party << ": " << why;
  }
  std::string why;
  // The bad folder is set after the options are built, and the refusal must name it.
  sim::Options o = options("000000000100000000", "new");
  o.folder = "/nowhere";
  EXPECT_FALSE(sim::simulate(mainEdition(), o, why));
  EXPECT_NE(why.find("/nowhere"), std::string::npos) << why;
}

TEST(Battlesim, TheSameSeedFightsTheSameFights) {
  std::string why;
  // Both simulations use seed 7, so the two summaries must match exactly.
  const auto a = sim::simulate(mainEdition(), options("000000010301000000", "level=10"), why);
  ASSERT_TRUE(a) << why;
  const auto b = sim::simulate(mainEdition(), options("000000010301000000", "level=10"), why);
  ASSERT_TRUE(b) << why;
  EXPECT_EQ(sim::summary(*a), sim::summary(*b));
  // The 3 here is the run count set in options, not a property of this formation.
  EXPECT_EQ(a->wins + a->losses, 3);
  EXPECT_GT(a->meanBlows, 0);
  EXPECT_GT(a->meanMs, 0);
}

// Each party kind must win all three runs, which shows it was built and actually fought.
TEST(Battlesim, EveryKindOfPartyFights) {
  struct Case {
    bool side;
    const char* party;
    const char* formation;
  } cases[] = {
      {false, "new", "000000000100000000"},
      {false, "level=30", "000000000100000000"},
      {false, MORAK_TEST_DATA "/slots/gdata1.dat", "000000000100000000"},
      {true, "new", "000000000100000000"},
      {true, "level=16", "000000120012000000"},
  };
  for (const Case& c : cases) {
    std::string why;
    // The side flag picks both the edition and the data folder in options, so they always match.
    const auto r = sim::simulate(c.side ? sideEdition() : mainEdition(),
                                 options(c.formation, c.party, c.side), why);
    ASSERT_TRUE(r) << c.party << ": " << why;
    EXPECT_EQ(r->wins, 3) << c.party << " against " << c.formation << ": " << sim::summary(*r);
  }
}

}  // namespace
}  // namespace morak
