#include "engine/ads/scripted_ads_driver.h"

#include <utility>

#include "engine/scene/runtime.h"

namespace engine {

double ScriptedAdsDriver::Now() const { return Runtime::HasCurrent() ? Runtime::Current().Time().unscaledTime : 0; }

void ScriptedAdsDriver::Load(const std::string& unitId, const AdRequest& /*request*/) {
  loadRequests_.push_back(unitId);
  LoadOutcome outcome = defaultLoad_;
  if (!loads_.empty()) {
    outcome = std::move(loads_.front());
    loads_.pop_front();
  }
  AdReport report;
  if (outcome.succeeds) {
    report.kind = AdReport::Kind::kLoaded;
  } else {
    report.kind = AdReport::Kind::kFailedToLoad;
    report.message = outcome.error;
  }
  due_.push_back({Now() + outcome.delay, outcome.fromWorkerThread, {report}});
  Advance(Now());  // a load with no delay reports at once
}

void ScriptedAdsDriver::Show() {
  ++showRequests_;
  ShowOutcome outcome = defaultShow_;
  if (!shows_.empty()) {
    outcome = std::move(shows_.front());
    shows_.pop_front();
  }
  const double now = Now();
  due_.push_back({now, false, {AdReport{AdReport::Kind::kOpened, {}, {}}}});
  // With the default 3 seconds, a Show at time 10 closes at 13. Reward and close share one entry,
  // so the reward always comes directly before the close.
  Due end{now + outcome.playSeconds, false, {}};
  if (outcome.watchedToEnd) end.reports.push_back({AdReport::Kind::kRewardEarned, {}, outcome.reward});
  end.reports.push_back({AdReport::Kind::kClosed, {}, {}});
  due_.push_back(std::move(end));
  Advance(now);  // Opened at once
}

void ScriptedAdsDriver::Advance(double unscaledNow) {
  // Taken out before reporting, in the order they were made; the list is
  // not touched by the reports (they only queue).
  std::vector<Due> ready;
  std::vector<Due> waiting;
  // The slack of 1e-9 makes an entry count as due when rounding leaves the clock a hair short of
  // its time.
  for (Due& d : due_) (d.at <= unscaledNow + 1e-9 ? ready : waiting).push_back(std::move(d));
  due_ = std::move(waiting);
  for (const Due& d : ready) Report(d);
}

void ScriptedAdsDriver::Report(const Due& due) {
  if (!due.fromWorkerThread) {
    for (const AdReport& r : due.reports) reporter_(r);
    reportThreads_.insert(reportThreads_.end(), due.reports.size(), std::this_thread::get_id());
    return;
  }
  std::thread::id worker;
  // The captures by reference hold because join returns before due or worker can go away. The join
  // also makes the write to worker visible to the calling thread.
  std::thread thread([this, &due, &worker] {
    worker = std::this_thread::get_id();
    for (const AdReport& r : due.reports) reporter_(r);
  });
  thread.join();
  reportThreads_.insert(reportThreads_.end(), due.reports.size(), worker);
}

}  // namespace engine
