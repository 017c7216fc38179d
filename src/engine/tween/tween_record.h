// The state of one tween or sequence, as the tween system keeps it.
//
// Records live in a TweenPool at stable addresses. A record is kLive from its
// creation until it completes or is killed; then it is kDead, its generation
// has moved on (so handles to it stop working) and its callbacks stay in
// place until the system reclaims it outside any callback, because one of
// them may be the function that is running.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/curve.h"
#include "platform/tween.h"

class SceneObject;

namespace engine {

inline constexpr int kNoTweenId = -1;

// One entry of a sequence's timeline: a child tween or a callback.
struct SequenceItem {
  double start = 0;
  double span = 0;          // a child's delay plus all its passes
  std::uint32_t child = 0;  // pool index, when `callback` is empty
  std::uint32_t childGeneration = 0;
  std::function<void()> callback;
  bool reached = false;  // the callback ran in this pass
};

struct TweenRecord {
  enum class State : std::uint8_t { kFree, kLive, kDead };

  std::uint32_t generation = 1;
  State state = State::kFree;
  bool isSequence = false;
  bool nested = false;     // belongs to a sequence, which plays it
  bool started = false;    // the start value has been read
  bool fromFixed = false;  // SetFrom gave the start value
  bool finished = false;   // nested: played to its end in this pass
  bool guarded = false;    // LinkTo gave an owner to watch
  std::uint8_t width = 1;  // components of the value (1 to 4)
  Ease ease = Ease::kDefault;
  LoopType loopType = LoopType::kRestart;
  int id = kNoTweenId;
  int loops = 1;  // -1: without end
  int passesDone = 0;
  float delay = 0;
  float duration = 0;   // of one pass; for a sequence, its timeline length
  double position = 0;  // seconds since it began, delay included
  double head = 0;      // sequence: playhead within the current pass

  // What every frame's update reads comes first, close together.
  float from[4] = {};
  float to[4] = {};
  std::shared_ptr<const AnimationCurve> curve;
  std::function<void(float)> setFloat;
  std::function<void(const float*)> setVector;
  std::function<float()> getFloat;
  std::function<void(float*)> getVector;

  const void* target = nullptr;
  const SceneObject* owner = nullptr;
  std::weak_ptr<const void> guard;

  std::function<void()> onComplete;
  std::function<void()> onStep;
  std::vector<SequenceItem> items;  // sequence timeline, sorted by start

  bool Endless() const { return loops < 0; }
};

}  // namespace engine
