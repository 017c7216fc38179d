// A sprite drawn on its object: an image from the asset registry, tinted by
// a colour, at the object's world position, rotation and scale.
//
// Size: a sprite's world size is read from its description in the asset
// registry (platform/assets.h): the parameters "width" and "height" in world
// units (1 x 1 when absent) and the pivot "pivotX", "pivotY" as fractions of
// the size (0.5, 0.5, the centre, when absent). The object's scale multiplies
// the size. A sprite with no image (an invalid handle) draws nothing.
#pragma once

#include "platform/drawable.h"
#include "platform/math.h"

class SpriteRenderer : public Drawable {
 public:
  SpriteRef Sprite() const { return sprite_; }
  void SetSprite(SpriteRef sprite) { sprite_ = sprite; }
  // The tint; the image's pixels are multiplied by it. Alpha is its a.
  ColorF Color() const { return color_; }
  void SetColor(ColorF color) { color_ = color; }
  float Alpha() const { return color_.a; }
  void SetAlpha(float alpha) { color_.a = alpha; }
  // Mirrors the image about the object's vertical (x) or horizontal (y) axis.
  bool FlipX() const { return flipX_; }
  void SetFlipX(bool flip) { flipX_ = flip; }
  bool FlipY() const { return flipY_; }
  void SetFlipY(bool flip) { flipY_ = flip; }

 private:
  void AppendTo(engine::DrawList& list) override;

  SpriteRef sprite_;
  ColorF color_{};
  bool flipX_ = false;
  bool flipY_ = false;
};

// The world size and pivot of a sprite as its description gives them.
struct SpriteMetrics {
  Vec2 size{1, 1};
  Vec2 pivot{0.5f, 0.5f};
};
SpriteMetrics SpriteMetricsOf(SpriteRef sprite);
// The same read from a description (params width, height, pivotX, pivotY;
// 1, 1, 0.5 and 0.5 when left out), for a registry other than the game's.
SpriteMetrics SpriteMetricsOf(const AssetDesc& desc);
