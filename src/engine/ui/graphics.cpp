#include "engine/scene/component_cast.h"
#include "platform/ui_controls.h"
#include "platform/ui_graphics.h"
#include "platform/ui_group.h"
#include "platform/ui_rect.h"

RectTransform* Graphic::Rect() const { return engine::FindComponent<RectTransform>(Object()); }

ColorF Graphic::DrawnColor() const {
  ColorF c = color_;
  if (tintedBy_) {
    ColorF t = tintedBy_->CurrentTint();
    c = {c.r * t.r, c.g * t.g, c.b * t.b, c.a * t.a};
  }
  // Group alphas multiply on the way up: two nested groups at 0.5 leave a quarter of the alpha.
  c.a *= CanvasGroup::AlphaAt(Object());
  return c;
}

Graphic::~Graphic() {
  // The tinting control holds a plain pointer to this graphic, which must not outlast it.
  if (tintedBy_) tintedBy_->ForgetTarget(*this);
}

float CanvasGroup::AlphaAt(const SceneObject& object) {
  float alpha = 1;
  for (const SceneObject* o = &object; o; o = o->Parent())
    for (const auto& c : o->Components())
      if (auto* g = engine::CastComponent<CanvasGroup>(c.get()); g && g->Enabled()) alpha *= g->alpha_;
  return alpha;
}

bool CanvasGroup::InteractableAt(const SceneObject& object) {
  for (const SceneObject* o = &object; o; o = o->Parent())
    for (const auto& c : o->Components())
      if (auto* g = engine::CastComponent<CanvasGroup>(c.get()); g && g->Enabled() && !g->interactable_) return false;
  return true;
}

bool CanvasGroup::BlocksRaycastsAt(const SceneObject& object) {
  for (const SceneObject* o = &object; o; o = o->Parent())
    for (const auto& c : o->Components())
      if (auto* g = engine::CastComponent<CanvasGroup>(c.get()); g && g->Enabled() && !g->blocksRaycasts_) return false;
  return true;
}
