// What stands behind the rewarded-video object (platform/ads.h): the binding
// to an advertising service. Three exist or are foreseen:
//   ScriptedAdsDriver   tests and tools: outcomes and delays set in advance;
//   DesktopAdsDriver    the windowed game: a placeholder video of our own;
//   a network binding   a build for phones implements this class over the
//                       service's own library and is given to
//                       AdsSystem::SetDriver in place of the desktop driver
//                       (engine/sdl/windowed_runtime.cpp); nothing else of
//                       the engine or the game changes.
//
// Calls: the AdsSystem calls Attach once, before anything else, then Load
// and Show as the game asks (Load only while no request is pending and no
// video is loaded; Show only with a video loaded and none playing) and
// Advance once per frame, all on the main thread. None of them may call the
// game back: a driver answers through the reporter only.
//
// Reports: the reporter may be called from any thread, at any time, also
// after the runtime is gone (the report is then dropped). It queues the
// report for the main thread (engine/scene/main_thread_queue.h); the game
// sees it at the next input phase, never inside the call that made it. A
// driver reports, for each Load, Loaded or FailedToLoad; for each Show,
// Opened, then RewardEarned if the video was watched to the end, then
// Closed.
//
// Ownership: the AdsSystem owns its driver and destroys it with the runtime
// (after the scenes are freed) or when it is replaced. A driver that runs
// threads stops and joins them in its destructor.
#pragma once

#include <functional>
#include <string>

#include "platform/ads.h"

namespace engine {

struct AdReport {
  enum class Kind { kLoaded, kFailedToLoad, kOpened, kRewardEarned, kClosed };
  Kind kind = Kind::kLoaded;
  std::string message;  // kFailedToLoad
  AdReward reward;      // kRewardEarned
};

// Thread-safe; copies may be kept by worker threads.
using AdReporter = std::function<void(const AdReport&)>;

class AdsDriver {
 public:
  virtual ~AdsDriver() = default;
  virtual void Attach(AdReporter reporter) = 0;
  virtual void Load(const std::string& unitId, const AdRequest& request) = 0;
  virtual void Show() = 0;
  // Unscaled seconds since the runtime started: videos play on the clock,
  // not on game time, so a paused game does not hold them.
  virtual void Advance(double /*unscaledNow*/) {}
};

}  // namespace engine
