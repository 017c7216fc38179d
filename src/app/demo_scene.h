// The engine demo: a small scene that shows every kind of drawing the
// engine has, with no game rules: sprites, a dissolving sprite, two spline
// terrains with different profiles, a trail and a particle burst.
//
// RegisterDemoAssets adds the demo's images (content/demo/) and its
// dissolving material to the asset registry; BuildDemoScene lays the scene
// out in the active scene. With `animate` the ball circles, the dissolve
// swings and the burst repeats; without it everything stands still, which
// is what the screenshot tests need.
#pragma once

#include "platform/assets.h"

class Camera;
class Scene;
class SpriteRenderer;
class TerrainRenderer;
class ParticleEmitter;
class TrailRenderer;

struct DemoScene {
  Camera* camera = nullptr;
  SpriteRenderer* sun = nullptr;
  SpriteRenderer* crate = nullptr;
  SpriteRenderer* dissolving = nullptr;
  SpriteRenderer* ball = nullptr;
  TerrainRenderer* ground = nullptr;
  TerrainRenderer* hill = nullptr;
  TrailRenderer* trail = nullptr;
  ParticleEmitter* burst = nullptr;
  MaterialRef dissolve;
};

void RegisterDemoAssets();
DemoScene BuildDemoScene(Scene& scene, bool animate);
