// Tweens of drawing: sprite colour and alpha, camera field of view and
// material parameters.
#include <string_view>

#include "engine/tween/tween_access.h"
#include "platform/camera.h"
#include "platform/material.h"
#include "platform/sprite.h"
#include "platform/tween.h"

namespace Tween {

using engine::TargetFloat;
using engine::TargetVector;

TweenHandle Color(SpriteRenderer& sprite, ColorF to, float seconds) {
  SpriteRenderer* s = &sprite;
  const float end[4] = {to.r, to.g, to.b, to.a};
  return TargetVector(
      s, &s->Object(), 4,
      [s](float* v) {
        ColorF c = s->Color();
        v[0] = c.r;
        v[1] = c.g;
        v[2] = c.b;
        v[3] = c.a;
      },
      [s](const float* v) {
        s->SetColor({v[0], v[1], v[2], v[3]});
      },
      end, seconds);
}

TweenHandle Alpha(SpriteRenderer& sprite, float to, float seconds) {
  SpriteRenderer* s = &sprite;
  return TargetFloat(
      s, &s->Object(), [s] { return s->Alpha(); }, [s](float a) { s->SetAlpha(a); }, to, seconds);
}

TweenHandle FieldOfView(Camera& camera, float to, float seconds) {
  Camera* c = &camera;
  return TargetFloat(
      c, &c->Object(), [c] { return c->FieldOfView(); }, [c](float f) { c->SetFieldOfView(f); }, to, seconds);
}

// Materials are assets that outlive every scene, so the tween needs no
// target to be dropped with.
TweenHandle MaterialFloat(MaterialRef material, int propertyId, float to, float seconds) {
  return Float([material, propertyId] { return Material::GetFloat(material, propertyId); },
               [material, propertyId](float v) { Material::SetFloat(material, propertyId, v); }, to, seconds);
}

TweenHandle MaterialFloat(MaterialRef material, std::string_view name, float to, float seconds) {
  return MaterialFloat(material, Material::PropertyToID(name), to, seconds);
}

}  // namespace Tween
