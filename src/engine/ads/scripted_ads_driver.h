// A driver whose outcomes are set in advance, for tests and tools (the
// headless runtime's advertising facility starts with one).
//
// Each Load takes the next queued LoadOutcome (the default one when none is
// queued): `delay` unscaled seconds after the Load it reports Loaded, or
// FailedToLoad with `error`. Each Show takes the next ShowOutcome: it
// reports Opened at once, then after `playSeconds` either RewardEarned with
// `reward` and Closed (watched to the end) or Closed alone (closed early).
// A report is made in the call that sets it off when it is due at once
// (Opened, a load with no delay), else in the first Advance at or after its
// time. It is made on the main thread, or, when the load outcome says
// `fromWorkerThread`, from a worker thread that the driver starts and joins
// at once, so that the report is in the queue, deterministically, when the
// call returns.
//
// The driver keeps what it was asked for (the unit identifiers of the
// loads, the number of shows) and the thread of every report it made.
#pragma once

#include <deque>
#include <string>
#include <thread>
#include <vector>

#include "engine/ads/ads_driver.h"

namespace engine {

class ScriptedAdsDriver : public AdsDriver {
 public:
  struct LoadOutcome {
    float delay = 0.5f;
    bool succeeds = true;
    std::string error = "no video available";
    bool fromWorkerThread = false;
  };
  struct ShowOutcome {
    float playSeconds = 3;
    bool watchedToEnd = true;
    AdReward reward{"Reward", 1};
  };

  void QueueLoad(LoadOutcome outcome) { loads_.push_back(std::move(outcome)); }
  void QueueShow(ShowOutcome outcome) { shows_.push_back(std::move(outcome)); }
  void SetDefaultLoad(LoadOutcome outcome) { defaultLoad_ = std::move(outcome); }
  void SetDefaultShow(ShowOutcome outcome) { defaultShow_ = std::move(outcome); }

  const std::vector<std::string>& LoadRequests() const { return loadRequests_; }
  int ShowRequests() const { return showRequests_; }
  const std::vector<std::thread::id>& ReportThreads() const { return reportThreads_; }

  void Attach(AdReporter reporter) override { reporter_ = std::move(reporter); }
  void Load(const std::string& unitId, const AdRequest& request) override;
  void Show() override;
  void Advance(double unscaledNow) override;

 private:
  struct Due {
    double at = 0;
    bool fromWorkerThread = false;
    std::vector<AdReport> reports;
  };
  void Report(const Due& due);
  double Now() const;

  AdReporter reporter_;
  std::deque<LoadOutcome> loads_;
  std::deque<ShowOutcome> shows_;
  LoadOutcome defaultLoad_;
  ShowOutcome defaultShow_;
  std::vector<Due> due_;  // in the order they were made
  std::vector<std::string> loadRequests_;
  int showRequests_ = 0;
  std::vector<std::thread::id> reportThreads_;
};

}  // namespace engine
