// Makes the samples of the synthesised clips ahead of their first play, so
// that a long one (a music loop takes about 0.15 s to make) is ready before it
// is first played instead of stalling the frame that plays it: on a worker
// thread on the desktop; on the frame clock in the web build, which has no
// threads (Step, once a frame, makes clips for a share of the frame).
//
// Begin (once; later calls do nothing) copies the parameters of every
// synthesised clip in the registry, so that the worker never reads the
// registry, and starts the worker, which makes them longest first. Take hands
// over a clip's samples once they are made, at most once per clip; before
// that, or once the registry has changed since Begin, it returns nothing and
// the caller makes the clip itself. The destructor stops the worker after the
// clip in hand. Begin, Step, Take and the destructor are called from one
// thread.
#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "engine/audio/synth.h"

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
  // Without threads: makes the next clips, longest first, starting clips
  // while less than `seconds` has gone by since the call (so at least one,
  // if any is left). With the worker thread it does nothing.
  void Step(double seconds);

  static constexpr bool kThreaded =
#ifdef __EMSCRIPTEN__
      false;
#else
      true;
#endif

 private:
  int sampleRate_;
  std::uint64_t revision_ = 0;  // the registry's, at Begin
  std::thread worker_;
  bool begun_ = false;
  std::vector<std::pair<std::int32_t, SynthParams>> pending_;  // without threads, longest last
  std::atomic<bool> stop_{false};
  std::mutex mutex_;
  std::map<std::int32_t, std::vector<std::int16_t>> made_;  // guarded by mutex_
};

}  // namespace engine
