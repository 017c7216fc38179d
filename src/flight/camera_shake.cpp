#include "flight/camera_shake.h"

#include <algorithm>
#include <cmath>

#include "platform/camera.h"
#include "platform/time.h"

void CameraShake::OnCreate() {
  cameraShake = this;
  if (mainCamera == nullptr) mainCamera = Object().GetComponent<Camera>();
}

void CameraShake::OnDestroy() {
  if (cameraShake == this) cameraShake = nullptr;
}

void CameraShake::Sacudir(float radius) {
  if (!(radius > 0)) return;
  amplitude_ = std::min(kMaxAmplitude, amplitude_ + kPerUnit * radius);
}

// Two sines of unrelated frequencies on each axis: a jolt that never
// repeats within a shake, the same on every run.
void CameraShake::OnFrame() {
  const float dt = Time::DeltaTime();
  if (dt <= 0) {
    mainCamera->SetViewShift({0, 0});
    return;
  }
  amplitude_ = std::max(0.f, amplitude_ - kDecayPerSecond * dt);
  phase_ += dt;
  if (amplitude_ <= 0) {
    phase_ = 0;
    mainCamera->SetViewShift({0, 0});
    return;
  }
  const float x = (std::sin(phase_ * 53.f) + 0.5f * std::sin(phase_ * 91.f + 1.3f)) / 1.5f;
  const float y = (std::sin(phase_ * 67.f + 0.7f) + 0.5f * std::sin(phase_ * 113.f + 2.1f)) / 1.5f;
  mainCamera->SetViewShift({amplitude_ * x, amplitude_ * y});
}

void ShakeCamera(float radius) {
  if (CameraShake::cameraShake != nullptr) CameraShake::cameraShake->Sacudir(radius);
}
