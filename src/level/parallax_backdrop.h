// The scenery behind the match: each layer of the current map's backdrop
// (level/backdrop_layers.h) slides at its own rate as the camera moves, so
// far mountains creep and near hills pass faster, and repeats its sprite
// side by side to fill the view whatever the zoom.
//
// Place it on a child of the camera's object, a local (0, 0, d) in front of
// it: the layers then stand on the plane d ahead of the camera and follow
// the camera within the same frame, and only their slide against it is set
// here. Create it after the camera controller, so that its per-frame step
// reads the position the controller set this frame.
//
// Steps:
//   OnFirstFrame  one child object per map, one per layer under it, and copies
//              of each layer's sprite for the widest view expected (the
//              field of view kWidestFieldOfView on the screen's proportions,
//              no narrower than kWidestAspect);
//   OnFrame    shows the map of LevelManager::nivel (maps of kLevelsPerMap
//              levels; past the last map the last one), sets the camera's
//              clear colour to its sky, and places its layers for the
//              camera's position and view. A view wider than any before gets
//              more copies, kept from then on.
// Owns nothing but its child objects; `maps` and `camera` must outlive it.
#pragma once

#include <vector>

#include "level/backdrop_layers.h"
#include "platform/scene.h"

class Camera;
class SpriteRenderer;

class ParallaxBackdrop : public Component {
 public:
  static constexpr int kLevelsPerMap = 42;
  static constexpr float kWidestFieldOfView = 112;
  static constexpr float kWidestAspect = 2.4f;

  const std::vector<BackdropMap>* maps = nullptr;
  Camera* camera = nullptr;

  // The map whose layers show now (0-based), or -1 before the first frame
  // or with no maps.
  int MapShown() const { return shown_; }
  // The sprite copies of layer `layer` of map `map`, in order from left to
  // right once placed; the hidden ones are spare.
  const std::vector<SpriteRenderer*>& Copies(int map, int layer) const;

 protected:
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  struct Layer {
    const BackdropLayer* record = nullptr;
    SceneObject* root = nullptr;
    std::vector<SpriteRenderer*> copies;
  };
  struct Map {
    SceneObject* root = nullptr;
    std::vector<Layer> layers;
  };

  void Grow(Layer& layer, int count);
  void Place(Layer& layer, Vec3 camera, Vec2 halfView, float time);

  std::vector<Map> built_;
  int shown_ = -1;
  float drifted_ = 0;  // game seconds the clouds have drifted
};
