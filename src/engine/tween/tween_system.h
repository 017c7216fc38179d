// The tween facility of the runtime: it owns every tween and sequence, plays
// them in the tween phase of each frame and drops those of objects about to
// be freed. platform/tween.h is its public face and documents the behaviour;
// this class is reached through Runtime::Current().Get<TweenSystem>().
//
// Order within the tween phase: the top-level tweens that existed when the
// phase began are advanced in creation order (a later tween of the same
// value wins); those killed on the way are skipped; those created on the way
// wait for the next frame. Dead records are reclaimed only when no callback
// of this system is running.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/scene/runtime.h"
#include "engine/tween/tween_pool.h"
#include "engine/tween/tween_record.h"

namespace engine {

class TweenSystem : public FrameModule {
 public:
  TweenSystem();
  ~TweenSystem() override;

  // Creation. The start value is read through the getter when the tween
  // starts; `to` holds `width` floats.
  TweenRef CreateFloat(std::function<float()> get, std::function<void(float)> set, float to, float seconds);
  TweenRef CreateVector(int width, std::function<void(float*)> get, std::function<void(const float*)> set,
                        const float* to, float seconds);
  TweenRef CreateSequence();

  // The live record a handle names, or nullptr.
  TweenRecord* Find(const TweenRef& ref);

  // Settings that need more than a field write.
  void SetDelay(TweenRecord& record, float seconds);
  void SetLoops(TweenRecord& record, int loops, LoopType type);
  void SetTarget(TweenRecord& record, const void* target, const SceneObject* owner);
  void SetFrom(TweenRecord& record, const float* value, int width);

  // Sequence building; false (and nothing changes) when the sequence has
  // started or the tween cannot be placed.
  bool Insert(const TweenRef& sequence, double at, const TweenRef& tween, bool append);
  bool InsertCallback(const TweenRef& sequence, double at, std::function<void()> cb, bool append);
  bool AppendInterval(const TweenRef& sequence, double seconds);
  bool PrependInterval(const TweenRef& sequence, double seconds);

  void Kill(const TweenRef& ref);
  void Complete(const TweenRef& ref);
  void KillTarget(const void* target);
  void KillId(int id);
  void KillAll();
  void CompleteAndKillAllExcept(std::span<const int> keepIds);
  void Reserve(int tweens, int sequences);
  int ActiveCount() const;
  std::uint32_t Serial() const { return serial_; }

  void TweenPhase(float scaledDelta) override;
  void BeforeFree(SceneObject& object) override;
  void BeforeFreeComponent(Component& component) override;

 private:
  friend class CallbackScope;
  // Seconds from the beginning (delay included) to the end; -1 when endless.
  static double TotalLength(const TweenRecord& r);
  std::uint32_t NewRecord();
  TweenRef RefOf(std::uint32_t index);
  void KillRecord(std::uint32_t index);
  void CompleteRecord(std::uint32_t index);
  void CountTarget(const TweenRecord& r, int delta);
  bool Expired(const TweenRecord& r) const;
  void Reclaim();

  // Playback (tween_playback.cpp): move a record to `position` seconds since
  // it began, writing values and running the callbacks crossed.
  void Seek(std::uint32_t index, double position);
  void SeekTween(std::uint32_t index, double position);
  void SeekSequence(std::uint32_t index, double position);
  int ReachPass(std::uint32_t index, double t);
  void Finish(std::uint32_t index);
  void EndPass(std::uint32_t index);
  bool MovePlayhead(std::uint32_t index, double to);
  void Rewind(std::uint32_t index);
  void Apply(TweenRecord& r, float fraction);
  void ReadStart(TweenRecord& r);

  TweenPool pool_;
  std::vector<std::uint32_t> top_;   // top-level records, creation order
  std::vector<std::uint32_t> dead_;  // killed, not yet reclaimed
  std::vector<std::uint32_t> reclaiming_;
  std::unordered_map<const void*, int> targets_;  // live records per target key
  int depth_ = 0;                                 // callbacks of this system running
  std::uint32_t serial_;
};

// Counts a stretch in which this system may run callbacks; dead records are
// reclaimed when the outermost one ends.
class CallbackScope {
 public:
  explicit CallbackScope(TweenSystem& s) : s_(s) { ++s_.depth_; }
  ~CallbackScope() {
    if (--s_.depth_ == 0) s_.Reclaim();
  }
  CallbackScope(const CallbackScope&) = delete;
  CallbackScope& operator=(const CallbackScope&) = delete;

 private:
  TweenSystem& s_;
};

}  // namespace engine
