// A particle emitter: bursts of small sprites thrown out from its object,
// each living a while under gravity, changing colour and size with age.
//
// Emission: Play() emits the bursts at once and, if `ratePerSecond` > 0,
// keeps emitting for `duration` seconds (for ever when `looping`). With
// `playOnActivate` (on by default) every activation of the object calls
// Play(); activating an object that is already active does nothing, so a
// pooled effect taken while still playing is not restarted. Stop() stops
// emitting and lets the living particles finish; Clear() removes them.
//
// The texture sheet: the particles' image is frame 0 of the sheet unless the
// sheet has several frames, which then play over each particle's life.
// SetSheetSprite(0, sprite) before Play() changes the image of the next burst
// (and of the living particles).
//
// Finishing: when nothing is emitting and the last particle has died, an
// emitter with `deactivateWhenDone` deactivates its own object, ready for
// its next activation. Particles move in world space (they stay where they
// were thrown when the object moves) and age on scaled game time, during the
// per-frame step of this component.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/drawable.h"
#include "platform/math.h"

struct ParticleSettings {
  int burstCount = 12;      // particles per Play()
  float ratePerSecond = 0;  // continuous emission after the burst
  float duration = 1;       // seconds of continuous emission
  bool looping = false;
  float lifetimeMin = 0.4f, lifetimeMax = 0.8f;
  float speedMin = 2, speedMax = 5;  // world units per second
  float directionDegrees = 90;       // centre of the throw (90 = up)
  float spreadDegrees = 360;         // full width of the throw
  float sizeMin = 0.2f, sizeMax = 0.4f;
  float endSizeFactor = 0.2f;  // size at death relative to birth
  Vec2 gravity{0, -9.81f};
  float spinDegreesPerSecond = 180;  // at most, either way
  ColorF startColor{};
  ColorF endColor{1, 1, 1, 0};
  bool playOnActivate = true;
  bool deactivateWhenDone = false;
};

class ParticleEmitter : public Drawable {
 public:
  ParticleSettings settings;

  void Play();
  void Stop();
  void Clear();
  bool IsEmitting() const { return emitting_; }
  // Emitting or with particles alive.
  bool IsAlive() const { return emitting_ || !particles_.empty(); }
  int ParticleCount() const { return static_cast<int>(particles_.size()); }

  SpriteRef SheetSprite(int index) const;
  void SetSheetSprite(int index, SpriteRef sprite);
  int SheetFrameCount() const { return static_cast<int>(sheet_.size()); }

  struct Particle {
    Vec2 position, velocity;
    float age = 0, lifetime = 1;
    float size = 0.3f, rotation = 0, spin = 0;
    float z = 0;
  };
  const std::vector<Particle>& Particles() const { return particles_; }
  // Advances the simulation by `seconds` (the per-frame step does it with
  // the frame's scaled time).
  void Advance(float seconds);

 private:
  void OnActivate() override;
  void OnFrame() override;
  void AppendTo(engine::DrawList& list) override;
  void Emit(int count);
  float Random01();

  std::vector<SpriteRef> sheet_;
  std::vector<Particle> particles_;
  bool emitting_ = false;
  bool played_ = false;
  float emitTime_ = 0;
  float emitCarry_ = 0;
  std::uint32_t seed_ = 0;
};
