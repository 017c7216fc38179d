// Controls: buttons and sliders, answering the pointer on their rectangle.
//
// A control is usable when its own Interactable flag is on, every
// CanvasGroup above it is interactable (platform/ui_group.h), and it is
// enabled on an object active in the hierarchy. A control that is not
// usable shows its disabled tint and ignores the pointer; it still keeps
// presses from the scene behind it if its graphic catches the pointer.
//
// Tints: the control's target graphic (by default the first Graphic on its
// object) is drawn in its own colour times the tint of the control's state:
// NormalColor at rest, PressedColor while a pointer is held on it,
// DisabledColor when not usable.
//
// Pointer: a press lands on the topmost graphic that catches it
// (platform/ui_graphics.h) and goes to the nearest control on that object
// or above it. A button runs its listeners when the pointer is released over
// it (a press dragged off and released elsewhere does nothing). A slider
// takes the value under the pointer at the press and follows the drag.
//
// Listeners run on the main thread in the input phase of the frame
// (platform/scene.h), in the order they were added. Inside a listener
// anything may be done: change flags, move, deactivate or destroy objects,
// add listeners (they run from the next press on), load a scene.
#pragma once

#include <functional>
#include <vector>

#include "platform/math.h"
#include "platform/scene.h"

class Graphic;
class RectTransform;

class Selectable : public Component {
 public:
  ~Selectable() override;
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool on);
  // Own flag, groups and activity together (see above).
  bool IsUsable() const;
  bool IsPressed() const { return pressed_; }

  // The graphic tinted by the state; nullptr picks the first Graphic on
  // this object when first needed.
  Graphic* TargetGraphic() const;
  void SetTargetGraphic(Graphic* g);

  ColorF NormalColor() const { return normal_; }
  void SetNormalColor(ColorF c) { normal_ = c; }
  ColorF PressedColor() const { return pressedTint_; }
  void SetPressedColor(ColorF c) { pressedTint_ = c; }
  ColorF DisabledColor() const { return disabled_; }
  void SetDisabledColor(ColorF c) { disabled_ = c; }
  // The tint of the current state.
  ColorF CurrentTint() const;

  // ---- pointer, called by the interface facility only ----
  virtual void PointerDown(Vec2 screen);
  virtual void PointerDrag(Vec2 screen, bool over);
  virtual void PointerUp(Vec2 screen, bool over);
  void CancelPress() { pressed_ = false; }
  // The target graphic is going (called from its destructor).
  void ForgetTarget(Graphic& g);

 protected:
  Selectable() = default;
  void OnCreate() override { TargetGraphic(); }
  void OnDeactivate() override { pressed_ = false; }

 private:
  bool interactable_ = true;
  bool pressed_ = false;
  mutable Graphic* target_ = nullptr;
  mutable bool targetResolved_ = false;
  ColorF normal_{1, 1, 1, 1};
  ColorF pressedTint_{0.78f, 0.78f, 0.78f, 1};
  ColorF disabled_{0.78f, 0.78f, 0.78f, 0.5f};
};

class Button : public Selectable {
 public:
  using Listener = std::function<void()>;
  void AddListener(Listener listener) { listeners_.push_back(std::move(listener)); }
  void RemoveAllListeners() { listeners_.clear(); }
  // Runs the listeners as a release over the button would: only when usable.
  void Click();

  void PointerUp(Vec2 screen, bool over) override;

 private:
  std::vector<Listener> listeners_;
};

// A horizontal slider from MinValue at its rectangle's left edge to MaxValue
// at its right edge. Its optional fill element is stretched from the left
// edge to the value and its optional handle element is anchored at the
// value (both by their anchors' x, so they should be children of the slider
// or of an element as wide as it).
class Slider : public Selectable {
 public:
  using Listener = std::function<void(float)>;
  float MinValue() const { return min_; }
  float MaxValue() const { return max_; }
  // Keeps the value inside the new range (listeners run if it moves).
  void SetRange(float min, float max);
  bool WholeNumbers() const { return whole_; }
  void SetWholeNumbers(bool on);

  float Value() const { return value_; }
  // Clamps (and rounds with WholeNumbers); listeners run if the value moved.
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  float NormalizedValue() const;
  void SetNormalizedValue(float t);

  void AddListener(Listener listener) { listeners_.push_back(std::move(listener)); }
  void RemoveAllListeners() { listeners_.clear(); }

  RectTransform* FillRect() const { return fill_; }
  void SetFillRect(RectTransform* r);
  RectTransform* HandleRect() const { return handle_; }
  void SetHandleRect(RectTransform* r);
  // Places the fill and handle at the value (done at every change).
  void UpdateVisuals();

  void PointerDown(Vec2 screen) override;
  void PointerDrag(Vec2 screen, bool over) override;

 protected:
  void OnCreate() override;

 private:
  float Constrain(float v) const;
  void Set(float v, bool notify);
  void SetFromScreen(Vec2 screen);

  float min_ = 0, max_ = 1, value_ = 0;
  bool whole_ = false;
  RectTransform* fill_ = nullptr;
  RectTransform* handle_ = nullptr;
  std::vector<Listener> listeners_;
};
