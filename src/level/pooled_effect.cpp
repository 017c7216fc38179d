#include "level/pooled_effect.h"

#include "platform/particles.h"
#include "platform/sprite.h"
#include "platform/time.h"

void PooledEffect::Play(Vec2 at) {
  Object().SetPosition(Vec3(at, Object().Position().z));
  Object().SetActive(true);
  for (Flash& f : flashes) {
    f.age = f.seconds > 0 ? 0.f : -1.f;
    f.sprite->SetEnabled(f.age >= 0);
    if (f.age >= 0) {
      f.sprite->Object().SetLocalRotation(0);
      Show(f);
    }
  }
  for (ParticleEmitter* b : bursts) b->Play();
}

bool PooledEffect::Playing() const {
  for (const Flash& f : flashes)
    if (f.age >= 0) return true;
  for (const ParticleEmitter* b : bursts)
    if (b->IsAlive()) return true;
  return false;
}

// Eased out, so that the flash is quick at first; faded as the square of
// what is left, so that it is bright for most of its time.
void PooledEffect::Show(Flash& f) {
  const float t = Clamp(f.age / f.seconds, 0.f, 1.f);
  const float eased = 1 - (1 - t) * (1 - t) * (1 - t);
  const float s = f.from + (f.to - f.from) * eased;
  f.sprite->Object().SetLocalScale({s, s, 1});
  ColorF c = f.color;
  c.a *= 1 - t * t;
  f.sprite->SetColor(c);
}

void PooledEffect::OnFrame() {
  const float dt = Time::DeltaTime();
  for (Flash& f : flashes) {
    if (f.age < 0) continue;
    f.age += dt;
    if (f.age >= f.seconds) {
      f.age = -1;
      f.sprite->SetEnabled(false);
      continue;
    }
    f.sprite->Object().SetLocalRotation(f.sprite->Object().LocalRotation() + f.spin * dt);
    Show(f);
  }
  if (!Playing()) Object().SetActive(false);
}
