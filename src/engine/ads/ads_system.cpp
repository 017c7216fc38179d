#include "engine/ads/ads_system.h"

#include "engine/ads/scripted_ads_driver.h"

namespace engine {

AdsSystem::AdsSystem(MainThreadQueue& queue)
    : poster_(queue.MakePoster()), video_(*this), self_(std::make_shared<AdsSystem*>(this)) {
  SetDriver(std::make_unique<ScriptedAdsDriver>());
}

AdsSystem::~AdsSystem() {
  // Reports still queued find no module; the driver's threads stop here.
  *self_ = nullptr;
  driver_.reset();
}

void AdsSystem::SetDriver(std::unique_ptr<AdsDriver> driver) {
  driver_.reset();  // the old driver's threads stop before the new one starts
  video_.Forget();
  // Each report carries the number of its driver. The constructor's driver is 1; after one
  // replacement the current number is 2, and Apply drops reports still queued with 1.
  const unsigned generation = ++generation_;
  std::weak_ptr<AdsSystem*> self = self_;
  MainThreadQueue::Poster poster = poster_;
  driver->Attach([poster, self, generation](const AdReport& report) {
    poster.Post([self, generation, report] {
      if (auto owner = self.lock(); owner && *owner) (*owner)->Apply(generation, report);
    });
  });
  driver_ = std::move(driver);
}

void AdsSystem::InputPhase() { driver_->Advance(Runtime::Current().Time().unscaledTime); }

void AdsSystem::Apply(unsigned generation, const AdReport& report) {
  if (generation == generation_) video_.Apply(report);
}

AdsSystem* CurrentAdsSystem() { return Runtime::HasCurrent() ? Runtime::Current().Find<AdsSystem>() : nullptr; }

}  // namespace engine
