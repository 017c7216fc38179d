#include <gtest/gtest.h>

#include "routine_world.h"

namespace routine_test {
namespace {

void StopAllAndStartNew() {
  Routines::StopAll();
  Routines::Start(Steps("new", 0));
}

// r1, r2 and r3 start at frame 0 and are due at frame 6. Every routine is
// stopped from one context, and a new one is started right after; no further
// step of the old ones may run, in that frame or later.
TEST(RoutineStopping, StopAllFromEveryContextStopsTheRestOfTheFrameToo) {
  const Log started{At("r1.1", 0), At("r2.1", 0), At("r3.1", 0)};
  struct Case {
    const char* from;
    std::function<TimedRoutine()> r1;
    std::function<void(World&, Host&)> trigger;  // after the three starts
    Log after;                                   // what follows their first steps
    int routines;
  };
  auto plain = [] { return Steps("r1", 0.1f); };
  auto noTrigger = [](World&, Host&) {};
  const Case cases[] = {
      {"a per-frame step on the frame they are due",
       plain,
       [](World& w, Host& host) {
         w.RunTo(5);
         host.next = StopAllAndStartNew;
       },
       {At("new.1", 6), At("new.2", 7), At("new.3", 8)},
       4},
      {"a tween callback on the frame before",
       plain,
       [](World& w, Host&) {
         w.RunTo(4);
         w.tweenPhase.next = StopAllAndStartNew;
       },
       {At("new.1", 5), At("new.2", 6), At("new.3", 7)},
       4},
      {"the first due routine's own step",
       [] { return Steps("r1", 0.1f, 2, StopAllAndStartNew); },
       noTrigger,
       {At("r1.2", 6), At("new.1", 6), At("r1.2end", 6), At("new.2", 7), At("new.3", 8)},
       4},
      {"the first step of a routine started inside a step",
       [] { return Steps("r1", 0.1f, 2, [] { Routines::Start(Steps("inner", 0.1f, 1, StopAllAndStartNew)); }); },
       noTrigger,
       {At("r1.2", 6), At("inner.1", 6), At("new.1", 6), At("inner.1end", 6), At("r1.2end", 6), At("new.2", 7),
        At("new.3", 8)},
       5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from);
    World w;
    Host& host = w.Make("host");
    Routines::Start(c.r1());
    Routines::Start(Steps("r2", 0.1f));
    host.StartRoutine(Steps("r3", 0.1f));
    ASSERT_EQ(Routines::RunningCount(), 3);
    c.trigger(w, host);
    w.RunTo(40);
    Log expected = started;
    expected.insert(expected.end(), c.after.begin(), c.after.end());
    EXPECT_EQ(TheLog(), expected);
    EXPECT_EQ(Routines::RunningCount(), 0);
    EXPECT_EQ(FramesFreed(), c.routines);
  }
}

TEST(RoutineStopping, OwnerStopLeavesOtherRoutinesAndDeactivationStopsNothing) {
  World w;
  Host& x = w.Make("x");
  Host& y = w.Make("y");
  // y's step runs before x's on frame 6 and stops both of x's routines there.
  y.StartRoutine(Steps("y", 0.1f, 2, [&x] { x.StopAllRoutines(); }));
  RoutineHandle x1 = x.StartRoutine(Steps("x1", 0.1f));
  RoutineHandle x2 = x.StartRoutine(Steps("x2", 0.1f));
  Routines::Start(Steps("free", 0.1f));
  w.RunTo(2);
  y.Object().SetActive(false);
  w.RunTo(40);
  EXPECT_EQ(TheLog(), (Log{At("y.1", 0), At("x1.1", 0), At("x2.1", 0), At("free.1", 0), At("y.2", 6), At("y.2end", 6),
                           At("free.2", 6), At("y.3", 12), At("free.3", 12)}));
  EXPECT_FALSE(x1.IsRunning());
  EXPECT_FALSE(x2.IsRunning());
  EXPECT_EQ(FramesFreed(), 4);
}

TEST(RoutineStopping, HandleStopsJustItsRoutine) {
  World w;
  RoutineHandle a = Routines::Start(Steps("a", 0.1f));
  Routines::Start(Steps("b", 0.1f, 2, [&a] { a.Stop(); }));
  w.RunTo(40);
  EXPECT_EQ(TheLog(), (Log{At("a.1", 0), At("b.1", 0), At("a.2", 6), At("b.2", 6), At("b.2end", 6), At("b.3", 12)}));
}

// Steps touch the component's own members, so a step after the component is
// freed reads freed memory (which the address sanitizer reports).
class Ticker : public Component {
 public:
  int ticks = 0;
  TimedRoutine Tick() {
    FrameProbe probe;
    for (;;) {
      ++ticks;
      Note(Object().Name() + "." + std::to_string(ticks));
      if (destroyAt == ticks) Destroy(Object());
      co_await Wait(0.1f);
    }
  }
  int destroyAt = 0;

 protected:
  void OnCreate() override { StartRoutine(Tick()); }
};

TEST(RoutineStopping, FreedOwnerRunsNoFurtherStep) {
  struct Case {
    const char* how;
    bool destroyParent;
    int destroyAtTick;  // 0: Destroy between frames 3 and 4
    Log steps;
    int freedAtFrame;
  };
  const Case cases[] = {
      {"own object between frames", false, 0, {At("t.1", 0)}, 4},
      {"parent between frames", true, 0, {At("t.1", 0)}, 4},
      {"own object from its own step", false, 2, {At("t.1", 0), At("t.2", 6)}, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    World w;
    SceneObject& parent = SceneManager::ActiveScene().CreateObject("parent");
    SceneObject& obj = SceneManager::ActiveScene().CreateObject("t", &parent);
    obj.SetActive(false);  // the routine starts on creation, once destroyAt is set
    obj.AddComponent<Ticker>().destroyAt = c.destroyAtTick;
    obj.SetActive(true);
    if (c.destroyAtTick == 0) {
      w.RunTo(3);
      Destroy(c.destroyParent ? parent : obj);
    }
    w.RunTo(c.freedAtFrame - 1);
    EXPECT_EQ(FramesFreed(), 0);
    w.RunTo(c.freedAtFrame);
    EXPECT_EQ(FramesFreed(), 1);
    EXPECT_EQ(Routines::RunningCount(), 0);
    w.RunTo(60);
    EXPECT_EQ(TheLog(), c.steps);
  }
}

}  // namespace
}  // namespace routine_test
