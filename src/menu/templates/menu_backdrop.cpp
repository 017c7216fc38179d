#include "menu/templates/menu_backdrop.h"

#include <initializer_list>

#include "menu/clima_dia_y_noche.h"
#include "platform/camera.h"
#include "platform/sprite.h"
#include "platform/terrain.h"

namespace {

constexpr ColorF kSky{0.47f, 0.76f, 0.96f, 1};

struct Hill {
  const char* name;
  const char* profile;
  // This only views the braced list written at the call, so a Hill is good for the duration of
  // that call and must not be stored.
  std::initializer_list<Vec3> points;
  ColorF tint;
  int order;
};

TerrainRenderer* PutHill(Scene& scene, const Hill& h) {
  ShapeProfileRef profile = AssetRegistry::Get().ShapeProfile(h.profile);
  // Leaving before the object is created keeps an empty hill out of the scene. The caller then
  // gets null, and the near hill's pointer is passed on in that state.
  if (!profile.IsValid()) return nullptr;
  SceneObject& o = scene.CreateObject(h.name);
  TerrainRenderer& t = o.AddComponent<TerrainRenderer>();
  t.SetProfile(profile);
  t.SetColor(h.tint);
  t.SetSortingOrder(h.order);
  Spline& s = t.GetSpline();
  int i = 0;
  for (Vec3 p : h.points) {
    // Each point goes in at the end, so i names the new point in the calls that follow.
    s.InsertPointAt(i, p);
    s.SetTangentMode(i, TangentModes::kContinuous);
    // The two tangents are level, equal and opposite, which makes each point a smooth crest or
    // dip. With points about 10 apart, a reach of 2.5 covers a quarter of the gap.
    s.SetRightTangent(i, {2.5f, 0, 0});
    s.SetLeftTangent(i, {-2.5f, 0, 0});
    ++i;
  }
  // Rebuilt once after the spline is complete, so the geometry takes in all points and tangents.
  t.RebuildGeometry();
  return &t;
}

struct Figure {
  const char* sprite;
  Vec3 at;
  float rotation;
  int order;
};

void PutFigure(Scene& scene, SceneObject& parent, const Figure& f) {
  SpriteRef sprite = AssetRegistry::Get().Sprite(f.sprite);
  // A missing sprite skips just this figure; the others are still placed.
  if (!sprite.IsValid()) return;
  SceneObject& o = scene.CreateObject(f.sprite, &parent);
  o.SetPosition(f.at);
  o.SetRotation(f.rotation);
  SpriteRenderer& r = o.AddComponent<SpriteRenderer>();
  r.SetSprite(sprite);
  r.SetSortingOrder(f.order);
}

}  // namespace

void BuildMenuBackdrop(Scene& scene) {
  SceneObject& camObject = scene.CreateObject("Camara");
  camObject.SetTag("MainCamera");
  camObject.SetPosition({0, 0, -10});
  Camera& camera = camObject.AddComponent<Camera>();
  camera.SetFieldOfView(60);
  camera.SetBackgroundColor(kSky);

  PutHill(scene, {"ColinaLejana",
                  "terreno_arena",
                  {{-20, -2.6f, 0}, {-9, -1.6f, 0}, {1, -3.0f, 0}, {11, -1.8f, 0}, {20, -2.8f, 0}},
                  {0.78f, 0.86f, 1, 1},
                  -3});
  TerrainRenderer* cercana = PutHill(scene,
                                     {"ColinaCercana",
                                      "terreno_pasto",
                                      {{-20, -4.2f, 0}, {-10, -3.4f, 0}, {0, -4.4f, 0}, {10, -3.5f, 0}, {20, -4.3f, 0}},
                                      {1, 1, 1, 1},
                                      -2});

  SceneObject& figures = scene.CreateObject("Paisaje");
  for (const Figure& f :
       {Figure{"globo_rojo", {-8.8f, 2.4f, 0}, 0, 0}, Figure{"globo_azul", {9.0f, 1.8f, 0}, 0, 0},
        Figure{"honda_madera", {-9.2f, -2.6f, 0}, 0, 1}, Figure{"personaje_01_reposo", {-11.0f, -3.0f, 0}, 0, 2},
        Figure{"personaje_02_reposo", {-12.2f, -3.1f, 0}, 0, 2}, Figure{"personaje_00_reposo", {-7.8f, -3.2f, 0}, 0, 2},
        Figure{"bloque_madera_cubo", {8.4f, -3.0f, 0}, 0, 1}, Figure{"bloque_madera_cubo", {9.6f, -3.0f, 0}, 0, 1},
        Figure{"bloque_madera_tabla", {9.0f, -2.2f, 0}, 0, 1}, Figure{"enemigo_mediano", {9.0f, -1.4f, 0}, 0, 2}})
    PutFigure(scene, figures, f);
  // The day's look, over the near hill; the sky is the camera's colour and
  // the landscape has no sun or moon of its own.
  AddClimaDiaYNoche(figures, nullptr, nullptr, nullptr, cercana);
}
