#include "engine/ads/desktop_ads_driver.h"

#include <chrono>

#include "engine/ads/desktop_video_screen.h"

namespace engine {

DesktopAdsDriver::DesktopAdsDriver(DesktopAdsOptions options) : options_(std::move(options)) {}

DesktopAdsDriver::~DesktopAdsDriver() {
  StopWorker();
  if (screen_) {
    DesktopVideoScreen* screen = screen_;
    // The pointer is cleared and the callbacks detached before Destroy, because the gone callback
    // holds this driver and must not run once it has been destroyed.
    screen_ = nullptr;
    screen->Detach();
    Destroy(screen->Object());
  }
}

void DesktopAdsDriver::StopWorker() {
  if (!worker_.joinable()) return;
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  worker_.join();
  stopping_ = false;
}

void DesktopAdsDriver::Load(const std::string& unitId, const AdRequest& /*request*/) {
  if (unitId.empty()) {
    reporter_({AdReport::Kind::kFailedToLoad, "no unit identifier", {}});
    return;
  }
  // The previous preparation has reported by now (a new load is asked for
  // only after it); joining it only reclaims the thread.
  if (worker_.joinable()) worker_.join();
#ifdef __EMSCRIPTEN__
  loadedAt_ = now_ + options_.prepareSeconds;
#else
  const auto wait = std::chrono::duration<float>(options_.prepareSeconds);
  worker_ = std::thread([this, reporter = reporter_, wait] {
    {
      std::unique_lock lock(mutex_);
      if (wake_.wait_for(lock, wait, [this] { return stopping_; })) return;
    }
    reporter({AdReport::Kind::kLoaded, {}, {}});
  });
#endif
}

void DesktopAdsDriver::Advance(double unscaledNow) {
  now_ = unscaledNow;
  if (loadedAt_ < 0 || unscaledNow < loadedAt_) return;
  loadedAt_ = -1;
  reporter_({AdReport::Kind::kLoaded, {}, {}});
}

void DesktopAdsDriver::Show() {
  reporter_({AdReport::Kind::kOpened, {}, {}});
  AdReporter reporter = reporter_;
  AdReward reward = options_.reward;
  DesktopVideoScreen::Callbacks callbacks;
  callbacks.watched = [reporter, reward] {
    reporter({AdReport::Kind::kRewardEarned, {}, reward});
    reporter({AdReport::Kind::kClosed, {}, {}});
  };
  callbacks.closedEarly = [reporter] { reporter({AdReport::Kind::kClosed, {}, {}}); };
  callbacks.gone = [this] { screen_ = nullptr; };
  screen_ = &DesktopVideoScreen::Build(options_.videoSeconds, std::move(callbacks));
}

}  // namespace engine
