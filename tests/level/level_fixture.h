// A headless runtime with the authored content and every level template
// registered, the test's own level layouts in place of the authored ones, and
// stand-ins for what the level builder reaches in the match scene: a match
// controller (inactive, so none of its own steps run) with its enemies group
// and slingshot root, a slingshot component whose anchor sits on that root,
// and a persistence component over a progress record of the test's own.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "content/content_loader.h"
#include "core/tween_sweep.h"
#include "data/datos.h"
#include "data/datos_so.h"
#include "data/niveles_so.h"
#include "engine/headless/headless_runtime.h"
#include "flight/game_manager.h"
#include "flight/honda.h"
#include "level/object_polling_so.h"
#include "level/templates/level_templates.h"
#include "menu/level_manager.h"
#include "objects/bloques.h"
#include "objects/enemy.h"
#include "objects/globos.h"
#include "objects/grass_interactive.h"
#include "objects/objectos_extras.h"
#include "objects/tanque_explosivo.h"
#include "objects/templates/object_templates.h"
#include "platform/assets.h"
#include "platform/collider.h"
#include "platform/material.h"
#include "platform/physics.h"
#include "platform/rigidbody.h"
#include "platform/routine.h"
#include "platform/scene.h"
#include "platform/sprite.h"
#include "platform/template_registry.h"
#include "platform/time.h"
#include "platform/tween.h"

namespace level_test {

constexpr float kFrame = 1.f / 60.f;

// How many of each kind a test level holds.
struct LevelShape {
  int bloques = 0, enemigos = 1, tanques = 0, globos = 0, extras = 0, grass = 0;
  int piezas = 0, bordes = 0;
  Vec3 honda{-10, -7, 0};
};

// Appends `count` records to `list`, record i set by `make(record, i)`.
template <class Record, class Make>
void AddRecords(std::vector<Record>& list, int count, Make make) {
  for (int i = 0; i < count; ++i) make(list.emplace_back(), i);
}

// Records with distinct positions, rotations and types, so that a record
// shown by the wrong pool entry is seen. `seed` shifts every position, so two
// levels built from the same shape still differ. Kinds stand apart from each
// other (bodies fall freely once the physics runs, and touch nothing).
inline NivelesSo MakeLevel(const LevelShape& s, float seed = 0) {
  NivelesSo n;
  AddRecords(n.posicionesBloques, s.bloques, [&](auto& r, int i) {
    r = {{10.f + 4.f * i + seed, -6.f + 0.25f * i, 0}, 5.f * i, i % 2 == 0, i % 3, i % 2 == 1};
  });
  AddRecords(n.posicionesEnemigos, s.enemigos, [&](auto& r, int i) {
    r = {{60.f + 3.f * i + seed, -3.f, 0}, i % 3, false};
  });
  AddRecords(n.posicionesTanques, s.tanques, [&](auto& r, int i) {
    r = {{80.f + 3.f * i + seed, -4.f, 0}, 15.f * i, true};
  });
  AddRecords(n.posicionesGlobos, s.globos, [&](auto& r, int i) { r = {{16.f + 1.5f * i + seed, 20.f, 0}, i % 2}; });
  AddRecords(n.posicionesObjectosExtras, s.extras, [&](auto& r, int i) {
    r = {{18.f + 1.5f * i + seed, 30.f, 0}, i % 2};
  });
  AddRecords(n.posicionesGrassInteractives, s.grass, [&](auto& r, int i) {
    r = {{-4.f + 1.f * i + seed, -8.8f, 0}, 3.f * i, i % 2};
  });
  const ShapeProfileRef profile = AssetRegistry::Get().ShapeProfile("terreno_pasto");
  AddRecords(n.posicionesSpriteShapes, s.piezas, [&](PosicionesSpriteShapes& p, int i) {
    p.spriteShapeRender = profile;
    p.sortingOrder = 3 + i;
    const float x0 = -30.f + 20.f * i + seed;
    p.posiciones = {{x0, -9, 0}, {x0 + 10, -8.5f + i, 0}, {x0 + 20, -9, 0}};
    p.shapeTangentMode = {0, 1, 2};
    p.leftTangent = {{0, 0, 0}, {-2, 0, 0}, {-1, 1, 0}};
    p.rightTangent = {{0, 0, 0}, {2, 0, 0}, {1, 1, 0}};
    p.indexSprite = {0, 1, 0};
  });
  AddRecords(n.edgeCollider2DPoints, s.bordes, [&](auto& r, int i) {
    const float x0 = -30.f + 20.f * i + seed;
    r = {{{x0 + 20, -9}, {x0 + 10, -8.5f}, {x0, -9}}};
  });
  n.posicionHonda = s.honda;
  n.nivelMapa = "test";
  return n;
}

// The restart / next-level preamble that the callers run before a rebuild.
inline void StopEverything() {
  Routines::StopAll();
  TweenSweep();
}

class LevelBuilderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AssetRegistry::Get().Clear();
    TemplateRegistry::Get().Clear();
    Material::ResetAll();
    rt_ = engine::MakeHeadlessRuntime();
    ContentResult loaded = LoadContent(TIRACHINAS_CONTENT_DIR);
    ASSERT_TRUE(loaded.ok()) << loaded.error;
    content_ = std::move(loaded.content);
    ASSERT_EQ(ObjectTemplates::Register(*content_), "");
    RegisterLevelTemplates();
    so = &content_->objectPollingSO;
    // Only the level builder's references: the catalogue's characters and
    // slingshot are not needed here.
    for (TemplateRef& ref : so->prefaps) ASSERT_EQ(TemplateRegistry::Get().Resolve(ref), "");
    for (ObjectPoolingParticulas& d : so->objectPoolingParticulas)
      ASSERT_EQ(TemplateRegistry::Get().Resolve(d.prefap), "");

