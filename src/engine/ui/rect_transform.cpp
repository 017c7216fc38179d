#include <algorithm>
#include <cmath>

#include "engine/scene/component_cast.h"
#include "engine/ui/ui_screen.h"
#include "platform/ui_rect.h"

namespace {
Vec2 Mul(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }

// Brings the ancestors' local positions up to date from the canvas down, so
// that the world transform of `rect` reflects every anchored position.
void SyncChain(const RectTransform& rect) {
  if (const RectTransform* parent = rect.ParentRect()) SyncChain(*parent);
  rect.Sync();
}
}  // namespace

void RectTransform::OnCreate() {
  // An object placed before it became an element keeps its place.
  if (!written_ && !canvas_) {
    // Taking the offset away here lets the next Sync add it back and arrive at the same local
    // position.
    anchoredPosition_ = Object().LocalPosition().xy() - ReferenceOffset();
    writtenLocal_ = Object().LocalPosition().xy();
    written_ = true;
  }
}

void RectTransform::SetAnchorMin(Vec2 v) { SetAnchors(v, anchorMax_); }
void RectTransform::SetAnchorMax(Vec2 v) { SetAnchors(anchorMin_, v); }

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  Sync();  // an outside move counts against the old anchors
  anchorMin_ = min;
  anchorMax_ = max;
  Sync();
}

void RectTransform::SetPivot(Vec2 v) {
  // The pivot is part of ReferenceOffset, so an outside move has to be read with the old pivot
  // before it changes.
  Sync();
  pivot_ = v;
  Sync();
}

void RectTransform::SetSizeDelta(Vec2 v) {
  Sync();
  sizeDelta_ = v;
  Sync();
}

Vec2 RectTransform::AnchoredPosition() const {
  Sync();
  return anchoredPosition_;
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
  Sync();
  anchoredPosition_ = position;
  Sync();
}

void RectTransform::SetAnchoredPositionX(float x) {
  Sync();
  anchoredPosition_.x = x;
  Sync();
}

void RectTransform::SetAnchoredPositionY(float y) {
  Sync();
  anchoredPosition_.y = y;
  Sync();
}

// Looks at the direct parent only. A parent without a RectTransform ends the chain: Size then
// counts it as zero and ReferenceOffset gives no offset.
RectTransform* RectTransform::ParentRect() const {
  SceneObject* parent = Object().Parent();
  return parent ? engine::FindComponent<RectTransform>(*parent) : nullptr;
}

Canvas* RectTransform::RootCanvas() const {
  SceneObject* root = &Object();
  while (root->Parent()) root = root->Parent();
  return engine::FindComponent<Canvas>(*root);
}

Vec2 RectTransform::Size() const {
  // A canvas is scaled by this same factor, so dividing by it makes the canvas cover the screen:
  // 1920 pixels at factor 2 are 960 units.
  if (canvas_) return engine::UiScreenSize() / static_cast<const Canvas*>(this)->ScaleFactor();
  RectTransform* parent = ParentRect();
  Vec2 parentSize = parent ? parent->Size() : Vec2{};
  // With anchors 0 to 1 in a parent 800 wide, a size delta of -20 gives 780; with equal anchors
  // the size delta is the whole size.
  return Mul(anchorMax_ - anchorMin_, parentSize) + sizeDelta_;
}

