#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "ad_log.h"
#include "engine/ads/ads_system.h"
#include "engine/ads/desktop_ads_driver.h"
#include "engine/ads/desktop_video_screen.h"
#include "engine/headless/headless_runtime.h"
#include "engine/ui/ui_system.h"
#include "platform/ads.h"
#include "platform/time.h"
#include "platform/ui.h"

namespace {

using adtest::AdLog;
using adtest::PhaseProbe;
using engine::DesktopAdsDriver;
using Names = std::vector<std::string>;

struct Fixture {
  engine::HeadlessRuntime h;
  // Borrowed: the advertising system owns the driver once it is set, so the pointer is good only
  // while the runtime lives.
  DesktopAdsDriver* driver = nullptr;

  explicit Fixture(engine::DesktopAdsOptions options) {
    engine::HeadlessOptions headless;
    // An eighth of a second is exact in binary, so eight frames add up to one second without
    // rounding.
    headless.frameTime = 0.125f;
    h = engine::MakeHeadlessRuntime(std::move(headless));
    h->AddModule<PhaseProbe>();
    h->Scenes().Register(0, "first", [](Scene&) {});
    h->Scenes().Register(1, "second", [](Scene&) {});
    h->Scenes().LoadNow(0);
    auto owned = std::make_unique<DesktopAdsDriver>(std::move(options));
    // Taken before the move below, which leaves the owning pointer empty.
    driver = owned.get();
    h.ads->SetDriver(std::move(owned));
    h->RunFrame();
  }
  RewardedVideo& Video() { return h.ads->Video(); }
  // The load is prepared on a thread on the wall clock: frames run until it
  // reports, for at most a few seconds.
  bool RunUntilLoaded() {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!Video().IsLoaded() && std::chrono::steady_clock::now() < end) {
      h->RunFrame();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Reports the outcome instead of failing, so that the caller can stop its own test when time
    // runs out.
    return Video().IsLoaded();
  }
  // Looked up afresh on each call, because the object goes when the video ends; a null result is
  // how the tests see that it has gone.
  SceneObject* ScreenObject() const { return SceneManager::ActiveScene().Find("RewardedVideoScreen"); }
  std::string Countdown() const {
    SceneObject* o = ScreenObject() ? ScreenObject()->Find("Countdown") : nullptr;
    return o ? o->GetComponent<Text>()->String() : "(none)";
  }
};

TEST(DesktopAdsDriver, PlaysItsOwnVideoOverTheGameThenPays) {
  Fixture f({.prepareSeconds = 0.02f, .videoSeconds = 2, .reward = {"coins", 3}});
  AdLog log(f.Video());
  f.Video().Load("desktop-unit");
  ASSERT_TRUE(f.RunUntilLoaded());
  EXPECT_EQ(log.events.at(0).thread, std::this_thread::get_id());
  EXPECT_EQ(log.events.at(0).phase, "input");

  const Vec2 middle{960, 540};
  EXPECT_FALSE(f.h.ui->BlocksPointer(middle));
  f.Video().Show();
  ASSERT_NE(f.driver->Screen(), nullptr);
  ASSERT_NE(f.ScreenObject(), nullptr);
  EXPECT_EQ(f.ScreenObject()->GetComponent<Canvas>()->SortingOrder(), engine::DesktopVideoScreen::kSortingOrder);
  EXPECT_EQ(f.Countdown(), "Reward in 2");
  EXPECT_TRUE(f.h.ui->BlocksPointer(middle)) << "the game behind takes no press";

  f.h->RunFrames(8);  // one second
  EXPECT_EQ(f.Countdown(), "Reward in 1");
  EXPECT_EQ(log.Names(), (Names{"loaded", "opened"}));
  f.h->RunFrames(10);
  EXPECT_EQ(log.Names(), (Names{"loaded", "opened", "reward: coins 3", "closed"}));
  EXPECT_EQ(f.ScreenObject(), nullptr);
  EXPECT_EQ(f.driver->Screen(), nullptr);
  EXPECT_FALSE(f.h.ui->BlocksPointer(middle));
}

TEST(DesktopAdsDriver, HowTheVideoEndsDecidesTheReward) {
  struct Case {
    const char* name;
    std::function<void(Fixture&)> halfway;
    Names events;
  };
  const Case cases[] = {
      {"watched", [](Fixture&) {}, {"loaded", "opened", "reward: Reward 1", "closed"}},
      {"close button",
       [](Fixture& f) { f.ScreenObject()->Find("Close")->GetComponent<Button>()->Click(); },
       {"loaded", "opened", "closed"}},
      {"back key",
       [](Fixture& f) {
         f.h.Script().AtFrame(Time::FrameCount() + 1, engine::InputEvent::KeyDown(Key::kEscape));
         f.h.Script().AtFrame(Time::FrameCount() + 2, engine::InputEvent::KeyUp(Key::kEscape));
       },
       {"loaded", "opened", "closed"}},
      {"screen destroyed", [](Fixture& f) { Destroy(*f.ScreenObject()); }, {"loaded", "opened", "closed"}},
      {"scene loaded",
       [](Fixture& f) { f.h->Scenes().LoadNow(1); },
       {"loaded", "opened", "reward: Reward 1", "closed"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f({.prepareSeconds = 0.01f, .videoSeconds = 1});
    AdLog log(f.Video());
    f.Video().Load("unit");
    ASSERT_TRUE(f.RunUntilLoaded());
    f.Video().Show();
    f.h->RunFrames(4);
    ASSERT_NE(f.ScreenObject(), nullptr);
    c.halfway(f);
    f.h->RunFrames(12);
    EXPECT_EQ(log.Names(), c.events);
    EXPECT_EQ(f.ScreenObject(), nullptr);
    EXPECT_FALSE(f.Video().IsShowing());
  }
}

TEST(DesktopAdsDriver, RefusesALoadWithNoUnitIdentifier) {
  Fixture f({});
  AdLog log(f.Video());
  f.Video().Load("");
  f.h->RunFrame();
  EXPECT_EQ(log.Names(), (Names{"failed: no unit identifier"}));
  EXPECT_FALSE(f.Video().IsLoading());
}

TEST(DesktopAdsDriver, TheRuntimeMayGoWhileAVideoIsPreparedOrShown) {
  {
    // Ten minutes of preparation: if teardown waited for the worker, the test would visibly hang.
    Fixture f({.prepareSeconds = 600});
    int reports = 0;
    // Subscribed directly, as an AdLog would unsubscribe at the end of the block, after the
    // runtime and its video have gone.
    f.Video().Loaded().Subscribe([&](RewardedVideo&) { ++reports; });
    f.Video().Load("unit");
    f.h->RunFrames(2);
    // Goes now: the worker is stopped, not waited for.
    f.h.runtime.reset();
    EXPECT_EQ(reports, 0);
  }
  {
    Fixture f({.prepareSeconds = 0.01f, .videoSeconds = 5});
    f.Video().Load("unit");
    ASSERT_TRUE(f.RunUntilLoaded());
    f.Video().Show();
    f.h->RunFrame();
    // Nothing is checked afterwards; the point is that teardown in the middle of a video
    // completes.
    f.h.runtime.reset();
  }
}

}  // namespace
