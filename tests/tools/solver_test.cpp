// The solver: its shots are events the runner accepts, on the timetable
// each launch keeps; its search wins the first level with one launch on
// worker processes, and the winning sequence plays the same again.
#include <gtest/gtest.h>

#include <cmath>

#include "evaluate.h"
#include "process_pool.h"
#include "runner/sim_events.h"
#include "search.h"
#include "staged_content.h"

namespace {

TEST(SolverShots, AreEventsTheRunnerAcceptsOnTheTimetable) {
  const std::vector<solver::Shot> shots{{0, 0, 1, -1}, {0, 45, 0.5f, 1.1f}};
  const std::string text = solver::EventsText(shots);
  SimEventsResult parsed = ParseEvents(text, "shots");
  ASSERT_TRUE(parsed.ok()) << parsed.error << "\n" << text;
  ASSERT_EQ(parsed.events.size(), 7u);  // pick, drag, release; pick, drag, release, tap
  EXPECT_EQ(parsed.events[1].args[0], "-3.5000") << "a shot to the right pulls the pouch to the left";
  EXPECT_EQ(parsed.events[1].args[1], "0.0000");
  EXPECT_DOUBLE_EQ(parsed.events[2].time, solver::ReleaseTime(0));
  EXPECT_DOUBLE_EQ(parsed.events[3].time, solver::ReleaseTime(0) + solver::kSettle);
  const double pull = 0.5 * 3.5 / std::sqrt(2.0);
  EXPECT_NEAR(std::stod(parsed.events[4].args[0]), -pull, 1e-4);
  EXPECT_NEAR(std::stod(parsed.events[4].args[1]), -pull, 1e-4);
  EXPECT_NEAR(parsed.events[6].time, solver::ReleaseTime(1) + 1.1, 1e-9);
}

TEST(SolverSearch, WinsTheFirstLevelWithOneLaunch) {
  tools::StagedContent scratch(TIRACHINAS_CONTENT_DIR, false);
  const std::string content = TIRACHINAS_CONTENT_DIR;
  tools::ProcessPool pool(4, [&](const std::string& job) { return solver::RunJob(job, content); });
  solver::SearchOptions options;
  options.cards = {4, 0, 0, 0, 0};
  solver::LevelSearch search(1, scratch.Scratch(), options);
  while (!search.Done()) search.Take(pool.Run(search.NextJobs()));
  ASSERT_TRUE(search.Best()) << search.FirstError();
  EXPECT_EQ(search.Best()->shots.size(), 1u);
  EXPECT_GT(search.Won(), 0);
  EXPECT_LE(search.Won(), search.Tried());
  EXPECT_LT(search.Difficulty(), 1);

  // Played to its end, the winner wins again.
  const std::vector<std::string> again = pool.Run({solver::EvaluateJob(
      1, scratch.Scratch(), solver::ReleaseTime(0) + solver::kAfterLast, false, search.Best()->shots)});
  const solver::Outcome o = solver::ParseOutcome(again[0]);
  ASSERT_TRUE(o.ok) << o.error;
  EXPECT_EQ(o.enemies, 0);
  EXPECT_GE(o.score, search.Best()->outcome.score);
}

}  // namespace
