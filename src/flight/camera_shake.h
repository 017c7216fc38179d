// A short shake of the game camera's picture on blasts, on the camera's
// object beside Camara. Sacudir(radius) adds a blast: the bigger the blast,
// the wider and the longer the shake (0.08 units of shake per unit of
// radius, at most 0.45, dying away at 0.4 units a second). Each frame, in
// the per-frame step, the picture is moved by the shake through the
// camera's view shift (platform/camera.h): the camera itself, its follow
// and the place a press reaches never move, so a shake changes nothing a
// match does. While the game is paused (time scale 0) the picture stands
// still; the shake goes on when the game does.
//
// CameraShake::cameraShake is the instance, set by the creation step and
// cleared when its object goes. mainCamera is the Camera on the same object
// unless the scene sets another before the object becomes active.
#pragma once

#include "platform/math.h"
#include "platform/scene.h"

class Camera;

class CameraShake : public Component {
 public:
  static inline CameraShake* cameraShake = nullptr;
  static constexpr float kPerUnit = 0.08f;
  static constexpr float kMaxAmplitude = 0.45f;
  static constexpr float kDecayPerSecond = 0.4f;

  Camera* mainCamera = nullptr;

  // A blast of `radius` world units where the player sees it.
  void Sacudir(float radius);
  // The shake's amplitude now, world units (0 at rest).
  float Amplitude() const { return amplitude_; }

 protected:
  void OnCreate() override;
  void OnFrame() override;
  void OnDestroy() override;

 private:
  float amplitude_ = 0;
  float phase_ = 0;
};

// Shakes the match's camera for a blast of `radius`, when there is one (a
// level object shown without a camera stays still).
void ShakeCamera(float radius);
