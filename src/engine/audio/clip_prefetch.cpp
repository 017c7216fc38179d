#include "engine/audio/clip_prefetch.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "engine/audio/synth.h"
#include "platform/assets.h"

namespace engine {

ClipPrefetch::~ClipPrefetch() {
  // Must come before the join, which would otherwise wait for every clip left in the list.
  stop_ = true;
  if (worker_.joinable()) worker_.join();
}

void ClipPrefetch::Begin(const AssetRegistry& registry) {
  if (begun_) return;
  begun_ = true;
  revision_ = registry.Revision();
  std::vector<std::pair<std::int32_t, SynthParams>> jobs;
  for (std::size_t i = 0; i < registry.ClipCount(); ++i) {
    const ClipRef clip{static_cast<std::int32_t>(i)};
    const AssetDesc& desc = registry.Describe(clip);
    if (IsSynthSource(desc.source)) jobs.emplace_back(clip.id, SynthParamsFor(desc));
  }
  std::stable_sort(jobs.begin(), jobs.end(),
                   [](const auto& a, const auto& b) { return SynthDuration(a.second) > SynthDuration(b.second); });
  if (!kThreaded) {
    pending_.assign(jobs.rbegin(), jobs.rend());
    return;
  }
  worker_ = std::thread([this, jobs = std::move(jobs)] {
    for (const auto& [id, params] : jobs) {
      if (stop_) return;
      std::vector<std::int16_t> samples = Synthesize(params, sampleRate_);
      std::lock_guard lock(mutex_);
      made_.emplace(id, std::move(samples));
    }
  });
}

void ClipPrefetch::Step(double seconds) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point start = Clock::now();
  while (!pending_.empty() && std::chrono::duration<double>(Clock::now() - start).count() < seconds) {
    auto [id, params] = std::move(pending_.back());
    pending_.pop_back();
    std::vector<std::int16_t> samples = Synthesize(params, sampleRate_);
    std::lock_guard lock(mutex_);
    made_.emplace(id, std::move(samples));
  }
}

std::optional<std::vector<std::int16_t>> ClipPrefetch::Take(const AssetRegistry& registry, std::int32_t clipId) {
  // After a change in the registry the same number could stand for another clip or other
  // parameters.
  if (registry.Revision() != revision_) return std::nullopt;
  std::lock_guard lock(mutex_);
  auto it = made_.find(clipId);
  if (it == made_.end()) return std::nullopt;
  std::vector<std::int16_t> samples = std::move(it->second);
  made_.erase(it);
  return samples;
}

}  // namespace engine
