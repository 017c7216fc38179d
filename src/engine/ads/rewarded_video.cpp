#include <string>

#include "engine/ads/ads_system.h"
#include "platform/ads.h"

RewardedVideo& RewardedVideo::Shared() { return engine::Runtime::Current().Get<engine::AdsSystem>().Video(); }

void RewardedVideo::Load(std::string_view unitId, const AdRequest& request) {
  if (state_ != State::kEmpty) return;
  state_ = State::kLoading;
  system_.Driver().Load(std::string(unitId), request);
}

void RewardedVideo::Show() {
  if (state_ != State::kLoaded || showing_) return;
  // The video leaves the loaded slot as it starts, so the next one may load
  // while it plays.
  state_ = State::kEmpty;
  showing_ = true;
  rewarded_ = false;
  system_.Driver().Show();
}

void RewardedVideo::Apply(const engine::AdReport& report) {
  using Kind = engine::AdReport::Kind;
  switch (report.kind) {
    case Kind::kLoaded:
      if (state_ != State::kLoading) return;
      // The state changes before the event is raised, so a listener can call Show from inside it.
      state_ = State::kLoaded;
      loaded_.Raise(*this);
      return;
    case Kind::kFailedToLoad:
      if (state_ != State::kLoading) return;
      state_ = State::kEmpty;
      failedToLoad_.Raise(*this, report.message);
      return;
    case Kind::kOpened:
      if (!showing_) return;
      opened_.Raise(*this);
      return;
    case Kind::kRewardEarned:
      // A repeated reward report for the same showing is ignored; Show clears the flag for the
      // next one.
      if (!showing_ || rewarded_) return;
      rewarded_ = true;
      rewardEarned_.Raise(*this, report.reward);
      return;
    case Kind::kClosed:
      if (!showing_) return;
      showing_ = false;
      closed_.Raise(*this);
      return;
  }
}

void RewardedVideo::Forget() {
  state_ = State::kEmpty;
  showing_ = false;
  rewarded_ = false;
}
