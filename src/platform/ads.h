// Rewarded videos from the advertising service.
//
// RewardedVideo::Shared() is the service's one rewarded-video object for the
// run. Load asks for a video of an advertising unit; once it has loaded,
// Show plays it; the service reports what happens through five events:
//   Loaded         the requested video is ready to show (IsLoaded is true);
//   FailedToLoad   the request failed, with the service's message; nothing
//                  is loaded and a new Load may be made;
//   Opened         the video began to play (it covers the game);
//   RewardEarned   the player watched it to the end, with the reward's type
//                  and amount; at most once per Show, always before Closed;
//   Closed         the video is gone; closed early, it earned nothing.
//
// One video at a time: Load while a request is pending or a video is loaded
// does nothing (the one in hand stands); Show does nothing unless a video is
// loaded and none is playing (no event either). Load while a video plays is
// allowed: the next video loads meanwhile, so a reward handler may ask for
// the next one at once.
//
// Delivery: every event runs on the main thread, in the input phase of the
// frame (phase 3 of the frame order in platform/scene.h), after the pointer
// events and control listeners and before the first-frame and per-frame
// steps. A report reaches the handlers at the first input phase that begins
// after the service made it, whatever thread it came from; none is ever run
// inside Load or Show. Handlers run in subscription order; one may do
// anything a listener may (change the progress, write files, Load, Show,
// subscribe or unsubscribe; a handler added during an event runs from the
// next one).
//
// The unit identifier is authored with the game's configuration (the `Ads`
// component's unit field) and passed to Load as it is; no identifier lives
// in the engine. Which service stands behind the object is the runtime's
// set-up (engine/ads/ads_system.h): a scripted one in the headless runtime,
// the desktop placeholder in the windowed game.
//
// Ownership: the runtime owns the object; it stays valid, at the same
// address, while the runtime lives. The object keeps a copy of each handler
// until it is unsubscribed; a subscriber that can go before the runtime must
// unsubscribe first. After the scenes are freed no event is run.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
class AdsDriver;
class AdsSystem;
struct AdReport;
}  // namespace engine

// A default request: no targeting, no extras.
struct AdRequest {};

// What the service says the video earned. The game may ignore the amount.
struct AdReward {
  std::string type;
  double amount = 0;
};

class RewardedVideo;

// The handlers of one event; each receives the video that sent it first.
template <class... Args>
class AdEvent {
 public:
  using Handler = std::function<void(RewardedVideo& sender, Args...)>;
  // Returns a key for Unsubscribe (never 0).
  int Subscribe(Handler handler) {
    handlers_.emplace_back(nextKey_, std::make_shared<Handler>(std::move(handler)));
    return nextKey_++;
  }
  void Unsubscribe(int key) {
    std::erase_if(handlers_, [key](const auto& h) { return h.first == key; });
  }
  int HandlerCount() const { return static_cast<int>(handlers_.size()); }

 private:
  friend class RewardedVideo;
  // Runs the handlers subscribed when the event began that are still
  // subscribed when their turn comes.
  void Raise(RewardedVideo& sender, const Args&... args) {
    auto snapshot = handlers_;
    for (auto& [key, handler] : snapshot) {
      bool still = false;
      for (const auto& h : handlers_) still = still || h.first == key;
      if (still) (*handler)(sender, args...);
    }
  }
  std::vector<std::pair<int, std::shared_ptr<Handler>>> handlers_;
  int nextKey_ = 1;
};

class RewardedVideo {
 public:
  // The current runtime's object (the runtime must have the advertising
  // facility; both runtimes of the engine do).
  static RewardedVideo& Shared();

  RewardedVideo(const RewardedVideo&) = delete;
  RewardedVideo& operator=(const RewardedVideo&) = delete;

  void Load(std::string_view unitId, const AdRequest& request = {});
  bool IsLoaded() const { return state_ == State::kLoaded; }
  bool IsLoading() const { return state_ == State::kLoading; }
  bool IsShowing() const { return showing_; }
  void Show();

  AdEvent<>& Loaded() { return loaded_; }
  AdEvent<std::string>& FailedToLoad() { return failedToLoad_; }
  AdEvent<>& Opened() { return opened_; }
  AdEvent<AdReward>& RewardEarned() { return rewardEarned_; }
  AdEvent<>& Closed() { return closed_; }

 private:
  friend class engine::AdsSystem;
  enum class State { kEmpty, kLoading, kLoaded };
  explicit RewardedVideo(engine::AdsSystem& system) : system_(system) {}
  // A report of the service, on the main thread; one that does not fit the
  // state (a load nobody asked for, a close with nothing playing) is dropped.
  void Apply(const engine::AdReport& report);
  // The driver was replaced: what the old one had in hand is forgotten.
  void Forget();

  engine::AdsSystem& system_;
  State state_ = State::kEmpty;
  bool showing_ = false;
  bool rewarded_ = false;  // this showing already paid
  AdEvent<> loaded_;
  AdEvent<std::string> failedToLoad_;
  AdEvent<> opened_;
  AdEvent<AdReward> rewardEarned_;
  AdEvent<> closed_;
};
