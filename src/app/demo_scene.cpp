#include "app/demo_scene.h"

#include <cmath>

#include <memory>
#include <string>

#include "platform/audio.h"
#include "platform/camera.h"
#include "platform/material.h"
#include "platform/particles.h"
#include "platform/sprite.h"
#include "platform/terrain.h"
#include "platform/time.h"
#include "platform/trail.h"
#include "platform/ui.h"

namespace {

// Moves the demo along when animating: the ball circles, the dissolve
// swings between gone and shown, the burst goes off every 1.5 s.
class DemoMotion : public Component {
 public:
  DemoMotion(DemoScene scene) : scene_(scene) {}

 private:
  void OnFrame() override {
    float t = Time::TimeSinceStart();
    // A circle of radius 1.5 around (4, 3), where BuildDemoScene puts the ball: at 2 radians a
    // second a lap takes about 3.14 s, and t = 0 gives (5.5, 3).
    scene_.ball->Object().SetPosition({4 + 1.5f * std::cos(t * 2), 3 + 1.5f * std::sin(t * 2), 0});
    // Shifts the sine from -1..1 to 0..1; a full swing takes 2 pi / 1.3, about 4.8 s.
    Material::SetFloat(scene_.dissolve, "_DissolveSpriteDesaparecer", 0.5f + 0.5f * std::sin(t * 1.3f));
    next_ -= Time::DeltaTime();
    // Starting at 0, the countdown fires on the first frame. It restarts at 1.5 whatever the
    // overshoot, so a long frame gives one burst and the next still comes a full 1.5 s later.
    if (next_ <= 0) {
      next_ = 1.5f;
      scene_.burst->Play();
    }
  }
  DemoScene scene_;
  float next_ = 0;
};

SpriteRenderer& PutSprite(Scene& scene, const char* name, const char* sprite, Vec3 at, int order) {
  SceneObject& o = scene.CreateObject(name);
  o.SetPosition(at);
  auto& r = o.AddComponent<SpriteRenderer>();
  r.SetSprite(AssetRegistry::Get().Sprite(sprite));
  r.SetSortingOrder(order);
  return r;
}

struct Point {
  Vec3 at;
  TangentMode mode;
  Vec3 right;
  int sprite;
};

TerrainRenderer& PutTerrain(Scene& scene, const char* name, const char* profile, std::initializer_list<Point> points,
                            int order) {
  SceneObject& o = scene.CreateObject(name);
  auto& t = o.AddComponent<TerrainRenderer>();
  t.SetProfile(AssetRegistry::Get().ShapeProfile(profile));
  t.SetSortingOrder(order);
  Spline& s = t.GetSpline();
  int i = 0;
  for (const Point& p : points) {
    s.InsertPointAt(i, p.at);
    s.SetTangentMode(i, p.mode);
    s.SetRightTangent(i, p.right);
    s.SetLeftTangent(i, -p.right);
    s.SetSpriteIndex(i, p.sprite);
    ++i;
  }
  t.RebuildGeometry();
  return t;
}

// A canvas in the lower-left corner: a button whose press plays a chime and
// counts on the label beside it.
void BuildDemoInterface(Scene& scene, DemoScene& d) {
  SceneObject& canvasObject = scene.CreateObject("Canvas");
  auto& canvas = canvasObject.AddComponent<Canvas>();
  canvas.SetReferenceResolution({1280, 720});
  d.sound = &canvasObject.AddComponent<AudioSource>();
  d.pressClip = AssetRegistry::Get().Clip("demo_press");

  SceneObject& buttonObject = scene.CreateObject("Button", &canvasObject);
  auto& rect = buttonObject.AddComponent<RectTransform>();
  // Equal anchors pin the button to the canvas's lower-left corner, so the size delta is its full
  // size: 220 wide from x = 30, it ends at 250, 20 short of the label.
  rect.SetAnchors({0, 0}, {0, 0});
  rect.SetPivot({0, 0});
  rect.SetSizeDelta({220, 70});
  rect.SetAnchoredPosition({30, 30});
  auto& image = buttonObject.AddComponent<Image>();
  image.SetColor({0.95f, 0.55f, 0.2f, 1});
  d.button = &buttonObject.AddComponent<Button>();
  d.button->SetTargetGraphic(&image);

  SceneObject& captionObject = scene.CreateObject("Caption", &buttonObject);
  auto& captionRect = captionObject.AddComponent<RectTransform>();
  captionRect.SetAnchors({0, 0}, {1, 1});  // fills the button
  // With stretched anchors the size delta is added to the parent's size, so zero means exactly as
  // large as the button.
  captionRect.SetSizeDelta({0, 0});
  captionRect.SetAnchoredPosition({0, 0});
  auto& caption = captionObject.AddComponent<Text>();
  caption.SetText("Press me");
  caption.SetFontSize(30);
  caption.SetColor({1, 1, 1, 1});

  SceneObject& labelObject = scene.CreateObject("Label", &canvasObject);
  auto& labelRect = labelObject.AddComponent<RectTransform>();
  labelRect.SetAnchors({0, 0}, {0, 0});
  labelRect.SetPivot({0, 0});
  labelRect.SetSizeDelta({320, 70});
  labelRect.SetAnchoredPosition({270, 30});
  d.label = &labelObject.AddComponent<Text>();
  d.label->SetText("Presses: 0");
  d.label->SetFontSize(30);
  d.label->SetAlignment(TextAlign::kMiddleLeft);
  d.label->SetColor({0.1f, 0.15f, 0.3f, 1});

  // The count lives beside the listener: the button may run a copy of it.
  auto presses = std::make_shared<int>(0);
  // Captures the pointers by value and not d, which refers to a local of BuildDemoScene that is
  // gone by the time of a press. The count is raised before it is shown, so the first press reads
  // 1.
  d.button->AddListener([sound = d.sound, clip = d.pressClip, label = d.label, presses] {
    sound->PlayOneShot(clip);
    label->SetText("Presses: " + std::to_string(++*presses));
  });
}

}  // namespace

