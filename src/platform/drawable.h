// The base of every component that puts something on screen: sprites,
// trails, particle emitters and the spline terrain.
//
// Each frame, after every other phase (platform/scene.h gives the order),
// the drawing facility walks the active scene depth first (roots in order,
// children in sibling order) and asks every enabled drawable on an object
// active in the hierarchy to append its geometry. What is drawn later covers
// what is drawn earlier; the order is: camera depth, then sorting order
// (lower first), then the walk's order. A disabled drawable ("hidden") keeps
// its state and is simply not drawn. A drawable joins the drawing facility
// of the current runtime when it is made and leaves it when it goes, so the
// facility never has to look through every component for the ones that
// draw.
#pragma once

#include "platform/assets.h"
#include "platform/scene.h"

namespace engine {
class DrawList;
class RenderSystem;
}  // namespace engine

class Drawable : public Component {
 public:
  ~Drawable() override;
  int SortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  // The material drawn with; none draws plainly. A dissolving material
  // (platform/material.h) makes the drawable's pixels dissolve by its
  // parameter.
  MaterialRef Material() const { return material_; }
  void SetMaterial(MaterialRef material) { material_ = material; }

 protected:
  Drawable();
  // For a drawable that keeps state from frame to frame in the drawing
  // phase (a trail's points): its Sample() runs every frame.
  struct SamplesEveryFrame {};
  explicit Drawable(SamplesEveryFrame);

 private:
  friend class engine::RenderSystem;
  // Appends this frame's geometry. Runs in the drawing phase only; it must
  // not change the scene (no activation, creation or destruction).
  virtual void AppendTo(engine::DrawList& list) = 0;
  // Only for a drawable made with SamplesEveryFrame: runs in the drawing
  // phase of every frame on which it is enabled on an active object, right
  // before AppendTo when the frame is gathered, and also when nobody draws
  // the frame (a headless run), so that its state does not depend on
  // drawing. The same rule as AppendTo: the scene must not change.
  virtual void Sample() {}

  int sortingOrder_ = 0;
  MaterialRef material_;
  bool samples_ = false;
  engine::RenderSystem* registry_ = nullptr;  // the facility it joined
};
