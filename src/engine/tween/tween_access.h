// Shared by the files that add tweens of one facility's targets: the system
// of the current runtime and the builders of tweens bound to a target.
#pragma once

#include <functional>

#include "platform/tween.h"

class SceneObject;

namespace engine {

class TweenSystem;
struct TweenRecord;

TweenSystem& Tweens();
// The system a handle was made by, if it still runs; else nullptr.
TweenSystem* TweensFor(const TweenRef& ref);
TweenRecord* RecordOf(const TweenRef& ref);
TweenHandle AsTween(const TweenRef& ref);

// A tween whose target is `target` and that is dropped when `owner` (the
// target's object) is freed.
TweenHandle TargetFloat(const void* target, const SceneObject* owner, std::function<float()> get,
                        std::function<void(float)> set, float to, float seconds);
TweenHandle TargetVector(const void* target, const SceneObject* owner, int width, std::function<void(float*)> get,
                         std::function<void(const float*)> set, const float* to, float seconds);

}  // namespace engine
