// A headless match-like setting for the level objects: the authored content
// loaded, the object and effect templates registered, the audio player, the
// match interface with UIManager, a progress record (Datos, reading no file) and
// a match controller (its creation step fills the effect pools; it is then
// switched off so that it never builds a level); helpers that pool and place
// objects the way the level builder does, deliver physics events directly
// and read the effect sounds asked for.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "content/content_loader.h"
#include "data/datos.h"
#include "engine/headless/headless_runtime.h"
#include "flight/game_manager.h"
#include "hud/templates/match_interface.h"
#include "hud/ui_manager.h"
#include "level/object_polling_so.h"
#include "level/templates/level_templates.h"
#include "menu/audio_manager.h"
#include "menu/audio_manager_so.h"
#include "menu/templates/audio_manager_template.h"
#include "objects/bloques.h"
#include "objects/enemy.h"
#include "objects/explosion_habilidad2.h"
#include "objects/globos.h"
#include "objects/grass_interactive.h"
#include "objects/objectos.h"
#include "objects/objectos_extras.h"
#include "objects/tanque_explosivo.h"
#include "objects/templates/object_templates.h"
#include "platform/material.h"
#include "platform/particles.h"
#include "platform/physics.h"
#include "platform/time.h"
#include "platform/tween.h"
#include "platform/ui.h"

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

    // The progress record is a new player's with the content's ability
    // table; its object stays inactive so that no file is read.
    datosSO.habilidades = content->balance.habilidades;
    SceneObject& datosObject = scene().CreateObject("Datos");
    datosObject.SetActive(false);
    Datos::datos = &datosObject.AddComponent<Datos>(&datosSO);
    audioSO = AudioManagerSOFromAssets();
    AudioManagerTemplate(&audioSO).Instantiate(scene());
    SceneObject& uiObject = scene().CreateObject("UIManager");
    uiObject.SetActive(false);
    ui = &uiObject.AddComponent<UIManager>();
    ui->contenedorDatos = &content->contenedorDatos;
    SceneObject& canvas = scene().CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    BuildMatchInterface(canvas, *ui);
    uiObject.SetActive(true);
    // Switched off like the match controller: its own first frame would
    // start the attempt's experience afresh after what a test's first frame
    // already gathered.
    ui->SetEnabled(false);

    SceneObject& gmObject = scene().CreateObject("GameManager");
    gmObject.SetActive(false);
    gm = &gmObject.AddComponent<GameManager>();
    gm->objectPollingSO = so;
    gm->contenedorDatos = &content->contenedorDatos;
    gm->explosiones = &content->fondos.at("explosiones");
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
    rt.runtime.reset();
    GameManager::gameManager = nullptr;
    UIManager::uIManager = nullptr;
    AudioManager::audioManager = nullptr;
    Datos::datos = nullptr;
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
    b.colgado = r.colgado;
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

  // Physics events delivered straight to an object's components, as the
  // physics facility does after a step: a contact whose relative velocity
  // is `v` (other side minus this side), and the start of an overlap.
  static void Hit(Component& c, Vec2 v, Collider* other = nullptr, Rigidbody* otherBody = nullptr) {
    Contact contact;
    contact.otherCollider = other;
    contact.otherRigidbody = otherBody;
    contact.relativeVelocity = v;
    for (const auto& comp : c.Object().Components()) ComponentEvents::ContactBegin(*comp, contact);
  }
  static void Enter(Component& c, Collider& other) {
    for (const auto& comp : c.Object().Components()) ComponentEvents::TriggerBegin(*comp, other);
  }
  // A trigger box tagged `tag`, standing alone at `at` (a static collider).
  Collider& TaggedTrigger(const char* tag, Vec3 at = {0, 0, 0}, Vec2 size = {1, 1}) {
    SceneObject& o = scene().CreateObject(tag);
    o.SetTag(tag);
    o.SetPosition(at);
    auto& box = o.AddComponent<BoxCollider>(size);
    box.SetTrigger(true);
    return box;
  }
  // A collider that only names `tag` for a delivered event: it takes part
  // in no step.
  Collider& TagOnly(const char* tag) {
    Collider& c = TaggedTrigger(tag);
    c.SetEnabled(false);
    return c;
  }
  // A velocity whose squared length, computed as the rules do (x * x +
  // y * y in floats), is exactly v2: thresholds are met at their value.
  static Vec2 SquaredSpeed(float v2) {
    const float inf = std::numeric_limits<float>::infinity();
    for (int step = 0; step < 4000; ++step) {
      const float x = std::sqrt(v2) * (1 - static_cast<float>(step) / 4000);
      float y = std::sqrt(std::max(v2 - x * x, 0.f));
      for (int k = 0; k < 4; ++k) {
        if (x * x + y * y == v2) return {x, y};
        y = std::nextafter(y, x * x + y * y < v2 ? inf : 0.f);
      }
    }
    ADD_FAILURE() << "no float velocity has the squared length " << v2;
    return {};
  }

  // A stand-in for a character: a body with a solid circle of radius 0.5
  // and, on a child tagged `tag` (none if empty), a trigger circle, as the
  // character's effect collider is.
  struct Stand {
    SceneObject* object = nullptr;
    Rigidbody* rb = nullptr;
    CircleCollider* col = nullptr;
    CircleCollider* effect = nullptr;
  };
  Stand Character(Vec3 at, BodyType type, const char* tag = "", float effectRadius = 0.5f) {
    Stand s;
    s.object = &scene().CreateObject("Personaje");
    s.object->SetTag("Personaje");
    s.object->SetPosition(at);
    s.rb = &s.object->AddComponent<Rigidbody>();
    s.rb->SetBodyType(type);
    s.rb->SetBullet(true);
    s.col = &s.object->AddComponent<CircleCollider>(0.5f);
    if (*tag) {
      SceneObject& efecto = scene().CreateObject("Efecto", s.object);
      efecto.SetTag(tag);
      s.effect = &efecto.AddComponent<CircleCollider>(effectRadius);
      s.effect->SetTrigger(true);
    }
    return s;
  }

  // The effect sound numbers asked for since the start, in order (the
  // number is the one in the clip's name, "efecto_NN_...").
  std::vector<int> EffectSounds() const {
    std::vector<int> out;
    for (const engine::SoundRecord& r : rt.Sounds())
      if (r.clip.rfind("efecto_", 0) == 0) out.push_back(std::atoi(r.clip.c_str() + 7));
    return out;
  }
  // How many times effect sound `numero` was asked for.
  int EffectCount(int numero) const {
    const std::vector<int> s = EffectSounds();
    return static_cast<int>(std::count(s.begin(), s.end(), numero));
  }
  // The objects of effect pool `tag` that are active.
  int ActiveInPool(int tag) const {
    int n = 0;
    for (SceneObject* o : so->poolP.at(tag)) n += o->ActiveSelf() ? 1 : 0;
    return n;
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
  UIManager* ui = nullptr;
  DatosSO datosSO;
  AudioManagerSO audioSO;
  SceneObject* group = nullptr;
  SceneObject* enemigos = nullptr;

 private:
  ContentResult loaded_;
};
