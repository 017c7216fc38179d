// Storage of tween records at stable addresses: records are kept in chunks
// that never move, so a reference held while a callback creates more tweens
// stays valid. Freed slots are reused, most recently freed first.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/tween/tween_record.h"

namespace engine {

class TweenPool {
 public:
  TweenRecord& operator[](std::uint32_t index) { return chunks_[index >> kShift][index & kMask]; }
  const TweenRecord& operator[](std::uint32_t index) const { return chunks_[index >> kShift][index & kMask]; }
  // Slots ever handed out; valid indices are below it.
  std::uint32_t Size() const { return size_; }
  std::uint32_t Acquire();
  // The slot must already be reset (kFree).
  void Release(std::uint32_t index) { free_.push_back(index); }
  void Reserve(std::uint32_t count);

 private:
  static constexpr std::uint32_t kShift = 8;
  static constexpr std::uint32_t kChunk = 1u << kShift;
  static constexpr std::uint32_t kMask = kChunk - 1;
  std::vector<std::unique_ptr<TweenRecord[]>> chunks_;
  std::vector<std::uint32_t> free_;
  std::uint32_t size_ = 0;
};

}  // namespace engine
