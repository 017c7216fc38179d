// Interface elements: rectangles laid out inside their parent's rectangle,
// and the canvas at the root of every interface tree.
//
// An element's object keeps its own position, rotation and scale (the
// object's local transform); the element adds a rectangle:
//   anchors    AnchorMin / AnchorMax, fractions of the parent's rectangle
//              (0,0 its bottom-left corner, 1,1 its top-right corner);
//   size       (AnchorMax - AnchorMin) * parent size + SizeDelta, so with
//              both anchors at one point the size is SizeDelta;
//   pivot      the point of the rectangle, as fractions of its size, that
//              sits at the object's position and about which it scales;
//   anchored position  the pivot's offset, in the parent's units, from the
//              reference point between the anchors (AnchorMin + (AnchorMax -
//              AnchorMin) * Pivot of the parent's rectangle).
// The anchored position is what stays put when the screen (so a parent's
// size) changes; the object's local position follows it. Moving the object
// by its transform (or SetParent keeping its world place) is taken as a new
// anchored position the next time the element is read.
//
// A Canvas is an element on a root object that spans the screen: its size is
// the screen size divided by its scale factor and its object is placed and
// scaled so that canvas units map to screen pixels. World positions of
// interface objects are therefore screen pixels (origin bottom-left, y up).
// Scale factor: the reference resolution is fitted to the screen, blending
// between matching the width (0) and the height (1) geometrically; or, on a
// canvas set to fit inside, fitted whole inside the screen (the smaller of
// the two scales), so that the canvas is at least the reference on both
// axes and a layout made within the reference shows whole on a screen of
// any shape.
//
// Parent and children: an element's parent rectangle is the element on its
// object's parent; an element whose parent has none lays out in an empty
// rectangle at the parent's origin.
#pragma once

#include <array>

#include "platform/camera.h"
#include "platform/math.h"
#include "platform/scene.h"

class Canvas;
namespace engine {
class UiSystem;
}

class RectTransform : public Component {
 public:
  Vec2 AnchorMin() const { return anchorMin_; }
  void SetAnchorMin(Vec2 v);
  Vec2 AnchorMax() const { return anchorMax_; }
  void SetAnchorMax(Vec2 v);
  // Both anchors at once (a point when min == max).
  void SetAnchors(Vec2 min, Vec2 max);
  Vec2 Pivot() const { return pivot_; }
  void SetPivot(Vec2 v);
  Vec2 SizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vec2 v);

  // The pivot's offset from the anchors' reference point, in parent units.
  Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(Vec2 position);
  void SetAnchoredPositionX(float x);
  void SetAnchoredPositionY(float y);

  // The rectangle's size in its own units (before the object's scale).
  Vec2 Size() const;
  // The rectangle in the object's local space: the pivot is at (0, 0).
  RectF LocalRect() const;
  // Corners in screen pixels, counter-clockwise from bottom-left, through
  // the object's world transform (its rotation and scale included).
  std::array<Vec2, 4> ScreenCorners() const;
  // Whether a screen point falls inside the rectangle (false when the
  // element is scaled to nothing on some axis).
  bool ContainsScreenPoint(Vec2 screen) const;

  // The element on the parent object, or nullptr.
  RectTransform* ParentRect() const;
  // The canvas at the root of this element's tree, or nullptr.
  Canvas* RootCanvas() const;

  // Writes the object's local position from the anchored position (after
  // taking an outside move of the object as the new anchored position).
  // Every read above does it; the interface also does it for each element
  // before it draws or hit-tests.
  void Sync() const;

  RectTransform() = default;

 protected:
  struct CanvasTag {};
  explicit RectTransform(CanvasTag) : canvas_(true) {}
  void OnCreate() override;

 private:
  Vec2 ReferenceOffset() const;  // the anchors' reference point from the parent's pivot

  // ScreenCorners and ContainsScreenPoint without bringing the chain up to
  // date first: for the interface, right after it laid out the whole tree.
  friend class engine::UiSystem;
  std::array<Vec2, 4> LaidOutCorners() const;
  bool LaidOutContains(Vec2 screen) const;

  const bool canvas_ = false;  // this element is a Canvas

  Vec2 anchorMin_{0.5f, 0.5f};
  Vec2 anchorMax_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 sizeDelta_{100, 100};
  mutable Vec2 anchoredPosition_{};
  // The local position last written, to tell an outside move of the object.
  mutable Vec2 writtenLocal_{};
  mutable bool written_ = false;
};

// The root element of an interface. Must sit on a root object. Canvases are
// drawn after the world, by sorting order (lower first), then by creation;
// hit-testing goes the other way.
class Canvas : public RectTransform {
 public:
  Canvas() : RectTransform(CanvasTag{}) {}
  Vec2 ReferenceResolution() const { return referenceResolution_; }
  void SetReferenceResolution(Vec2 r);
  // 0 fits the width, 1 the height, in between a geometric blend.
  float MatchWidthOrHeight() const { return match_; }
  void SetMatchWidthOrHeight(float m);
  // Fits the reference whole inside the screen instead of matching (off at
  // first); MatchWidthOrHeight is then not used.
  bool FitInside() const { return fitInside_; }
  void SetFitInside(bool fit) { fitInside_ = fit; }
  int SortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }

  // Screen pixels per canvas unit for the current screen.
  float ScaleFactor() const;
  // Places the canvas over the current screen. The interface does it before
  // it lays out, draws or hit-tests; reads of element sizes do it too.
  void FitToScreen() const;

  static float ScaleFactorFor(Vec2 screen, Vec2 reference, float match);
  static float ScaleFactorInside(Vec2 screen, Vec2 reference);

 protected:
  void OnCreate() override;

 private:
  Vec2 referenceResolution_{1920, 1080};
  float match_ = 0.5f;
  bool fitInside_ = false;
  int sortingOrder_ = 0;
  // The last factor worked out and what it was worked out from: every size
  // read in the tree asks for it, and it changes only with the screen.
  mutable Vec2 factorScreen_{}, factorReference_{};
  mutable float factorMatch_ = -1, factor_ = 1;
  mutable bool factorInside_ = false;
};