void RegisterDemoAssets() {
  AssetRegistry& a = AssetRegistry::Get();
  if (a.Sprite("demo_crate")) return;
  a.AddSprite({"demo_crate", "demo/crate.svg", {{"width", 1.5f}, {"height", 1.5f}}, {}});
  a.AddSprite({"demo_crate_big", "demo/crate.svg", {{"width", 2.5f}, {"height", 2.5f}}, {}});
  a.AddSprite({"demo_sun", "demo/sun.svg", {{"width", 2.5f}, {"height", 2.5f}}, {}});
  a.AddSprite({"demo_ball", "demo/ball.svg", {{"width", 1}, {"height", 1}}, {}});
  a.AddSprite({"demo_spark", "demo/spark.svg", {{"width", 0.5f}, {"height", 0.5f}}, {}});
  a.AddSprite({"demo_soil", "demo/soil.svg", {}, {}});
  a.AddSprite({"demo_grass_edge", "demo/grass_edge.svg", {{"width", 4}, {"height", 1}}, {}});
  a.AddSprite({"demo_rock_edge", "demo/rock_edge.svg", {{"width", 4}, {"height", 1}}, {}});
  a.AddSprite({"demo_snow_fill", "demo/snow_fill.svg", {}, {}});
  a.AddSprite({"demo_snow_edge", "demo/snow_edge.svg", {{"width", 4}, {"height", 1}}, {}});
  a.AddShapeProfile({"demo_grass",
                     "",
                     {{"edgeHeight", 0.7f}, {"edgeOffset", 0.6f}, {"fillDepth", 10}, {"fillTile", 3}},
                     {"demo_soil", "demo_grass_edge", "demo_rock_edge"}});
  a.AddShapeProfile({"demo_snow",
                     "",
                     {{"edgeHeight", 0.6f}, {"fillDepth", 10}, {"fillTile", 4}},
                     {"demo_snow_fill", "demo_snow_edge"}});
  a.AddMaterial({"demo_dissolve", "dissolve", {{"_DissolveSpriteDesaparecer", 1}}, {}});
  a.AddClip({"demo_press", "synth:chime", {}, {}});
}

DemoScene BuildDemoScene(Scene& scene, bool animate) {
  RegisterDemoAssets();
  DemoScene d;
  SceneObject& camObject = scene.CreateObject("Main Camera");
  camObject.SetTag("MainCamera");
  camObject.SetPosition({0, 0, -10});
  d.camera = &camObject.AddComponent<Camera>();
  d.camera->SetFieldOfView(60);
  d.camera->SetBackgroundColor({0.53f, 0.81f, 0.98f, 1});

  d.ground = &PutTerrain(scene, "ground", "demo_grass",
                         {{{-13, -3, 0}, 0, {}, 0},
                          {{-4, -2.5f, 0}, TangentModes::kContinuous, {2.5f, 0, 0}, 0},
                          {{2, -3.8f, 0}, TangentModes::kLinear, {}, 1},
                          {{13, -3.2f, 0}, 0, {}, 1}},
                         0);
  d.hill = &PutTerrain(
      scene, "hill", "demo_snow",
      {{{4, -4, 0}, 0, {}, 0}, {{8, -0.5f, 0}, TangentModes::kContinuous, {1.8f, 0, 0}, 0}, {{13, -2.5f, 0}, 0, {}, 0}},
      1);

  d.sun = &PutSprite(scene, "sun", "demo_sun", {-8, 3.5f, 0}, -1);
  d.crate = &PutSprite(scene, "crate", "demo_crate", {-6, -1.6f, 0}, 2);
  d.dissolving = &PutSprite(scene, "dissolving crate", "demo_crate_big", {-1.5f, 1.5f, 0}, 2);
  d.dissolve = AssetRegistry::Get().Material("demo_dissolve");
  d.dissolving->SetMaterial(d.dissolve);

  d.ball = &PutSprite(scene, "ball", "demo_ball", {4, 3, 0}, 3);
  d.trail = &d.ball->Object().AddComponent<TrailRenderer>();
  d.trail->SetHeadColor({1, 0.85f, 0.2f, 1});
  d.trail->SetTailColor({1, 0.3f, 0.1f, 0});
  d.trail->SetWidth(0.5f, 0.05f);
  d.trail->SetTime(0.6f);
  d.trail->SetSortingOrder(2);

  SceneObject& burstObject = scene.CreateObject("burst");
  burstObject.SetActive(false);
  burstObject.SetPosition({1.5f, -1, 0});
  d.burst = &burstObject.AddComponent<ParticleEmitter>();
  d.burst->settings.burstCount = 24;
  d.burst->settings.startColor = {1, 0.9f, 0.4f, 1};
  d.burst->settings.endColor = {1, 0.4f, 0.1f, 0};
  d.burst->settings.sizeMin = 0.3f;
  d.burst->settings.sizeMax = 0.6f;
  d.burst->settings.lifetimeMin = 0.6f;
  d.burst->settings.lifetimeMax = 1.2f;
  d.burst->SetSheetSprite(0, AssetRegistry::Get().Sprite("demo_spark"));
  d.burst->SetSortingOrder(4);
  burstObject.SetActive(true);

  BuildDemoInterface(scene, d);
  if (animate) scene.CreateObject("demo motion").AddComponent<DemoMotion>(d);
  return d;
}