    Scene& scene = SceneManager::ActiveScene();
    SceneObject& gmObject = scene.CreateObject("GameManager");
    gmObject.SetActive(false);
    gm = &gmObject.AddComponent<GameManager>();
    gm->contenedorDatos = &content_->contenedorDatos;
    gm->objectPollingSO = so;
    gm->enemigos = &scene.CreateObject("Enemigos");
    gm->honda = &scene.CreateObject("Honda");
    anchor = &scene.CreateObject("Anchor", gm->honda);
    anchor->SetLocalPosition({0.5f, 1.5f, 0});
    GameManager::gameManager = gm;

    SceneObject& hondaLogic = scene.CreateObject("HondaLogic");
    hondaLogic.SetActive(false);
    honda = &hondaLogic.AddComponent<Honda>();
    honda->posicionAnchor = anchor;
    Honda::honda = honda;

    SceneObject& datosObject = scene.CreateObject("Datos");
    datosObject.SetActive(false);
    Datos::datos = &datosObject.AddComponent<Datos>(&datosSO);

    LevelManager::nivel = 1;
    // As the exit of an earlier match leaves it.
    Physics::SetSimulationMode(SimulationMode::Script);
  }

  void TearDown() override {
    GameManager::gameManager = nullptr;
    Honda::honda = nullptr;
    Datos::datos = nullptr;
    LevelManager::nivel = 1;
    rt_.runtime.reset();  // the scene goes before the content it points into
    content_.reset();
    AssetRegistry::Get().Clear();
    TemplateRegistry::Get().Clear();
    Material::ResetAll();
  }

  // Puts the test's levels in place of the authored ones (level 1 first),
  // with one empty candy list per extra object.
  void UseLevels(std::vector<NivelesSo> levels) {
    content_->contenedorDatos.niveles = std::move(levels);
    datosSO.nivelesCargados.caramelo.clear();
    for (const NivelesSo& n : content_->contenedorDatos.niveles)
      datosSO.nivelesCargados.caramelo.push_back({std::vector<bool>(n.posicionesObjectosExtras.size(), false)});
  }

  // What the match controller's creation step does with the builder.
  void CreateMatch() {
    so->VaciarVariables();
    so->PoolParticulas();
  }

  // Starts the clock of a timeline at the current game time.
  void StartClock() { t0_ = Time::TimeSinceStart(); }
  double Now() const { return Time::TimeSinceStart() - t0_; }
  // Runs frames until `seconds` since the clock started have passed.
  void RunTo(double seconds) {
    while (Now() < seconds - 1e-5) rt_->RunFrame();
  }

  float SpriteDissolve() const {
    return Material::GetFloat(so->shadersSo.materialSpriteDesaparecer, "_DissolveSpriteDesaparecer");
  }
  float GrassDissolve() const {
    return Material::GetFloat(so->shadersSo.materialGrassInteractive, "_DissolveGrassInteractive");
  }
  std::uint64_t Created() const { return SceneManager::ActiveScene().CreatedCount(); }
  Content& content() { return *content_; }

  ObjectPollingSO* so = nullptr;
  GameManager* gm = nullptr;
  Honda* honda = nullptr;
  SceneObject* anchor = nullptr;
  DatosSO datosSO;

 private:
  std::unique_ptr<Content> content_;
  engine::HeadlessRuntime rt_;
  double t0_ = 0;
};

}  // namespace level_test

