// What the tests of the advertising facility watch: every event of a
// rewarded video with the frame, the thread and the frame phase it ran in.
#pragma once

#include <string>
#include <thread>
#include <vector>

#include "engine/scene/runtime.h"
#include "platform/ads.h"
#include "platform/time.h"

namespace adtest {

// Added after every other module, it marks where in the frame we are: its
// physics hook runs after all the others, its input hook after all the
// others too, so between the two lies exactly the input phase.
class PhaseProbe : public engine::FrameModule {
 public:
  static inline const char* phase = "between frames";
  void PhysicsPhase(float) override { phase = "input"; }
  void InputPhase() override { phase = "after input"; }
};

struct AdEventRecord {
  std::string what;
  int frame = 0;
  std::string phase;
  std::thread::id thread;
};

class AdLog {
 public:
  explicit AdLog(RewardedVideo& video) : video_(video) {
    keys_[0] = video.Loaded().Subscribe([this](RewardedVideo& s) { Add(s, "loaded"); });
    keys_[1] = video.FailedToLoad().Subscribe(
        [this](RewardedVideo& s, const std::string& m) { Add(s, "failed: " + m); });
    keys_[2] = video.Opened().Subscribe([this](RewardedVideo& s) { Add(s, "opened"); });
    keys_[3] = video.RewardEarned().Subscribe([this](RewardedVideo& s, const AdReward& r) {
      Add(s, "reward: " + r.type + " " + std::to_string(static_cast<int>(r.amount)));
    });
    keys_[4] = video.Closed().Subscribe([this](RewardedVideo& s) { Add(s, "closed"); });
  }
  ~AdLog() {
    video_.Loaded().Unsubscribe(keys_[0]);
    video_.FailedToLoad().Unsubscribe(keys_[1]);
    video_.Opened().Unsubscribe(keys_[2]);
    video_.RewardEarned().Unsubscribe(keys_[3]);
    video_.Closed().Unsubscribe(keys_[4]);
  }

  std::vector<std::string> Names() const {
    std::vector<std::string> out;
    for (const auto& e : events) out.push_back(e.what);
    return out;
  }
  const AdEventRecord* Find(const std::string& what) const {
    for (const auto& e : events)
      if (e.what == what) return &e;
    return nullptr;
  }

  std::vector<AdEventRecord> events;
  // Events whose sender was not the video subscribed to.
  int wrongSender = 0;

 private:
  void Add(RewardedVideo& sender, std::string what) {
    if (&sender != &video_) ++wrongSender;
    events.push_back({std::move(what), Time::FrameCount(), PhaseProbe::phase, std::this_thread::get_id()});
  }
  RewardedVideo& video_;
  int keys_[5] = {};
};

}  // namespace adtest
