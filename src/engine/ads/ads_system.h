// The advertising facility: the rewarded-video object of platform/ads.h and
// the driver that serves it (engine/ads/ads_driver.h).
//
// Each frame, in the input phase, the driver is advanced on the unscaled
// clock. The runtime adds the facility right after the main-thread queue,
// which it reports through: the queue drains first, so a report made while
// the driver is advanced reaches the game in the next frame, like any other.
// Reports of a driver that was replaced meanwhile are dropped.
//
// Ownership: the runtime owns the module; the module owns the video and the
// driver. The queue must outlive the module (the runtime frees modules last
// added first, so adding the queue first is enough).
#pragma once

#include <memory>

#include "engine/ads/ads_driver.h"
#include "engine/scene/main_thread_queue.h"
#include "engine/scene/runtime.h"
#include "platform/ads.h"

namespace engine {

class AdsSystem : public FrameModule {
 public:
  // Starts with a ScriptedAdsDriver on its default outcomes.
  explicit AdsSystem(MainThreadQueue& queue);
  ~AdsSystem() override;

  // For set-up, before the first Load: a load pending or a video loaded or
  // playing with the old driver is forgotten without any event.
  void SetDriver(std::unique_ptr<AdsDriver> driver);
  AdsDriver& Driver() { return *driver_; }
  RewardedVideo& Video() { return video_; }

  void InputPhase() override;

 private:
  void Apply(unsigned generation, const AdReport& report);

  MainThreadQueue::Poster poster_;
  RewardedVideo video_;
  std::unique_ptr<AdsDriver> driver_;
  unsigned generation_ = 0;
  // Shared with the posted reports, which may outlive the module.
  std::shared_ptr<AdsSystem*> self_;
};

// The module of the current runtime, or nullptr.
AdsSystem* CurrentAdsSystem();

}  // namespace engine
