#include "platform/ui_controls.h"
#include "platform/ui_graphics.h"
#include "platform/ui_group.h"

Selectable::~Selectable() {
  if (target_ && target_->tintedBy_ == this) target_->tintedBy_ = nullptr;
}

void Selectable::SetInteractable(bool on) {
  interactable_ = on;
  if (!on) pressed_ = false;
}

bool Selectable::IsUsable() const { return interactable_ && IsActive() && CanvasGroup::InteractableAt(Object()); }

Graphic* Selectable::TargetGraphic() const {
  if (!targetResolved_) {
    targetResolved_ = true;
    target_ = Object().GetComponent<Graphic>();
    // A graphic that another control already tints keeps that control.
    if (target_ && !target_->tintedBy_) target_->tintedBy_ = const_cast<Selectable*>(this);
  }
  return target_;
}

void Selectable::SetTargetGraphic(Graphic* g) {
  // Another control may have taken the graphic over since; its link must stay.
  if (target_ && target_->tintedBy_ == this) target_->tintedBy_ = nullptr;
  target_ = g;
  targetResolved_ = true;
  if (g) g->tintedBy_ = this;
}

void Selectable::ForgetTarget(Graphic& g) {
  if (target_ == &g) target_ = nullptr;
}

ColorF Selectable::CurrentTint() const {
  if (!IsUsable()) return disabled_;
  return pressed_ ? pressedTint_ : normal_;
}

void Selectable::PointerDown(Vec2) {
  if (IsUsable()) pressed_ = true;
}

void Selectable::PointerDrag(Vec2, bool) {}

void Selectable::PointerUp(Vec2, bool) { pressed_ = false; }

void Button::Click() {
  if (!IsUsable()) return;
  // A listener may add or clear listeners: run the ones there were.
  std::vector<Listener> snapshot = listeners_;
  for (auto& l : snapshot) l();
}

void Button::PointerUp(Vec2 screen, bool over) {
  // Read before the base call, which clears the pressed state.
  bool wasPressed = IsPressed();
  Selectable::PointerUp(screen, over);
  if (wasPressed && over) Click();
}
