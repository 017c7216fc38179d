#include "scenes/match_scene.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "core/interface_canvas.h"
#include "flight/aspect_utility.h"
#include "flight/camara.h"
#include "flight/camera_shake.h"
#include "flight/game_manager.h"
#include "hud/game_manager_cartas.h"
#include "hud/score_popups.h"
#include "hud/templates/hud_personajes_layout.h"
#include "hud/templates/match_interface.h"
#include "hud/templates/tutorial_layout.h"
#include "hud/ui_manager.h"
#include "level/object_polling_so.h"
#include "level/parallax_backdrop.h"
#include "menu/level_manager.h"
#include "menu/scene_music.h"
#include "platform/camera.h"
#include "platform/collider.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "scenes/game_setup.h"
#include "scenes/menu_scene.h"

namespace {

// How far the bounds stand from everything a level holds, and how thick
// they are: a body crossing more than a trigger's thickness in one step
// could pass it unseen.
constexpr float kBoundsMargin = 12;
constexpr float kBoundsThickness = 10;
// The bounds' top sits this high above the highest thing of any level, so
// that a high throw comes down again inside them.
constexpr float kSkyHeight = 60;
// The water strip: from kWaterDepth below the lowest ground, kWaterHeight
// thick.
constexpr float kWaterDepth = 3;
constexpr float kWaterHeight = 4;

constexpr ColorF kSky{0.53f, 0.79f, 0.94f, 1};

struct Extent {
  float left = std::numeric_limits<float>::max();
  float right = std::numeric_limits<float>::lowest();
  float bottom = std::numeric_limits<float>::max();
  float top = std::numeric_limits<float>::lowest();
  void Add(float x, float y) {
    left = std::min(left, x);
    right = std::max(right, x);
    bottom = std::min(bottom, y);
    top = std::max(top, y);
  }
  void Add(Vec3 p) { Add(p.x, p.y); }
};

void AddLevel(const NivelesSo& n, Extent& all, Extent& ground) {
  for (const auto& r : n.posicionesBloques) all.Add(r.posicionesBloques);
  for (const auto& r : n.posicionesEnemigos) all.Add(r.posicionesEnemigos);
  for (const auto& r : n.posicionesTanques) all.Add(r.posicionesTanques);
  for (const auto& r : n.posicionesGlobos) all.Add(r.posicionesGlobos);
  for (const auto& r : n.posicionesObjectosExtras) all.Add(r.posicionesObjectosExtras);
  for (const auto& r : n.posicionesGrassInteractives) all.Add(r.posicionesGrassInteractive);
  for (const auto& s : n.posicionesSpriteShapes)
    for (Vec3 p : s.posiciones) {
      all.Add(p);
      ground.Add(p);
    }
  for (const auto& e : n.edgeCollider2DPoints)
    for (Vec2 p : e.colliderEdges) {
      all.Add(p.x, p.y);
      ground.Add(p.x, p.y);
    }
  all.Add(n.posicionHonda);
  all.Add(n.minX, n.posicionHonda.y);
  all.Add(n.maxX, n.posicionHonda.y);
}

void AddTrigger(Scene& scene, SceneObject& parent, const char* name, const char* tag, float left, float bottom,
                float right, float top) {
  SceneObject& o = scene.CreateObject(name, &parent);
  o.SetTag(tag);
  o.SetPosition({(left + right) / 2, (bottom + top) / 2, 0});
  BoxCollider& box = o.AddComponent<BoxCollider>();
  box.SetSize({right - left, top - bottom});
  box.SetTrigger(true);
}

// The scenery stands on the play plane, 10 ahead of the camera.
void AddBackdrop(Scene& scene, Camera& camera, const std::vector<BackdropMap>& maps) {
  SceneObject& fondo = scene.CreateObject("Fondo", &camera.Object());
  fondo.SetLocalPosition({0, 0, 10});
  ParallaxBackdrop& backdrop = fondo.AddComponent<ParallaxBackdrop>();
  backdrop.maps = &maps;
  backdrop.camera = &camera;
}

void BuildBounds(Scene& scene, const MatchScene::PlayArea& a) {
  const float t = kBoundsThickness;
  SceneObject& limites = scene.CreateObject("Limites");
  limites.SetTag(GameManager::tagLimites);
  AddTrigger(scene, limites, "Izquierda", GameManager::tagLimites, a.left - t, a.bottom - t, a.left, a.top + t);
  AddTrigger(scene, limites, "Derecha", GameManager::tagLimites, a.right, a.bottom - t, a.right + t, a.top + t);
  AddTrigger(scene, limites, "Arriba", GameManager::tagLimites, a.left, a.top, a.right, a.top + t);
  AddTrigger(scene, limites, "Abajo", GameManager::tagLimites, a.left, a.bottom - t, a.right, a.bottom);

  SceneObject& water = scene.CreateObject("Water");
  water.SetTag(GameManager::tagWater);
  water.SetPosition({(a.left + a.right) / 2, a.ground - kWaterDepth - kWaterHeight / 2, 0});
  BoxCollider& box = water.AddComponent<BoxCollider>();
  box.SetSize({a.right - a.left, kWaterHeight});
  box.SetTrigger(true);
}

void BuildCanvas(Scene& scene, UIManager& ui, GameManagerCartas& cartas) {
  SceneObject& root = scene.CreateObject("Canvas");
  Canvas& canvas = root.AddComponent<Canvas>();
  FitInterfaceCanvas(canvas);
  root.AddComponent<CanvasGroup>();

  // First, so that every panel of the interface draws over the points.
  BuildScorePopups(root);
  BuildHudPersonajes(root, cartas);
  BuildTutorial(root, *cartas.contenedorDatos);
  BuildMatchInterface(root, ui);
}

// The enemies still alive leave the group as their deaths would make them
// leave it: the new level's placement then puts exactly its own enemies back,
// and one with fewer enemies is not held back by the surplus (the win and
// loss checks count the group's children).
void LeaveEnemiesGroup(SceneObject& group) {
  // A copy: each SetParent takes the enemy out of the group's children.
  const std::vector<SceneObject*> alive = group.Children();  // NOLINT(performance-unnecessary-copy-initialization)
  for (SceneObject* enemy : alive) enemy->SetParent(nullptr, true);
}

}  // namespace

