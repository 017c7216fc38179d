// A headless match-like setting for the level objects: the authored content
// loaded, the object and effect templates registered, a match controller
// made (its creation step fills the effect pools; it is then switched off so
// that it never builds a level) and helpers that pool and place objects the
// way the level builder does.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "data/content_loader.h"
#include "engine/headless/headless_runtime.h"
#include "flight/game_manager.h"
#include "level/object_polling_so.h"
#include "level/templates/level_templates.h"
#include "objects/bloques.h"
#include "objects/enemy.h"
#include "objects/globos.h"
#include "objects/grass_interactive.h"
#include "objects/objectos_extras.h"
#include "objects/tanque_explosivo.h"
#include "objects/templates/object_templates.h"
#include "platform/material.h"
#include "platform/particles.h"
#include "platform/physics.h"
#include "platform/time.h"
#include "platform/tween.h"

class ObjectsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    loaded_ = LoadContent(TIRACHINAS_CONTENT_DIR);
    ASSERT_TRUE(loaded_.ok()) << loaded_.error;
    content = loaded_.content.get();
    so = &content->objectPollingSO;
    TemplateRegistry& registry = TemplateRegistry::Get();
    ASSERT_EQ(ObjectTemplates::Register(*content, registry), "");
    RegisterLevelTemplates(registry);
    for (TemplateRef& ref : so->prefaps) ASSERT_EQ(registry.Resolve(ref), "");
    for (ObjectPoolingParticulas& d : so->objectPoolingParticulas) ASSERT_EQ(registry.Resolve(d.prefap), "");

    SceneObject& gmObject = scene().CreateObject("GameManager");
    gmObject.SetActive(false);
    gm = &gmObject.AddComponent<GameManager>();
    gm->objectPollingSO = so;
    gm->contenedorDatos = &content->contenedorDatos;
    gmObject.SetActive(true);
    gm->SetEnabled(false);
    ASSERT_EQ(GameManager::gameManager, gm);

    group = &scene().CreateObject("Bloques");
    enemigos = &scene().CreateObject("Enemigos");
    gm->enemigos = enemigos;
    Physics::SetSimulationMode(SimulationMode::Fixed);
  }

  void TearDown() override {
    Tween::KillAll();
    GameManager::gameManager = nullptr;
  }

  Scene& scene() { return rt->Scenes().Active(); }

  // A pooled object as the level builder's growing step makes it: from the
  // template of slot `slot`, under `parent`, deactivated.
  template <class T>
  T& Pool(int slot, SceneObject* parent) {
    SceneObject& o = so->prefaps.at(static_cast<std::size_t>(slot)).Get().Instantiate(scene(), parent);
    o.SetActive(false);
    T* c = o.GetComponent<T>();
    EXPECT_NE(c, nullptr);
    return *c;
  }

  // The builder's placement of block record r into block b.
  void Place(Bloques& b, const PosicionesBloques& r) {
    b.Object().SetPosition(r.posicionesBloques);
    b.Object().SetRotation(r.rotacionesObjectosZ);
    b.rb->SetKinematic(r.isKinematic);
    b.tipoDeSprite = r.tipoDeBloque;
    unsigned locks = b.rb->Constraints() & ~static_cast<unsigned>(kFreezeRotation);
    b.rb->SetConstraints(r.congelarRotacionZ ? (locks | kFreezeRotation) : locks);
    b.Object().SetActive(true);
    b.Entrada();
  }
  void Place(Enemy& e, Vec3 at, int tipo) {
    e.Object().SetPosition(at);
    e.tipoDeSprite = tipo;
    e.Object().SetParent(enemigos);
    e.Entrada();
    e.Object().SetActive(true);
  }
  void Place(TanqueExplosivo& t, Vec3 at, float rotation) {
    t.Object().SetPosition(at);
    t.Object().SetRotation(rotation);
    t.Entrada();
    t.Object().SetActive(true);
  }
  void Place(Globos& g, Vec3 at, int tipo) {
    g.tipoDeGlobo = tipo;
    g.Object().SetPosition(at);
    g.Entrada();
    g.Object().SetActive(true);
  }
  void Place(ObjectosExtras& e, Vec3 at, int tipo, int index) {
    e.tipoDeObjectosExtras = tipo;
    e.Object().SetPosition(at);
    e.carameloColeccion = index;
    e.Entrada();
    e.Object().SetActive(true);
  }

  // A flat, solid floor at height y.
  void Floor(float y) {
    SceneObject& f = scene().CreateObject("Suelo");
    f.AddComponent<EdgeCollider>(std::vector<Vec2>{{-50, y}, {50, y}});
  }

  void RunSeconds(float s) { rt->RunForSeconds(s); }
  // Runs frames until the game time reaches `t` seconds after `origin`.
  void RunTo(float origin, float t) {
    rt->RunUntil([&] { return Time::TimeSinceStart() >= origin + t; }, 1 << 20);
  }
  float Now() const { return Time::TimeSinceStart(); }

  engine::HeadlessRuntime rt = engine::MakeHeadlessRuntime();
  Content* content = nullptr;
  ObjectPollingSO* so = nullptr;
  GameManager* gm = nullptr;
  SceneObject* group = nullptr;
  SceneObject* enemigos = nullptr;

 private:
  ContentResult loaded_;
};
