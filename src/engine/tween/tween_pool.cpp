/*
 * Hands out tween slots by index, freed ones before fresh ones, and grows by chunks of 256 records
 * without moving the records already there.
 */
#include "engine/tween/tween_pool.h"

namespace engine {

std::uint32_t TweenPool::Acquire() {
  if (!free_.empty()) {
    std::uint32_t index = free_.back();
    free_.pop_back();
    return index;
  }
  if (size_ == chunks_.size() * kChunk) chunks_.push_back(std::make_unique<TweenRecord[]>(kChunk));
  return size_++;
}

void TweenPool::Reserve(std::uint32_t count) {
  while (chunks_.size() * kChunk < count) chunks_.push_back(std::make_unique<TweenRecord[]>(kChunk));
  free_.reserve(count);
}

}  // namespace engine