namespace MatchScene {

PlayArea PlayAreaOf(const LoadedGame& game) {
  Extent all, ground;
  for (const NivelesSo& n : game.content->contenedorDatos.niveles) AddLevel(n, all, ground);
  PlayArea a;
  a.ground = ground.bottom <= ground.top ? ground.bottom : all.bottom;
  a.left = all.left - kBoundsMargin;
  a.right = all.right + kBoundsMargin;
  a.bottom = a.ground - kWaterDepth - kWaterHeight - kBoundsMargin;
  a.top = all.top + kSkyHeight;
  return a;
}

void Restart() { UIManager::uIManager->Reiniciar(); }

void NextLevel() {
  if (GameManager::gameManager->enemigos) LeaveEnemiesGroup(*GameManager::gameManager->enemigos);
  UIManager::uIManager->SiguienteNivel();
}

}  // namespace MatchScene

void BuildMatchScene(Scene& scene, LoadedGame& game) {
  Content& c = *game.content;

  SceneObject& gmObject = scene.CreateObject("GameManager");
  GameManager& gm = gmObject.AddComponent<GameManager>();
  gm.contenedorDatos = &c.contenedorDatos;
  gm.explosiones = &c.fondos.find(kFondosExplosiones)->second;
  gm.explosioneshabilidad = &c.fondos.find(kFondosExplosionesHabilidad)->second;
  gm.objectPollingSO = &c.objectPollingSO;
  gmObject.AddComponent<SceneMusic>(AssetRegistry::Get().Clip(kMatchMusic));

  SceneObject& camObject = scene.CreateObject("Camara");
  camObject.SetTag("MainCamera");
  Camera& camera = camObject.AddComponent<Camera>();
  camera.SetBackgroundColor(kSky);
  Camara& camara = camObject.AddComponent<Camara>();
  camara.contenedorDatos = &c.contenedorDatos;
  camara.mainCamera = &camera;
  camObject.AddComponent<CameraShake>().mainCamera = &camera;
  camObject.AddComponent<AspectUtility>().cam = &camera;
  AddBackdrop(scene, camera, c.backdrops);

  BuildBounds(scene, MatchScene::PlayAreaOf(game));

  SceneObject& uiObject = scene.CreateObject("UIManager");
  UIManager& ui = uiObject.AddComponent<UIManager>();
  ui.contenedorDatos = &c.contenedorDatos;
  SceneObject& cartasObject = scene.CreateObject("GameManagerCartas");
  GameManagerCartas& cartas = cartasObject.AddComponent<GameManagerCartas>();
  cartas.contenedorDatos = &c.contenedorDatos;
  BuildCanvas(scene, ui, cartas);
}
