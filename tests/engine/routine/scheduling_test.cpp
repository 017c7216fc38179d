#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

#include "routine_world.h"

namespace routine_test {
namespace {

TimedRoutine ShortThenLong() {
  Note("r.1");
  co_await Wait(0.1f);
  Note("r.2");
  co_await Wait(0.5f);
  Note("r.3");
}

TEST(RoutineScheduling, FirstStepInsideStartThenStepsOnScaledTime) {
  struct Case {
    float scale;
    int second, third;  // frames after the start, at 60 frames a second
  };
  for (Case c : {Case{1, 6, 36}, Case{0.5f, 12, 72}, Case{2, 3, 18}}) {
    SCOPED_TRACE(c.scale);
    World w;
    Time::SetTimeScale(c.scale);
    w.RunTo(2);
    RoutineHandle h = Routines::Start(ShortThenLong());
    EXPECT_EQ(TheLog(), (Log{At("r.1", 2)}));
    EXPECT_TRUE(h.IsRunning());
    w.RunTo(200);
    EXPECT_EQ(TheLog(), (Log{At("r.1", 2), At("r.2", 2 + c.second), At("r.3", 2 + c.third)}));
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(Routines::RunningCount(), 0);
  }
}

TEST(RoutineScheduling, TimeScaleZeroHoldsWaitsUntilResumed) {
  World w;
  Routines::Start(Steps("r", 0.1f));
  w.RunTo(3);
  Time::SetTimeScale(0);
  w.RunTo(103);
  EXPECT_EQ(TheLog(), (Log{At("r.1", 0)}));
  Time::SetTimeScale(1);
  w.RunTo(200);
  EXPECT_EQ(TheLog(), (Log{At("r.1", 0), At("r.2", 106), At("r.3", 112)}));
}

// However a routine is started within a frame, its second step comes on a
// later frame, even with a wait of 0.
TEST(RoutineScheduling, NoSecondStepInTheFrameOfTheStart) {
  struct Case {
    const char* where;
    std::function<void(World&)> start;  // starts "r" at frame 3
  };
  const Case cases[] = {
      {"between frames",
       [](World& w) {
         w.RunTo(3);
         Routines::Start(Steps("r", 0));
       }},
      {"per-frame step",
       [](World& w) {
         Host& host = w.Make("host");
         w.RunTo(2);
         host.next = [] { Routines::Start(Steps("r", 0)); };
       }},
      {"another routine's step",
       [](World& w) {
         w.RunTo(2);
         Routines::Start(Steps("other", 0, 2, [] { Routines::Start(Steps("r", 0)); }));
       }},
      {"tween phase",
       [](World& w) {
         w.RunTo(2);
         w.tweenPhase.next = [] { Routines::Start(Steps("r", 0)); };
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    World w;
    c.start(w);
    w.RunTo(20);
    Log mine;
    for (const std::string& e : TheLog())
      if (e.rfind("r.", 0) == 0) mine.push_back(e);
    EXPECT_EQ(mine, (Log{At("r.1", 3), At("r.2", 4), At("r.3", 5)}));
  }
}

// A long frame must not let a wait begun in it end within it: the wait is
// measured from that frame's game time.
TEST(RoutineScheduling, WaitBegunInALongFrameEndsOnALaterFrame) {
  World w(std::make_unique<engine::FixedStepBackend>(0.25f));
  w.Make("host").next = [] { Routines::Start(Steps("r", 0.1f)); };
  w.RunTo(10);
  EXPECT_EQ(TheLog(), (Log{At("r.1", 1), At("r.2", 2), At("r.3", 3)}));
}

// A computed wait that came out NaN must not hold its routine for ever.
TEST(RoutineScheduling, NegativeAndNaNWaitsCountAsZero) {
  for (float wait : {-1.f, std::numeric_limits<float>::quiet_NaN()}) {
    SCOPED_TRACE(wait);
    World w;
    Routines::Start(Steps("r", wait));
    w.RunTo(5);
    EXPECT_EQ(TheLog(), (Log{At("r.1", 0), At("r.2", 1), At("r.3", 2)}));
  }
}

TEST(RoutineScheduling, StepsOfOneFrameRunInStartOrder) {
  World w;
  Routines::Start(Steps("c", 0.1f));
  Routines::Start(Steps("a", 0.1f));
  w.Make("host").StartRoutine(Steps("b", 0.1f));
  w.RunTo(3);
  // Started last with a shorter wait; it ends on the same frame as the others.
  Routines::Start(Steps("d", 0.05f));
  TheLog().clear();
  w.RunTo(6);
  EXPECT_EQ(TheLog(), (Log{At("c.2", 6), At("a.2", 6), At("b.2", 6), At("d.2", 6)}));
}

TimedRoutine ThrowsInSecondStep() {
  FrameProbe probe;
  Note("t.1");
  co_await Wait(0.1f);
  throw std::runtime_error("no such sprite");
}

TEST(RoutineScheduling, ExceptionStopsOnlyItsRoutineWithOneLine) {
  World w;
  RoutineHandle bad = Routines::Start(ThrowsInSecondStep());
  Routines::Start(Steps("ok", 0.1f));
  testing::internal::CaptureStderr();
  w.RunTo(6);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("no such sprite"), std::string::npos) << err;
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  EXPECT_FALSE(bad.IsRunning());
  EXPECT_EQ(Routines::RunningCount(), 1);
  w.RunTo(20);
  EXPECT_EQ(TheLog(), (Log{At("t.1", 0), At("ok.1", 0), At("ok.2", 6), At("ok.3", 12)}));
  EXPECT_EQ(FramesFreed(), 2);
}

TimedRoutine Holding(std::shared_ptr<int> token) {
  co_await Wait(1);
  ++*token;
}

// The frame holds a copy of the token, so its use count shows whether the
// frame is alive.
TEST(RoutineScheduling, FramesAreFreedAndHandlesOutliveTheRuntime) {
  auto token = std::make_shared<int>(0);
  RoutineHandle leftOver;
  {
    World w;
    { TimedRoutine neverStarted = Holding(token); }
    EXPECT_EQ(token.use_count(), 1);

    RoutineHandle finished = Routines::Start(Holding(token));
    w.RunTo(61);
    EXPECT_EQ(*token, 1);
    EXPECT_EQ(token.use_count(), 1);
    finished.Stop();  // already over: nothing happens

    leftOver = Routines::Start(Holding(token));
    EXPECT_EQ(token.use_count(), 2);
  }
  EXPECT_EQ(token.use_count(), 1);
  EXPECT_FALSE(leftOver.IsRunning());
  leftOver.Stop();
  EXPECT_EQ(*token, 1);
}

}  // namespace
}  // namespace routine_test
