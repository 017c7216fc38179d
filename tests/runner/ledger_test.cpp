// The ledger (match_ledger.h) reads losses only where the rules make them:
// the rebuilds of a restart and of a next level clear blocks and take
// enemies out of the group without a break or a death, and an attempt's
// launches count from 0 again after its reset.
#include "sim_match_fixture.h"

namespace {

TEST_F(MatchTest, RebuildsAndLevelChangesAreNoLosses) {
  SimEventsResult events = ParseEvents("3 next-level\n6 restart\n9 next-level\n", "rebuilds.txt");
  ASSERT_TRUE(events.ok()) << events.error;
  auto sim = Open(1, events.events, 13);
  ASSERT_TRUE(sim);
  sim->Run();
  ASSERT_EQ(sim->EventError(), "");
  const auto dump = sim->Dump();
  EXPECT_EQ(dump["nivel"], 3);
  EXPECT_EQ(dump["ledger"]["kills"].size(), 0u);
  EXPECT_EQ(dump["ledger"]["blocksBroken"].size(), 0u);
  EXPECT_EQ(sim->Ledger().ExpectedScore(), 0);
  EXPECT_EQ(dump["score"], 0);
}

TEST_F(MatchTest, LaunchesCountFromNoneAfterARestart) {
  SimEventsResult events = ParseEvents(
      "3 pick 0\n3.1 drag -3 -1\n3.5 release\n7 restart\n"  // the first throw kills an enemy
      "11 pick 0\n11.1 drag -1.6 0\n11.5 release\n",
      "restart.txt");
  ASSERT_TRUE(events.ok()) << events.error;
  auto sim = Open(1, events.events, 13);
  ASSERT_TRUE(sim);
  sim->RunUntil(6.9);
  EXPECT_EQ(sim->Ledger().Launches(), 1);
  ASSERT_EQ(sim->Ledger().Kills().size(), 1u);
  EXPECT_EQ(sim->Ledger().Kills()[0].launch, 1);
  sim->RunUntil(7.1);
  EXPECT_EQ(sim->Ledger().Launches(), 0);
  EXPECT_EQ(sim->Ledger().ResetsSeen(), 1);
  sim->Run();
  EXPECT_EQ(sim->Ledger().Launches(), 1);
  EXPECT_EQ(sim->Ledger().LaunchesInMatch(), 2);
}

}  // namespace
