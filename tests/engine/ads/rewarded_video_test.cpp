#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "ad_log.h"
#include "engine/ads/ads_system.h"
#include "engine/ads/scripted_ads_driver.h"
#include "engine/headless/headless_runtime.h"
#include "platform/ads.h"
#include "platform/time.h"

namespace {

using adtest::AdLog;
using adtest::PhaseProbe;
using engine::ScriptedAdsDriver;
using Names = std::vector<std::string>;

// Frames of 1/8 s, exact in binary, so that "due at 0.5 s" falls on a frame.
constexpr float kFrame = 0.125f;

// Starts a headless runtime with a scripted driver already installed, so a test only states how
// loading and showing should turn out.
struct Fixture {
  engine::HeadlessRuntime h;
  // Borrowed pointer: SetDriver takes ownership, so it is for use only while this driver is the
  // installed one.
  ScriptedAdsDriver* driver = nullptr;

  // The outcomes are set and the raw pointer is taken before the driver is moved away. One frame
  // then runs, so a test's first request is made from a runtime that has already stepped.
  explicit Fixture(ScriptedAdsDriver::LoadOutcome load = {}, ScriptedAdsDriver::ShowOutcome show = {}) {
    engine::HeadlessOptions options;
    options.frameTime = kFrame;
    h = engine::MakeHeadlessRuntime(std::move(options));
    h->AddModule<PhaseProbe>();
    auto owned = std::make_unique<ScriptedAdsDriver>();
    owned->SetDefaultLoad(std::move(load));
    owned->SetDefaultShow(std::move(show));
    driver = owned.get();
    h.ads->SetDriver(std::move(owned));
    h->RunFrame();
  }
  RewardedVideo& Video() { return RewardedVideo::Shared(); }
  int Frame() const { return h->Time().frameCount; }
};

// Load takes 0.5 s, which is 4 frames, and the show takes 2 s, which is 16. Each report is
// delivered one frame after it falls due.
TEST(RewardedVideo, LoadShowAndRewardArriveInOrderInTheInputPhaseOnTheClock) {
  Fixture f({.delay = 0.5f}, {.playSeconds = 2, .watchedToEnd = true, .reward = {"coins", 7}});
  EXPECT_EQ(&f.Video(), &f.h.ads->Video());
  AdLog log(f.Video());
  // Paused game time must not hold a video, which plays on the clock.
  Time::SetTimeScale(0);

  // Taken just before the request, so the expected event frames below can be counted from it.
  const int loadFrame = f.Frame();
  f.Video().Load("unit-a");
  EXPECT_TRUE(f.Video().IsLoading());
  EXPECT_TRUE(log.events.empty()) << "nothing is reported inside Load";
  // The 100 frames are a cap, not a wait: the run ends at the first loaded frame, and the
  // assertion after it tells a load from a timeout.
  f.h->RunUntil([&] { return f.Video().IsLoaded(); }, 100);
  ASSERT_TRUE(f.Video().IsLoaded());

  const int showFrame = f.Frame();
  f.Video().Show();
  // Show changes the state at once, although the opened event only comes a frame later.
  EXPECT_FALSE(f.Video().IsLoaded());
  EXPECT_TRUE(f.Video().IsShowing());
  // 40 frames are 5 s, well past the 2 s of play.
  f.h->RunFrames(40);
  EXPECT_FALSE(f.Video().IsShowing());

  ASSERT_EQ(log.Names(), (Names{"loaded", "opened", "reward: coins 7", "closed"}));
  // Due 4 frames after the load, seen by the driver in that frame's input
  // phase, delivered at the next one.
  EXPECT_EQ(log.events[0].frame, loadFrame + 5);
  EXPECT_EQ(log.events[1].frame, showFrame + 1);
  // 2 s / 0.125 s = 16 frames of play, then one more for delivery. The reward and the closing
  // arrive in the same frame, reward first.
  EXPECT_EQ(log.events[2].frame, showFrame + 16 + 1);
  EXPECT_EQ(log.events[3].frame, log.events[2].frame);
  for (const auto& e : log.events) {
    EXPECT_EQ(e.phase, "input") << e.what;
    EXPECT_EQ(e.thread, std::this_thread::get_id()) << e.what;
  }
  EXPECT_EQ(log.wrongSender, 0);
  EXPECT_EQ(f.driver->LoadRequests(), (Names{"unit-a"}));
  EXPECT_EQ(f.driver->ShowRequests(), 1);
  // The scale is static state and would stay at 0 for later tests.
  Time::SetTimeScale(1);
}

TEST(RewardedVideo, OutcomesOtherThanARewardPayNothing) {
  struct Case {
    const char* name;
    ScriptedAdsDriver::LoadOutcome load;
    ScriptedAdsDriver::ShowOutcome show;
    bool showWhileLoading;
    Names events;
    int showsAsked;
    bool loadedAtEnd;
  };
  const Case cases[] = {
      {"load fails", {.delay = 0.25f, .succeeds = false, .error = "no fill"}, {}, false, {"failed: no fill"}, 0, false},
      {"closed early",
       {.delay = 0.25f},
       {.playSeconds = 1, .watchedToEnd = false},
       false,
       {"loaded", "opened", "closed"},
       1,
       false},
      {"show before loaded", {.delay = 0.25f}, {}, true, {"loaded"}, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f(c.load, c.show);
    AdLog log(f.Video());
    f.Video().Load("unit");
    if (c.showWhileLoading) f.Video().Show();
    f.h->RunFrames(8);
    if (!c.showWhileLoading) f.Video().Show();
    f.h->RunFrames(40);
    EXPECT_EQ(log.Names(), c.events);
    EXPECT_EQ(f.driver->ShowRequests(), c.showsAsked);
    EXPECT_EQ(f.Video().IsLoaded(), c.loadedAtEnd);
    EXPECT_FALSE(f.Video().IsShowing());
  }
}

// The game asks for the next video from its reward handler, while the
// rewarded one is still on screen.
TEST(RewardedVideo, TheNextVideoLoadsWhileOneShowsAndRequestsAreNeverDoubled) {
  Fixture f({.delay = 0.25f}, {.playSeconds = 1});
  AdLog log(f.Video());
  int rewards = 0;
  // Load is called from inside the event, so a request must be accepted before the closed event of
  // the same video has been reported.
  f.Video().RewardEarned().Subscribe([&](RewardedVideo& v, const AdReward&) {
    ++rewards;
    v.Load("unit");
  });

  f.Video().Load("unit");
  f.Video().Load("unit");  // pending: stands
  f.h->RunFrames(4);
  f.Video().Load("unit");  // loaded: stands
  EXPECT_EQ(f.driver->LoadRequests().size(), 1u);

  for (int round = 0; round < 2; ++round) {
    // In the second round this waits for the load that the first reward asked for. Both conditions
    // are needed, since a video may be loaded while the previous one is still showing.
    ASSERT_TRUE(f.h->RunUntil([&] { return f.Video().IsLoaded() && !f.Video().IsShowing(); }, 40));
    f.Video().Show();
    f.Video().Show();  // playing: ignored
  }
  f.h->RunFrames(20);
  EXPECT_EQ(rewards, 2);
  EXPECT_EQ(f.driver->ShowRequests(), 2);
  // One request from the start and one from each of the two rewards; the repeated calls added
  // none.
  EXPECT_EQ(f.driver->LoadRequests().size(), 3u);
  EXPECT_EQ(log.Names(), (Names{"loaded", "opened", "reward: Reward 1", "closed", "loaded", "opened",
                                "reward: Reward 1", "closed", "loaded"}));
}

// The fourth frame reaches 0.5 s and makes the report on another thread. The fifth delivers it on
// the main thread, the same frame as for a report made without a worker.
TEST(RewardedVideo, ALoadReportMadeOnAWorkerThreadIsHandledOnTheMainThread) {
  Fixture f({.delay = 0.5f, .fromWorkerThread = true});
  AdLog log(f.Video());
  const int loadFrame = f.Frame();
  f.Video().Load("unit");
  f.h->RunFrames(3);
  EXPECT_TRUE(f.driver->ReportThreads().empty());
  f.h->RunFrame();  // due now: the report is made, off the main thread
  ASSERT_EQ(f.driver->ReportThreads().size(), 1u);
  EXPECT_NE(f.driver->ReportThreads()[0], std::this_thread::get_id());
  EXPECT_TRUE(log.events.empty()) << "a report is handled at the next frame";
  f.h->RunFrame();
  ASSERT_EQ(log.Names(), (Names{"loaded"}));
  EXPECT_EQ(log.events[0].frame, loadFrame + 5);
  EXPECT_EQ(log.events[0].phase, "input");
  EXPECT_EQ(log.events[0].thread, std::this_thread::get_id());
}

TEST(RewardedVideo, HandlersUnsubscribedDuringAnEventDoNotRunAndNewOnesWaitForTheNext) {
  Fixture f({.delay = 0});
  RewardedVideo& v = f.Video();
  Names calls;
  int second = 0, late = 0;
  // The ids are captured by reference because they are assigned only after the handlers are
  // written; no handler runs before the event, when both are set.
  int first = v.Loaded().Subscribe([&](RewardedVideo& s) {
    calls.push_back("first");
    s.Loaded().Unsubscribe(first);
    s.Loaded().Unsubscribe(second);
    if (!late) late = s.Loaded().Subscribe([&](RewardedVideo&) { calls.push_back("late"); });
  });
  second = v.Loaded().Subscribe([&](RewardedVideo&) { calls.push_back("second"); });

  v.Load("unit");
  f.h->RunFrame();
  EXPECT_EQ(calls, (Names{"first"}));
  // Showing uses up the loaded video, so the next Load is a new request and raises a second event.
  v.Show();
  f.h->RunFrames(30);
  v.Load("unit");
  f.h->RunFrame();
  EXPECT_EQ(calls, (Names{"first", "late"}));
  // Only the late handler is left, since the first removed both itself and the second.
  EXPECT_EQ(v.Loaded().HandlerCount(), 1);
}

TEST(RewardedVideo, AReplacedDriverReportsNothingMore) {
  Fixture f({.delay = 0});  // reports at once, into the queue
  AdLog log(f.Video());
  f.Video().Load("unit");
  auto next = std::make_unique<ScriptedAdsDriver>();
  next->SetDefaultLoad({.delay = 0.25f});
  ScriptedAdsDriver* nextDriver = next.get();
  // The swap happens while the old driver's report is still queued, so the report has to be
  // dropped at delivery.
  f.h.ads->SetDriver(std::move(next));
  f.h->RunFrame();
  EXPECT_TRUE(log.events.empty());
  EXPECT_FALSE(f.Video().IsLoading()) << "the old request is forgotten";

  f.Video().Load("unit");
  f.h->RunFrames(4);
  EXPECT_EQ(log.Names(), (Names{"loaded"}));
  // The new driver sees only the second request; the pending one was not passed on to it.
  EXPECT_EQ(nextDriver->LoadRequests().size(), 1u);
}

}  // namespace
