#include <cmath>
#include <utility>

#include "platform/ui_controls.h"
#include "platform/ui_rect.h"

void Slider::OnCreate() {
  Selectable::OnCreate();
  UpdateVisuals();
}

void Slider::SetRange(float min, float max) {
  if (max < min) std::swap(min, max);
  min_ = min;
  max_ = max;
  Set(value_, true);
}

void Slider::SetWholeNumbers(bool on) {
  whole_ = on;
  Set(value_, true);
}

float Slider::Constrain(float v) const {
  // NaN differs even from itself, so it would count as a move at every Set.
  if (std::isnan(v)) v = min_;
  v = Clamp(v, min_, max_);
  return whole_ ? std::round(v) : v;
}

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

void Slider::Set(float v, bool notify) {
  v = Constrain(v);
  bool moved = v != value_;
  value_ = v;
  // Runs even for an unchanged value: 5 in 0 to 10 fills half, but a quarter once the range is 0
  // to 20.
  UpdateVisuals();
  if (!moved || !notify) return;
  std::vector<Listener> snapshot = listeners_;
  // Passes the current value, so if a listener sets another, the later ones receive that.
  for (auto& l : snapshot) l(value_);
}

float Slider::NormalizedValue() const { return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.f; }

void Slider::SetNormalizedValue(float t) { SetValue(Lerp(min_, max_, Clamp(t, 0, 1))); }

void Slider::SetFillRect(RectTransform* r) {
  fill_ = r;
  UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* r) {
  handle_ = r;
  UpdateVisuals();
}

void Slider::UpdateVisuals() {
  float t = NormalizedValue();
  if (fill_) fill_->SetAnchors({0, fill_->AnchorMin().y}, {t, fill_->AnchorMax().y});
  if (handle_) handle_->SetAnchors({t, handle_->AnchorMin().y}, {t, handle_->AnchorMax().y});
}

void Slider::SetFromScreen(Vec2 screen) {
  RectTransform* rect = Object().GetComponent<RectTransform>();
  if (!rect) return;
  rect->ScreenCorners();  // brings the world transform up to date
  Vec3 scale = Object().LossyScale();
  if (std::fabs(scale.x) < 1e-6f || std::fabs(scale.y) < 1e-6f) return;
  Vec2 local = Object().InverseTransformPoint({screen, 0}).xy();
  RectF r = rect->LocalRect();
  if (r.width <= 0) return;
  // At width 200 and pivot 0.5 the left edge is -100, so local x 50 gives 0.75.
  SetNormalizedValue((local.x - r.x) / r.width);
}

void Slider::PointerDown(Vec2 screen) {
  Selectable::PointerDown(screen);
  if (IsPressed()) SetFromScreen(screen);
}

void Slider::PointerDrag(Vec2 screen, bool over) {
  Selectable::PointerDrag(screen, over);
  if (IsPressed()) SetFromScreen(screen);
}
