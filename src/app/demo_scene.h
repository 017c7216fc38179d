// The engine demo: a small scene that shows every kind of drawing the
// engine has, with no game rules: sprites, a dissolving sprite, two spline
// terrains with different profiles, a trail and a particle burst, and an
// interface button with a label that plays a sound on each press.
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
class Button;
class Text;
class AudioSource;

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
  Button* button = nullptr;
  Text* label = nullptr;  // counts the presses
  AudioSource* sound = nullptr;
  ClipRef pressClip;
};

void RegisterDemoAssets();
DemoScene BuildDemoScene(Scene& scene, bool animate);
