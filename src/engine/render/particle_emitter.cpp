#include "platform/particles.h"

#include <algorithm>
#include <cmath>

#include "engine/render/draw_list.h"
#include "platform/material.h"
#include "platform/time.h"

float ParticleEmitter::Random01() {
  // xorshift32, seeded per emitter, so that a run is reproducible.
  if (seed_ == 0) seed_ = static_cast<std::uint32_t>(Id() * 2654435761u) | 1u;
  // The state must not be zero here, since these shifts would then yield zero forever; the forced
  // low bit of the seed ensures that.
  seed_ ^= seed_ << 13;
  seed_ ^= seed_ >> 17;
  seed_ ^= seed_ << 5;
  // Keeps the upper 24 bits, which a float holds exactly, so the largest result is 16777215 /
  // 16777216 and 1 is not reached.
  return static_cast<float>(seed_ >> 8) / static_cast<float>(1u << 24);
}

SpriteRef ParticleEmitter::SheetSprite(int index) const {
  if (index < 0 || index >= static_cast<int>(sheet_.size())) return {};
  return sheet_[static_cast<std::size_t>(index)];
}

void ParticleEmitter::SetSheetSprite(int index, SpriteRef sprite) {
  if (index < 0) return;
  // Slots skipped by the growth hold default sprites: setting index 3 on an empty sheet also
  // creates 0 to 2.
  if (index >= static_cast<int>(sheet_.size())) sheet_.resize(static_cast<std::size_t>(index) + 1);
  sheet_[static_cast<std::size_t>(index)] = sprite;
}

void ParticleEmitter::Emit(int count) {
  const ParticleSettings& s = settings;
  Vec3 origin = Object().Position();
  for (int i = 0; i < count; ++i) {
    Particle p;
    // The spread is centred on the direction: 90 degrees with a spread of 30 gives angles from 75
    // up to 105.
    float angle = (s.directionDegrees + (Random01() - 0.5f) * s.spreadDegrees) * kDegToRad;
    float speed = Lerp(s.speedMin, s.speedMax, Random01());
    p.position = origin.xy();
    p.z = origin.z;
    p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
    // The floor keeps the lifetime above zero, because AppendTo divides the age by it.
    p.lifetime = std::max(1e-3f, Lerp(s.lifetimeMin, s.lifetimeMax, Random01()));
    p.size = Lerp(s.sizeMin, s.sizeMax, Random01());
    p.rotation = Random01() * 360.f;
    p.spin = (Random01() * 2 - 1) * s.spinDegreesPerSecond;
    particles_.push_back(p);
  }
}

void ParticleEmitter::Play() {
  played_ = true;
  emitTime_ = 0;
  emitCarry_ = 0;
  emitting_ = settings.ratePerSecond > 0;
  Emit(settings.burstCount);
}

void ParticleEmitter::Stop() { emitting_ = false; }

void ParticleEmitter::Clear() { particles_.clear(); }

void ParticleEmitter::OnActivate() {
  if (!settings.playOnActivate) return;
  Clear();
  Play();
}

void ParticleEmitter::Advance(float seconds) {
  if (seconds <= 0) return;
  if (emitting_) {
    emitTime_ += seconds;
    emitCarry_ += settings.ratePerSecond * seconds;
    int n = static_cast<int>(emitCarry_);
    emitCarry_ -= static_cast<float>(n);
    Emit(n);
    if (!settings.looping && emitTime_ >= settings.duration) emitting_ = false;
  }
  for (Particle& p : particles_) {
    p.age += seconds;
    p.velocity += settings.gravity * seconds;
    p.position += p.velocity * seconds;
    p.rotation += p.spin * seconds;
  }
  particles_.erase(
      std::remove_if(particles_.begin(), particles_.end(), [](const Particle& p) { return p.age >= p.lifetime; }),
      particles_.end());
}

void ParticleEmitter::OnFrame() {
  Advance(Time::DeltaTime());
  if (settings.deactivateWhenDone && played_ && !IsAlive()) {
    // Only Play sets the flag again, so the object is switched off once per play, and an emitter
    // that has not played is left alone.
    played_ = false;
    Object().SetActive(false);
  }
}

void ParticleEmitter::AppendTo(engine::DrawList& list) {
  if (particles_.empty()) return;
  int frames = std::max(1, static_cast<int>(sheet_.size()));
  // One item per sheet frame in use, so that each item shows one image.
  for (int frame = 0; frame < frames; ++frame) {
    engine::DrawItem* item = nullptr;
    for (const Particle& p : particles_) {
      float t = p.age / p.lifetime;
      // Spreads the frames evenly over the lifetime: with 4 frames, an age of 0.6 of the lifetime
      // shows frame 2. The min keeps the index inside the sheet at the very end.
      int f = frames > 1 ? std::min(frames - 1, static_cast<int>(t * static_cast<float>(frames))) : 0;
      if (f != frame) continue;
      // Opened at the first matching particle, so unused frames leave no empty item. The pointer
      // stays good through the inner loop, as no other item begins there.
      if (!item) {
        item = &list.BeginWorldItem(engine::DrawKind::kParticles, *this, SortingOrder());
        item->sprite = SheetSprite(frame);
        item->material = Material();
        item->dissolve = Material::DissolveAmount(Material());
        item->color = settings.startColor;
        item->position = Object().Position();
      }
      // Half the edge length, because the corners lie at -1 and 1. Size 2 with an end factor of
      // 0.5 gives 2 * 0.75 * 0.5 = 0.75 halfway through.
      float half = p.size * Lerp(1, settings.endSizeFactor, t) * 0.5f;
      ColorRgba8 c = engine::ToColorBytes(Lerp(settings.startColor, settings.endColor, t));
      const Vec2 corners[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
      const Rotation2 turn(p.rotation);
      std::uint32_t first = 0;
      for (int i = 0; i < 4; ++i) {
        Vec2 q = p.position + turn.Apply(corners[i] * half);
        Vec2 uv{(corners[i].x + 1) * 0.5f, (corners[i].y + 1) * 0.5f};
        std::uint32_t idx = list.AddVertex({Vec3(q, p.z), uv, c});
        if (i == 0) first = idx;
      }
      list.AddQuadIndices(first);
    }
  }
}
