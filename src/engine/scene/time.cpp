#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/scene/runtime.h"
#include "platform/time.h"

namespace {
engine::TimeState& T() { return engine::Runtime::Current().Time(); }
}  // namespace

namespace Time {
float DeltaTime() { return T().deltaTime; }
float UnscaledDeltaTime() { return T().unscaledDeltaTime; }
float TimeSinceStart() { return static_cast<float>(T().time); }
float UnscaledTimeSinceStart() { return static_cast<float>(T().unscaledTime); }
int FrameCount() { return T().frameCount; }
float TimeScale() { return T().timeScale; }
void SetTimeScale(float scale) { T().timeScale = std::max(0.f, scale); }
}  // namespace Time

namespace Application {
void SetTargetFrameRate(int framesPerSecond) { T().targetFrameRate = framesPerSecond; }
int TargetFrameRate() { return T().targetFrameRate; }
void SetVSyncCount(int count) { T().vSyncCount = std::max(0, count); }
int VSyncCount() { return T().vSyncCount; }
void Quit() { T().quitRequested = true; }
bool QuitRequested() { return T().quitRequested; }
bool CanQuit() { return T().canQuit; }
void ReclaimMemory() { ++T().reclaimMemoryCount; }
int ReclaimMemoryCount() { return T().reclaimMemoryCount; }
}  // namespace Application

// Critically damped spring in closed form, with the exponential approximated
// by 1 / (1 + x + 0.48x^2 + 0.235x^3), which is accurate for the small steps
// of a frame. The target is approached without overshoot.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime) {
  smoothTime = std::max(0.0001f, smoothTime);
  if (deltaTime <= 0) return current;
  const float omega = 2.f / smoothTime;
  const float x = omega * deltaTime;
  const float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  const float wanted = target;
  const float maxChange = maxSpeed * smoothTime;
  change = std::clamp(change, -maxChange, maxChange);
  target = current - change;
  const float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * decay;
  float output = target + (change + temp) * decay;
  if ((wanted - current > 0.f) == (output > wanted)) {
    output = wanted;
    velocity = (output - wanted) / deltaTime;
  }
  return output;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime) {
  return SmoothDamp(current, target, velocity, smoothTime, std::numeric_limits<float>::infinity(), Time::DeltaTime());
}
