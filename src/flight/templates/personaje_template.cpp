#include "flight/templates/personaje_template.h"

#include "core/draw_orders.h"
#include "flight/ball.h"
#include "flight/game_manager.h"
#include "flight/skin_accesorio.h"
#include "platform/assets.h"
#include "platform/collider.h"
#include "platform/force_field.h"
#include "platform/particles.h"
#include "platform/physics.h"
#include "platform/rigidbody.h"
#include "platform/sprite.h"
#include "platform/trail.h"

namespace {
// Characters draw over the level's blocks and enemies.
constexpr float kTapTargetRadius = 1.2f;

// A steady trickle without an opening burst: at 18 per second and at most 0.6 s of life, no more
// than about 11 particles are alive at once. Each fades from alpha 0.8 to 0 instead of vanishing.
ParticleSettings FlightParticles() {
  ParticleSettings p;
  p.burstCount = 0;
  p.ratePerSecond = 18;
  p.looping = true;
  p.lifetimeMin = 0.3f;
  p.lifetimeMax = 0.6f;
  p.speedMin = 0.2f;
  p.speedMax = 0.8f;
  p.sizeMin = 0.08f;
  p.sizeMax = 0.16f;
  p.gravity = {0, 0};
  p.startColor = {1, 1, 1, 0.8f};
  p.endColor = {1, 1, 1, 0};
  p.playOnActivate = true;
  return p;
}
}  // namespace

ObjectTemplate PersonajeTemplate() {
  return ObjectTemplate(kPersonajeTemplateName, [](SceneObject& root) {
    const AssetRegistry& assets = AssetRegistry::Get();
    Scene& scene = root.GetScene();
    root.SetName(kPersonajeTemplateName);
    root.SetTag(GameManager::tagPersonaje);

    auto& rb = root.AddComponent<Rigidbody>();
    rb.SetBodyType(BodyType::Kinematic);
    rb.SetMass(1.5f);
    rb.SetGravityScale(1);  // the slingshot's prediction assumes 1
    rb.SetBullet(true);

    auto& ball = root.AddComponent<Ball>();

    auto& body = root.AddComponent<SpriteRenderer>();
    body.SetSprite(assets.Sprite("personaje_00_reposo"));
    body.SetSortingOrder(DrawOrder::kPersonaje);

    auto& trail = root.AddComponent<TrailRenderer>();
    trail.SetTime(0.6f);
    trail.SetWidth(0.45f, 0.05f);
    trail.SetSortingOrder(DrawOrder::kPersonajeEstela);
    trail.SetEnabled(false);

    auto& col = root.AddComponent<CircleCollider>(0.51f);
    col.SetBounciness(0.2f);
    col.SetEnabled(false);

    // The tap target: wider than the body, so a finger finds a character in
    // full flight, never narrower on screen than a finger (zoomed out on a
    // phone the 1.2 units are a few millimetres), and on a layer that meets
    // nothing, so that it only takes taps and never reaches water, grass or
    // bounds before the body does.
    auto& colHabilidad = root.AddComponent<CircleCollider>(kTapTargetRadius);
    colHabilidad.SetTrigger(true);
    colHabilidad.SetFingerSized(true);
    colHabilidad.SetLayer(kTapTargetLayer);
    for (int layer = 0; layer < Physics::kLayerCount; ++layer)
      Physics::SetLayerCollision(kTapTargetLayer, layer, false);
    colHabilidad.SetEnabled(false);

    auto& field = root.AddComponent<ForceField>(60.f, ForceFalloff::InverseLinear);
    field.SetEnabled(false);

    SceneObject& efecto = scene.CreateObject("Efecto", &root);
    efecto.SetTag(GameManager::tagExplosiones);
    auto& col2 = efecto.AddComponent<CircleCollider>(0.51f);
    col2.SetTrigger(true);
    col2.SetEnabled(false);

    SceneObject& rastreo = scene.CreateObject("Rastreo", &root);
    auto& particulas = rastreo.AddComponent<ParticleEmitter>();
    particulas.settings = FlightParticles();
    particulas.SetSheetSprite(0, assets.Sprite("chispa_00"));
    particulas.SetSortingOrder(DrawOrder::kPersonajeChispas);
    rastreo.SetActive(false);

    SceneObject& ojos = scene.CreateObject("OjosExplosion", &root);
    auto& overlay = ojos.AddComponent<SpriteRenderer>();
    overlay.SetSprite(assets.Sprite("explosion_0"));
    overlay.SetSortingOrder(DrawOrder::kPersonajeExplosion);
    overlay.SetEnabled(false);

    // What the chosen skin puts on the character (the match controller
    // dresses it), over the body and under a blast.
    SceneObject& vestido = scene.CreateObject("Accesorio", &root);
    auto& accesorio = vestido.AddComponent<SpriteRenderer>();
    accesorio.SetSortingOrder(DrawOrder::kPersonajeAccesorio);
    accesorio.SetEnabled(false);
    auto& skin = vestido.AddComponent<SkinAccesorio>();
    skin.cuerpo = &body;
    skin.accesorio = &accesorio;

    ball.trailRenderer = &trail;
    ball.spriteRenderer = &body;
    ball.spriteOjosExplosion = &overlay;
    ball.rb = &rb;
    ball.col = &col;
    ball.col2 = &col2;
    ball.colHabilidad = &colHabilidad;
    ball.pointEffector = &field;
    ball.particulasRastreo = &particulas;
  });
}
