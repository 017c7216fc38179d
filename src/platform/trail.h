// A trail left behind by a moving object: a ribbon through the positions its
// object held during the last `Time()` seconds of game time, from the head
// (the object, HeadColor, HeadWidth) to the tail (the oldest point,
// TailColor, TailWidth), colours and widths blended along the age.
//
// Points are taken in the drawing phase, after every other phase of the
// frame, so the trail ends exactly where the object is drawn; they are
// taken also when nobody draws the frame (a headless run). While emitting
// is off no point is added but the old ones still age out. Disabling the
// component hides the trail; its points stay (Clear drops them). Points age
// on scaled game time, so a paused game holds the trail still. Each
// activation of the object starts the trail afresh (a pooled object taken
// again does not streak from where it was last).
#pragma once

#include <deque>

#include "platform/drawable.h"
#include "platform/math.h"

class TrailRenderer : public Drawable {
 public:
  TrailRenderer() : Drawable(SamplesEveryFrame{}) {}
  ColorF HeadColor() const { return headColor_; }
  void SetHeadColor(ColorF color) { headColor_ = color; }
  ColorF TailColor() const { return tailColor_; }
  void SetTailColor(ColorF color) { tailColor_ = color; }
  // Seconds a point lives.
  float Time() const { return time_; }
  void SetTime(float seconds) { time_ = seconds; }
  float HeadWidth() const { return headWidth_; }
  float TailWidth() const { return tailWidth_; }
  void SetWidth(float head, float tail) {
    headWidth_ = head;
    tailWidth_ = tail;
  }
  // Points closer than this to the last one are not added (world units).
  float MinVertexDistance() const { return minVertexDistance_; }
  void SetMinVertexDistance(float d) { minVertexDistance_ = d; }
  // An optional image stretched along the ribbon; none draws it flat.
  SpriteRef Sprite() const { return sprite_; }
  void SetSprite(SpriteRef sprite) { sprite_ = sprite; }
  bool Emitting() const { return emitting_; }
  void SetEmitting(bool emitting) { emitting_ = emitting; }
  // Drops every point at once.
  void Clear() { points_.clear(); }

  struct Point {
    Vec3 position;
    double time;  // game time the point was taken
  };
  const std::deque<Point>& Points() const { return points_; }

 private:
  void Sample() override;
  void AppendTo(engine::DrawList& list) override;
  void OnActivate() override;

  ColorF headColor_{};
  ColorF tailColor_{1, 1, 1, 0};
  float time_ = 0.5f;
  float headWidth_ = 0.3f;
  float tailWidth_ = 0.f;
  float minVertexDistance_ = 0.05f;
  SpriteRef sprite_;
  bool emitting_ = true;
  std::deque<Point> points_;
};