namespace level_test {

inline void ExpectNear(Vec3 actual, Vec3 expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
}

// Entry i of every pool shows record i of the level; entries past the
// level's count are inactive. Candies stored as collected are left out.
inline void ExpectLevelShown(const ObjectPollingSO& so, const NivelesSo& n, const std::vector<bool>& candyStored = {}) {
  for (std::size_t i = 0; i < so.listaBloques.size(); ++i) {
    SCOPED_TRACE("block " + std::to_string(i));
    const SceneObject& o = so.listaBloques[i]->Object();
    if (i >= n.posicionesBloques.size()) {
      EXPECT_FALSE(o.ActiveSelf());
      continue;
    }
    const PosicionesBloques& r = n.posicionesBloques[i];
    EXPECT_TRUE(o.ActiveSelf());
    EXPECT_EQ(o.Parent(), so.posicionRespawn);
    ExpectNear(o.Position(), r.posicionesBloques, "position");
    EXPECT_NEAR(o.Rotation(), r.rotacionesObjectosZ, 1e-3f);
    EXPECT_EQ(so.listaBloques[i]->tipoDeSprite, r.tipoDeBloque);
    // The entry step reads the record's flags back from the body: a
    // kinematic record stands fully locked, otherwise only the rotation
    // lock the record asked for.
    const unsigned expected = r.isKinematic ? unsigned(kFreezeAll)
                                            : (r.congelarRotacionZ ? unsigned(kFreezeRotation) : 0u);
    EXPECT_EQ(so.listaBloques[i]->rb->Constraints(), expected);
  }
  for (std::size_t i = 0; i < so.listaEnemigos.size(); ++i) {
    SCOPED_TRACE("enemy " + std::to_string(i));
    const SceneObject& o = so.listaEnemigos[i]->Object();
    if (i >= n.posicionesEnemigos.size()) {
      EXPECT_FALSE(o.ActiveSelf());
      continue;
    }
    EXPECT_TRUE(o.ActiveSelf());
    EXPECT_EQ(o.Parent(), GameManager::gameManager->enemigos);
    ExpectNear(o.Position(), n.posicionesEnemigos[i].posicionesEnemigos, "position");
    EXPECT_EQ(so.listaEnemigos[i]->tipoDeSprite, n.posicionesEnemigos[i].tipoDeEnemigo);
  }
  for (std::size_t i = 0; i < so.listaTanques.size(); ++i) {
    SCOPED_TRACE("tank " + std::to_string(i));
    const SceneObject& o = so.listaTanques[i]->Object();
    if (i >= n.posicionesTanques.size()) {
      EXPECT_FALSE(o.ActiveSelf());
      continue;
    }
    EXPECT_TRUE(o.ActiveSelf());
    EXPECT_EQ(o.Parent(), so.posicionRespawn);
    ExpectNear(o.Position(), n.posicionesTanques[i].posicionesTanques, "position");
    EXPECT_NEAR(o.Rotation(), n.posicionesTanques[i].rotacionTanques, 1e-3f);
  }
  for (std::size_t i = 0; i < so.listaGlobos.size(); ++i) {
    SCOPED_TRACE("balloon " + std::to_string(i));
    const SceneObject& o = so.listaGlobos[i]->Object();
    if (i >= n.posicionesGlobos.size()) {
      EXPECT_FALSE(o.ActiveSelf());
      continue;
    }
    EXPECT_TRUE(o.ActiveSelf());
    EXPECT_EQ(o.Parent(), so.posicionRespawn);
    ExpectNear(o.Position(), n.posicionesGlobos[i].posicionesGlobos, "position");
    EXPECT_EQ(so.listaGlobos[i]->tipoDeGlobo, n.posicionesGlobos[i].tipoDeGlobo);
  }
  for (std::size_t i = 0; i < so.listaObjectosExtras.size(); ++i) {
    SCOPED_TRACE("extra " + std::to_string(i));
    const ObjectosExtras& e = *so.listaObjectosExtras[i];
    const bool stored = i < candyStored.size() && candyStored[i];
    if (i >= n.posicionesObjectosExtras.size() || stored) {
      EXPECT_FALSE(e.Object().ActiveSelf());
      continue;
    }
    EXPECT_TRUE(e.Object().ActiveSelf());
    EXPECT_EQ(e.Object().Parent(), so.posicionRespawn);
    ExpectNear(e.Object().Position(), n.posicionesObjectosExtras[i].posicionesObjectosExtras, "position");
    EXPECT_EQ(e.tipoDeObjectosExtras, n.posicionesObjectosExtras[i].tipoDeObjectosExtras);
    EXPECT_EQ(e.carameloColeccion, static_cast<int>(i));
  }
  for (std::size_t i = 0; i < so.listaGrassInteractive.size(); ++i) {
    SCOPED_TRACE("grass " + std::to_string(i));
    const GrassInteractive& g = *so.listaGrassInteractive[i];
    if (i >= n.posicionesGrassInteractives.size()) {
      EXPECT_FALSE(g.Object().ActiveSelf());
      continue;
    }
    const PosicionesGrassInteractive& r = n.posicionesGrassInteractives[i];
    const TiposGrassInteractive& type = so.tiposGrassInteractive[static_cast<std::size_t>(r.tipoGrassInteractive)];
    EXPECT_TRUE(g.Object().ActiveSelf());
    EXPECT_EQ(g.Object().Parent(), nullptr);
    ExpectNear(g.Object().Position(), r.posicionesGrassInteractive, "position");
    EXPECT_NEAR(g.Object().Rotation(), r.rotacionZ, 1e-3f);
    EXPECT_EQ(g.spriteRenderer->Sprite(), type.sprite);
    EXPECT_EQ(g.boxCollider2D->Size(), type.sizeBoxCollider);
  }
}

inline int ActiveIn(const std::deque<SceneObject*>& pool) {
  int n = 0;
  for (const SceneObject* o : pool) n += o->ActiveSelf() ? 1 : 0;
  return n;
}

inline int TreeSize(const SceneObject& o) {
  int n = 1;
  for (const SceneObject* c : o.Children()) n += TreeSize(*c);
  return n;
}

}  // namespace level_test
