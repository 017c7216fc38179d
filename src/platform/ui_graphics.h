// What an interface element shows: images and text labels.
//
// A Graphic sits on an object with a RectTransform (platform/ui_rect.h) and
// fills its rectangle. It is drawn after its parent and before its children,
// children in sibling order, so SetAsLastSibling() on an object draws it
// over its siblings. The colour drawn is the graphic's colour, times the tint
// of a control that uses it as its target (platform/ui_controls.h), times
// the alpha of every CanvasGroup above it (platform/ui_group.h).
//
// Hit-testing: a graphic with RaycastTarget() on catches the pointer inside
// its rectangle; what catches it first is what is drawn last. A graphic that
// catches the pointer keeps the press from the scene behind it, whether or
// not a control answers it. Images catch by default, labels do not.
#pragma once

#include <string>

#include "platform/assets.h"
#include "platform/math.h"
#include "platform/scene.h"

class RectTransform;
class Selectable;

class Graphic : public Component {
 public:
  ~Graphic() override;
  ColorF Color() const { return color_; }
  void SetColor(ColorF c) { color_ = c; }
  float Alpha() const { return color_.a; }
  void SetAlpha(float a) { color_.a = a; }
  bool RaycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool on) { raycastTarget_ = on; }

  // The element this graphic fills (the RectTransform on its object).
  RectTransform* Rect() const;
  // The colour as drawn this frame: own colour, control tint, group alpha.
  ColorF DrawnColor() const;

 protected:
  explicit Graphic(bool raycastTarget) : raycastTarget_(raycastTarget) {}

 private:
  friend class Selectable;
  ColorF color_{};
  bool raycastTarget_;
  Selectable* tintedBy_ = nullptr;  // the control whose target this is
};

// How an image is cut by its fill amount: kHorizontal keeps a part of its
// width, kVertical of its height, measured from the origin side.
enum class FillMethod { kHorizontal, kVertical };
enum class FillOrigin { kStart, kEnd };  // start: left or bottom; end: right or top

class Image : public Graphic {
 public:
  Image() : Graphic(true) {}
  // None draws a plain rectangle of the colour.
  SpriteRef Sprite() const { return sprite_; }
  void SetSprite(SpriteRef s) { sprite_ = s; }
  // 0 shows nothing, 1 the whole image; clamped to 0..1.
  float FillAmount() const { return fillAmount_; }
  void SetFillAmount(float f) { fillAmount_ = Clamp(f, 0.f, 1.f); }
  FillMethod Fill() const { return fillMethod_; }
  void SetFillMethod(FillMethod m) { fillMethod_ = m; }
  FillOrigin Origin() const { return fillOrigin_; }
  void SetFillOrigin(FillOrigin o) { fillOrigin_ = o; }

 private:
  SpriteRef sprite_;
  float fillAmount_ = 1;
  FillMethod fillMethod_ = FillMethod::kHorizontal;
  FillOrigin fillOrigin_ = FillOrigin::kStart;
};

// Where the lines of a label sit in its rectangle.
enum class TextAlign {
  kUpperLeft,
  kUpperCenter,
  kUpperRight,
  kMiddleLeft,
  kMiddleCenter,
  kMiddleRight,
  kLowerLeft,
  kLowerCenter,
  kLowerRight,
};

// A label: one or more lines ("\n" breaks a line; nothing wraps on its own),
// UTF-8, drawn in the interface font at FontSize canvas units. Lines that
// do not fit the rectangle run over its edges, unless the label shrinks to
// fit: it is then drawn smaller, at a size at which every line fits the
// rectangle's width and all of them its height (for a label whose text
// changes, such as a balance or a level number).
class Text : public Graphic {
 public:
  Text() : Graphic(false) {}
  const std::string& String() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }
  float FontSize() const { return fontSize_; }
  void SetFontSize(float size) { fontSize_ = size > 1 ? size : 1; }
  TextAlign Alignment() const { return align_; }
  void SetAlignment(TextAlign a) { align_ = a; }
  bool ShrinksToFit() const { return shrinkToFit_; }
  void SetShrinkToFit(bool on) { shrinkToFit_ = on; }

 private:
  std::string text_;
  float fontSize_ = 32;
  TextAlign align_ = TextAlign::kMiddleCenter;
  bool shrinkToFit_ = false;
};