RectF RectTransform::LocalRect() const {
  Vec2 size = Size();
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vec2 RectTransform::ReferenceOffset() const {
  RectTransform* parent = ParentRect();
  if (!parent) return {};
  Vec2 reference = anchorMin_ + Mul(anchorMax_ - anchorMin_, pivot_);
  // Measured from the parent's pivot: both anchors at x = 1, a parent pivot of 0.5 and a parent
  // width of 800 give an offset of 400.
  return Mul(reference - parent->Pivot(), parent->Size());
}

void RectTransform::Sync() const {
  if (canvas_) {
    static_cast<const Canvas*>(this)->FitToScreen();
    return;
  }
  SceneObject& object = Object();
  Vec3 local = object.LocalPosition();
  Vec2 offset = ReferenceOffset();
  // A local position other than the last one written means the object was moved from outside, and
  // the anchored position follows it. With offset 400 and anchored -50, 350 was written; a move to
  // 360 makes it -40. If only the parent's size changed, the anchored position stays and the
  // element moves.
  if (written_ && !(local.xy() == writtenLocal_)) anchoredPosition_ = local.xy() - offset;
  Vec2 wanted = anchoredPosition_ + offset;
  if (!(wanted == local.xy())) object.SetLocalPosition({wanted, local.z});
  writtenLocal_ = wanted;
  written_ = true;
}

std::array<Vec2, 4> RectTransform::ScreenCorners() const {
  SyncChain(*this);
  return LaidOutCorners();
}

std::array<Vec2, 4> RectTransform::LaidOutCorners() const {
  RectF r = LocalRect();
  const SceneObject& o = Object();
  return {o.TransformPoint({r.x, r.y, 0}).xy(), o.TransformPoint({r.x + r.width, r.y, 0}).xy(),
          o.TransformPoint({r.x + r.width, r.y + r.height, 0}).xy(), o.TransformPoint({r.x, r.y + r.height, 0}).xy()};
}

bool RectTransform::ContainsScreenPoint(Vec2 screen) const {
  SyncChain(*this);
  return LaidOutContains(screen);
}

bool RectTransform::LaidOutContains(Vec2 screen) const {
  Vec3 scale = Object().LossyScale();
  // A scale this close to zero has no usable inverse, so a collapsed element contains no point.
  if (std::fabs(scale.x) < 1e-6f || std::fabs(scale.y) < 1e-6f) return false;
  Vec2 p = Object().InverseTransformPoint({screen, 0}).xy();
  RectF r = LocalRect();
  return p.x >= r.x && p.x <= r.x + r.width && p.y >= r.y && p.y <= r.y + r.height;
}

// ---- Canvas ----

void Canvas::OnCreate() { FitToScreen(); }

void Canvas::SetReferenceResolution(Vec2 r) { referenceResolution_ = r; }
void Canvas::SetMatchWidthOrHeight(float m) { match_ = Clamp(m, 0.f, 1.f); }

float Canvas::ScaleFactorFor(Vec2 screen, Vec2 reference, float match) {
  // The logarithms below need positive ratios; a size of zero or less falls back to no scaling.
  if (reference.x <= 0 || reference.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
  // Blending the logarithms keeps a screen twice as wide and half as high
  // at the same scale when matching halfway.
  float logWidth = std::log2(screen.x / reference.x);
  float logHeight = std::log2(screen.y / reference.y);
  // Screen 3840 x 540 against reference 1920 x 1080 gives logarithms 1 and -1; halfway is 0, so
  // the scale is 1.
  return std::exp2(Lerp(logWidth, logHeight, match));
}

float Canvas::ScaleFactorInside(Vec2 screen, Vec2 reference) {
  if (reference.x <= 0 || reference.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
  return std::min(screen.x / reference.x, screen.y / reference.y);
}

float Canvas::ScaleFactor() const {
  const Vec2 screen = engine::UiScreenSize();
  if (!(screen == factorScreen_ && referenceResolution_ == factorReference_ && match_ == factorMatch_ &&
        fitInside_ == factorInside_)) {
    factor_ = fitInside_ ? ScaleFactorInside(screen, referenceResolution_)
                         : ScaleFactorFor(screen, referenceResolution_, match_);
    factorScreen_ = screen;
    factorReference_ = referenceResolution_;
    factorMatch_ = match_;
    factorInside_ = fitInside_;
  }
  return factor_;
}

void Canvas::FitToScreen() const {
  Vec2 screen = engine::UiScreenSize();
  float s = ScaleFactor();
  SceneObject& object = Object();
  Vec3 centre{screen.x / 2, screen.y / 2, 0};
  // Position, scale and rotation are put back at every fit, so changes made to them on the canvas
  // object do not last.
  if (!(object.LocalPosition() == centre)) object.SetLocalPosition(centre);
  if (!(object.LocalScale() == Vec3{s, s, 1})) object.SetLocalScale({s, s, 1});
  if (object.LocalRotation() != 0) object.SetLocalRotation(0);
}
