// The match as tirachinas-sim runs it, on the test levels of
// tests/data/match/levels (match_test_folder.h).
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "match_test_folder.h"
#include "runner/match_sim.h"

class MatchTest : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60;

  std::unique_ptr<MatchSim> Open(int level = 1, std::vector<SimEvent> events = {}, double seconds = 60) {
    SimOptions o;
    o.level = level;
    o.contentDir = folder.Content();
    o.dataDir = folder.Data();
    o.seconds = seconds;
    o.events = std::move(events);
    std::string error;
    auto sim = MatchSim::Open(o, error);
    EXPECT_TRUE(sim) << error;
    return sim;
  }

  // Steps `sim` until `done` holds, and returns the clock of that frame
  // minus `from` (or a huge number if it never held within `limit` s).
  static double TimeUntil(MatchSim& sim, double from, const std::function<bool()>& done, double limit = 5) {
    while (!done()) {
      if (sim.Clock() - from > limit) return 1e9;
      sim.Step();
    }
    return sim.Clock() - from;
  }

  MatchTestFolder folder;
};

// Within a frame of `at` (and `frames` - 1 more after it, for steps chained
// on a completion). A routine's wait counts from the clock of the frame that
// began it, so its step lands on the frame after the time; a tween started
// during a frame already advances by that frame's time, so what a tween
// completes can land on the frame before.
inline ::testing::AssertionResult AtFrameAfter(double measured, double at, int frames = 1) {
  const double frame = 1.0 / 60, eps = 1e-4;
  if (measured >= at - frame - eps && measured <= at + frames * frame + eps) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "at " << measured << " s, expected from " << at - frame << " to "
                                       << at + frames * frame << " s";
}
