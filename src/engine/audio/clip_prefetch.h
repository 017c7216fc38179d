// Makes the samples of the synthesised clips on a worker thread, so that a
// long one (a music loop takes about 0.15 s to make) is ready before it is
// first played instead of stalling the frame that plays it.
//
// Begin (once; later calls do nothing) copies the parameters of every
// synthesised clip in the registry, so that the worker never reads the
// registry, and starts the worker, which makes them longest first. Take hands
// over a clip's samples once they are made, at most once per clip; before
// that, or once the registry has changed since Begin, it returns nothing and
// the caller makes the clip itself. The destructor stops the worker after the
// clip in hand. Begin, Take and the destructor are called from one thread.
#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

class AssetRegistry;

namespace engine {

class ClipPrefetch {
 public:
  explicit ClipPrefetch(int sampleRate) : sampleRate_(sampleRate) {}
  ~ClipPrefetch();
  ClipPrefetch(const ClipPrefetch&) = delete;
  ClipPrefetch& operator=(const ClipPrefetch&) = delete;

  void Begin(const AssetRegistry& registry);
  std::optional<std::vector<std::int16_t>> Take(const AssetRegistry& registry, std::int32_t clipId);

 private:
  int sampleRate_;
  std::uint64_t revision_ = 0;  // the registry's, at Begin
  std::thread worker_;
  std::atomic<bool> stop_{false};
  std::mutex mutex_;
  std::map<std::int32_t, std::vector<std::int16_t>> made_;  // guarded by mutex_
};

}  // namespace engine
