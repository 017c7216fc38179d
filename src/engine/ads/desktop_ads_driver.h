// The windowed game's driver. A desktop has no advertising network, so it
// plays a placeholder video of our own and grants the reward honestly for
// watching it; a build bound to a real service replaces it (see
// engine/ads/ads_driver.h).
//
// Load: refused at once (FailedToLoad "no unit identifier") for an empty
// unit identifier, which means the game's configuration lacks one.
// Otherwise a worker thread prepares the video for `prepareSeconds` of wall
// time, standing in for the fetch of a real service, and reports Loaded
// from that thread. The web build has no threads: there the preparation
// takes `prepareSeconds` of unscaled time and Loaded is reported from
// Advance, on the frame clock.
// Show: reports Opened and puts up the placeholder screen
// (engine/ads/desktop_video_screen.h) for `videoSeconds` of unscaled time;
// watched to the end it reports RewardEarned with `reward`, then Closed;
// closed early with its Close button (or freed by anything else) it
// reports Closed alone.
//
// The destructor stops a preparation in progress at once (nothing is
// reported), joins the worker and takes the screen down if it shows.
#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/ads/ads_driver.h"

namespace engine {

class DesktopVideoScreen;

struct DesktopAdsOptions {
  float prepareSeconds = 0.5f;
  float videoSeconds = 5;
  AdReward reward{"Reward", 1};
};

class DesktopAdsDriver : public AdsDriver {
 public:
  explicit DesktopAdsDriver(DesktopAdsOptions options = {});
  ~DesktopAdsDriver() override;

  void Attach(AdReporter reporter) override { reporter_ = std::move(reporter); }
  void Load(const std::string& unitId, const AdRequest& request) override;
  void Show() override;
  void Advance(double unscaledNow) override;

  // The placeholder screen while it shows, else nullptr.
  DesktopVideoScreen* Screen() const { return screen_; }

 private:
  void StopWorker();

  DesktopAdsOptions options_;
  AdReporter reporter_;
  DesktopVideoScreen* screen_ = nullptr;
  std::thread worker_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool stopping_ = false;
  double now_ = 0;        // the last Advance's time
  double loadedAt_ = -1;  // without threads: when the preparation ends (-1: none)
};

}  // namespace engine
