// Four effect-pool templates and the terrain piece, each built in one
// place. Sizes are world units; the bursts are short so that a pool of a few
// objects is seldom taken over while still playing.
#include "level/templates/level_templates.h"
#include "core/draw_orders.h"
#include "level/pooled_effect.h"
#include "platform/assets.h"
#include "platform/particles.h"
#include "platform/sprite.h"
#include "platform/terrain.h"

namespace {

SpriteRef SpriteNamed(const char* name) { return AssetRegistry::Get().Sprite(name); }

// A one-shot burst that frees its object for the next spawn when done.
ParticleEmitter& AddBurst(SceneObject& root, const char* sprite, ParticleSettings settings) {
  settings.playOnActivate = true;
  settings.deactivateWhenDone = true;
  settings.ratePerSecond = 0;
  auto& emitter = root.AddComponent<ParticleEmitter>();
  emitter.settings = settings;
  emitter.SetSheetSprite(0, SpriteNamed(sprite));
  emitter.SetSortingOrder(DrawOrder::kEfectos);
  return emitter;
}

void BuildWaterSplash(SceneObject& root) {
  ParticleSettings s;
  s.burstCount = 16;
  s.lifetimeMin = 0.5f;
  s.lifetimeMax = 0.9f;
  s.speedMin = 3;
  s.speedMax = 7;
  s.directionDegrees = 90;
  s.spreadDegrees = 70;
  s.sizeMin = 0.15f;
  s.sizeMax = 0.3f;
  s.startColor = {0.75f, 0.9f, 1, 1};
  s.endColor = {0.75f, 0.9f, 1, 0};
  AddBurst(root, "gota_agua", s);
}

// The sheet sprite is replaced by the block's debris sprite at each spawn.
void BuildBlockDebris(SceneObject& root) {
  ParticleSettings s;
  s.burstCount = 10;
  s.lifetimeMin = 0.6f;
  s.lifetimeMax = 1.0f;
  s.speedMin = 2;
  s.speedMax = 6;
  s.spreadDegrees = 360;
  s.sizeMin = 0.25f;
  s.sizeMax = 0.5f;
  s.endSizeFactor = 0.5f;
  s.spinDegreesPerSecond = 360;
  s.endColor = {1, 1, 1, 0};
  AddBurst(root, "astilla_madera", s);
}

// The sheet sprite is the character type's burst sprite, set at each spawn.
void BuildCharacterBurst(SceneObject& root) {
  ParticleSettings s;
  s.burstCount = 14;
  s.lifetimeMin = 0.3f;
  s.lifetimeMax = 0.6f;
  s.speedMin = 2;
  s.speedMax = 4;
  s.gravity = {0, 0};
  s.sizeMin = 0.3f;
  s.sizeMax = 0.5f;
  AddBurst(root, "chispa_00", s);
}

void BuildGrassBurst(SceneObject& root) {
  ParticleSettings s;
  s.burstCount = 9;
  s.lifetimeMin = 0.5f;
  s.lifetimeMax = 0.9f;
  s.speedMin = 1.5f;
  s.speedMax = 3.5f;
  s.directionDegrees = 90;
  s.spreadDegrees = 140;
  s.gravity = {0, -4};
  s.sizeMin = 0.2f;
  s.sizeMax = 0.35f;
  s.spinDegreesPerSecond = 270;
  AddBurst(root, "hoja_pasto", s);
}

// The parts of the effects of tags 6 to 8: bursts that the effect plays and
// flashes, each on a child object of its own, in the order the spawn
// operations take them (level/object_polling_so.h).
ParticleEmitter& AddPart(SceneObject& root, const char* name, const char* sprite, ParticleSettings settings,
                         int order = DrawOrder::kEfectos) {
  SceneObject& part = root.GetScene().CreateObject(name, &root);
  settings.playOnActivate = false;
  settings.deactivateWhenDone = false;
  settings.ratePerSecond = 0;
  auto& emitter = part.AddComponent<ParticleEmitter>();
  emitter.settings = settings;
  emitter.SetSheetSprite(0, SpriteNamed(sprite));
  emitter.SetSortingOrder(order);
  root.GetComponent<PooledEffect>()->bursts.push_back(&emitter);
  return emitter;
}

void AddFlash(SceneObject& root, const char* name, const char* sprite, int order) {
  SceneObject& part = root.GetScene().CreateObject(name, &root);
  auto& renderer = part.AddComponent<SpriteRenderer>();
  renderer.SetSprite(SpriteNamed(sprite));
  renderer.SetSortingOrder(order);
  renderer.SetEnabled(false);
  PooledEffect::Flash flash;
  flash.sprite = &renderer;
  root.GetComponent<PooledEffect>()->flashes.push_back(flash);
}

// A hard impact: a puff of dust thrown off the surface, then splinters of
// the block's material (the sheet sprite is set at each spawn).
void BuildImpactDust(SceneObject& root) {
  root.AddComponent<PooledEffect>();
  ParticleSettings dust;
  dust.burstCount = 6;
  dust.lifetimeMin = 0.45f;
  dust.lifetimeMax = 0.85f;
  dust.speedMin = 0.6f;
  dust.speedMax = 2.2f;
  dust.spreadDegrees = 150;
  dust.gravity = {0, 0.4f};
  dust.sizeMin = 0.35f;
  dust.sizeMax = 0.7f;
  dust.endSizeFactor = 2.2f;
  dust.spinDegreesPerSecond = 60;
  dust.startColor = {0.93f, 0.89f, 0.83f, 0.85f};
  dust.endColor = {0.93f, 0.89f, 0.83f, 0};
  AddPart(root, "Polvo", "polvo", dust);

  ParticleSettings splinters;
  splinters.burstCount = 4;
  splinters.lifetimeMin = 0.5f;
  splinters.lifetimeMax = 0.9f;
  splinters.speedMin = 2.5f;
  splinters.speedMax = 6;
  splinters.spreadDegrees = 120;
  splinters.sizeMin = 0.2f;
  splinters.sizeMax = 0.38f;
  splinters.endSizeFactor = 0.7f;
  splinters.spinDegreesPerSecond = 540;
  splinters.startColor = {1, 1, 1, 1};
  splinters.endColor = {1, 1, 1, 0};
  AddPart(root, "Astillas", "astilla_madera", splinters);
}

// A blast: the shock ring out to the blast's reach, embers thrown wide and
// a cloud of smoke left behind.
void BuildBlastRing(SceneObject& root) {
  root.AddComponent<PooledEffect>();
  AddFlash(root, "Onda", "onda_expansiva", DrawOrder::kEfectosDestello);

  ParticleSettings embers;
  embers.burstCount = 18;
  embers.lifetimeMin = 0.35f;
  embers.lifetimeMax = 0.8f;
  embers.speedMin = 4;
  embers.speedMax = 9;
  embers.gravity = {0, -6};
  embers.sizeMin = 0.3f;
  embers.sizeMax = 0.55f;
  embers.endSizeFactor = 0.3f;
  embers.startColor = {1, 0.78f, 0.32f, 1};
  embers.endColor = {1, 0.38f, 0.12f, 0};
  AddPart(root, "Brasas", "brasa", embers, DrawOrder::kEfectosChispas);

  ParticleSettings smoke;
  smoke.burstCount = 8;
  smoke.lifetimeMin = 0.8f;
  smoke.lifetimeMax = 1.3f;
  smoke.speedMin = 0.5f;
  smoke.speedMax = 1.8f;
  smoke.gravity = {0, 0.8f};
  smoke.sizeMin = 0.8f;
  smoke.sizeMax = 1.4f;
  smoke.endSizeFactor = 1.8f;
  smoke.spinDegreesPerSecond = 40;
  smoke.startColor = {0.55f, 0.5f, 0.48f, 0.55f};
  smoke.endColor = {0.75f, 0.72f, 0.7f, 0};
  AddPart(root, "Humo", "polvo", smoke);
}

// An enemy's end: a ring and sparkles of its colour; for the last one also
// a burst of rays turning behind it (the second flash).
void BuildEnemyFlash(SceneObject& root) {
  root.AddComponent<PooledEffect>();
  AddFlash(root, "Rayos", "destello_rayos", DrawOrder::kEfectos);
  AddFlash(root, "Anillo", "onda_expansiva", DrawOrder::kEfectosDestello);

  ParticleSettings sparkles;
  sparkles.burstCount = 10;
  sparkles.lifetimeMin = 0.4f;
  sparkles.lifetimeMax = 0.8f;
  sparkles.speedMin = 2;
  sparkles.speedMax = 4.5f;
  sparkles.gravity = {0, -2};
  sparkles.sizeMin = 0.28f;
  sparkles.sizeMax = 0.5f;
  sparkles.endSizeFactor = 0.3f;
  sparkles.spinDegreesPerSecond = 240;
  AddPart(root, "Chispas", "destello_chispa", sparkles, DrawOrder::kEfectosChispas);
}

void BuildTerrainShape(SceneObject& root) { root.AddComponent<TerrainRenderer>(); }

}  // namespace

void RegisterLevelTemplates(TemplateRegistry& registry) {
  using namespace level_templates;
  registry.Register(kParticulasAgua, ObjectTemplate(kParticulasAgua, BuildWaterSplash));
  registry.Register(kParticulasBloques, ObjectTemplate(kParticulasBloques, BuildBlockDebris));
  registry.Register(kParticulasPersonaje, ObjectTemplate(kParticulasPersonaje, BuildCharacterBurst));
  registry.Register(kParticulasPasto, ObjectTemplate(kParticulasPasto, BuildGrassBurst));
  registry.Register(kPolvoImpacto, ObjectTemplate(kPolvoImpacto, BuildImpactDust));
  registry.Register(kOndaExplosion, ObjectTemplate(kOndaExplosion, BuildBlastRing));
  registry.Register(kDestelloEnemigo, ObjectTemplate(kDestelloEnemigo, BuildEnemyFlash));
  registry.Register(kTerrainShape, ObjectTemplate(kTerrainShape, BuildTerrainShape));
}
