// The frame pacer against a simulated clock and driver: each frame takes its
// work, then the buffer swap either returns at once (a driver that ignores
// vertical sync) or waits for the next display refresh (one that honours it).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/sdl/frame_pacer.h"

namespace {

using engine::FramePacer;
using engine::PacingSettings;

struct Driver {
  bool pacesSwaps = false;
  double refresh = 1.0 / 60;
};

// The times the frames began at, as the backend would start them.
std::vector<double> FrameStarts(FramePacer& pacer, const PacingSettings& settings, const Driver& driver,
                                const std::vector<double>& work) {
  std::vector<double> starts;
  double now = 0, frameStart = -1;
  for (double w : work) {
    const double begin = pacer.BeginAt(now, frameStart < 0 ? 0 : now - frameStart, settings);
    now = std::max(now, begin);
    starts.push_back(now);
    frameStart = now;
    now += w;
    if (driver.pacesSwaps && settings.vSyncCount > 0) {
      const double period = driver.refresh * settings.vSyncCount;
      now = std::ceil(now / period - 1e-9) * period;
    }
  }
  return starts;
}

struct Intervals {
  double mean = 0, shortest = 1e9, longest = 0;
};

// Frame intervals after the first `skip` frames (the start settling).
Intervals Measure(const std::vector<double>& starts, std::size_t skip) {
  Intervals r;
  for (std::size_t i = skip + 1; i < starts.size(); ++i) {
    const double d = starts[i] - starts[i - 1];
    r.shortest = std::min(r.shortest, d);
    r.longest = std::max(r.longest, d);
  }
  r.mean = (starts.back() - starts[skip]) / static_cast<double>(starts.size() - skip - 1);
  return r;
}

struct Case {
  const char* name;
  PacingSettings settings;
  Driver driver;
  double work;      // seconds of each frame's own work
  double interval;  // the frame interval expected
};

// 300 frames of the case's work: the interval held, and steady (no frame
// waits twice, a swap's refresh and the pacer's own). The pacer is left as
// the frames left it.
void ExpectHeld(const Case& c, FramePacer& pacer) {
  SCOPED_TRACE(c.name);
  const Intervals r = Measure(FrameStarts(pacer, c.settings, c.driver, std::vector<double>(300, c.work)), 30);
  EXPECT_NEAR(r.mean, c.interval, c.interval * 0.002);
  EXPECT_LT(r.longest, c.interval * 1.05);
  EXPECT_GT(r.shortest, c.interval * 0.95);
}

TEST(FramePacer, HoldsTheFrameRateWhereTheDriverDoesNotAndNeverWaitsOnTopOfIt) {
  const Case cases[] = {
      {"vertical sync asked for, ignored by the driver: 60 a second", {-1, 1, 1.0 / 60}, {false}, 0.002, 1.0 / 60},
      {"no vertical sync, target 30", {30, 0, 1.0 / 60}, {false}, 0.002, 1.0 / 30},
      {"no vertical sync, target 60, frames slower than that", {60, 0, 1.0 / 60}, {false}, 0.025, 0.025},
      {"vertical sync pacing at 60 Hz, target 60", {60, 1, 1.0 / 60}, {true, 1.0 / 60}, 0.005, 1.0 / 60},
      {"vertical sync pacing at 144 Hz: the swap rules", {60, 1, 1.0 / 144}, {true, 1.0 / 144}, 0.003, 1.0 / 144},
      {"every second refresh at 60 Hz", {-1, 2, 1.0 / 60}, {true, 1.0 / 60}, 0.004, 1.0 / 30},
      {"vertical sync pacing, frames of 70% of a refresh", {60, 1, 1.0 / 60}, {true, 1.0 / 60}, 0.0117, 1.0 / 60},
  };
  for (const Case& c : cases) {
    FramePacer pacer;
    ExpectHeld(c, pacer);
    EXPECT_EQ(pacer.VSyncPaces(), c.driver.pacesSwaps && c.settings.vSyncCount > 0) << c.name;
  }
}

// A clock of fixed steps must not run ahead of the wall: frames that take
// most of a refresh on a driver that ignores vertical sync (a busy machine)
// look held by the swap, and were let run a tenth and more too fast.
TEST(FramePacer, AFixedClockIsHeldToTheRateWhateverTheSwapSeemsToDo) {
  const Case cases[] = {
      {"vertical sync ignored, frames of 95% of a refresh", {-1, 1, 1.0 / 60, true}, {false}, 0.0158, 1.0 / 60},
      {"vertical sync ignored, frames of 99% of a refresh", {-1, 1, 1.0 / 60, true}, {false}, 0.0165, 1.0 / 60},
      {"vertical sync pacing at 60 Hz", {-1, 1, 1.0 / 60, true}, {true, 1.0 / 60}, 0.005, 1.0 / 60},
  };
  for (const Case& c : cases) {
    FramePacer pacer;
    ExpectHeld(c, pacer);
  }
}

TEST(FramePacer, GoesOnFromAStallWithoutRushingTheMissedFrames) {
  FramePacer pacer;
  std::vector<double> work(200, 0.002);
  work[100] = 0.5;  // half a second in one frame
  const std::vector<double> starts = FrameStarts(pacer, {60, 0, 1.0 / 60}, {false}, work);
  for (std::size_t i = 102; i < starts.size(); ++i) EXPECT_GT(starts[i] - starts[i - 1], 0.99 / 60) << "frame " << i;
  EXPECT_NEAR(starts[101] - starts[100], 0.5, 1e-9);
}

TEST(FramePacer, TargetsOutsideTheRangeFallBackToSixtyOrAThousand) {
  EXPECT_DOUBLE_EQ(FramePacer::PeriodFor(-1), 1.0 / 60);
  EXPECT_DOUBLE_EQ(FramePacer::PeriodFor(0), 1.0 / 60);
  EXPECT_DOUBLE_EQ(FramePacer::PeriodFor(50), 1.0 / 50);
  EXPECT_DOUBLE_EQ(FramePacer::PeriodFor(1 << 30), 1.0 / 1000);
}

}  // namespace
