// Four effect-pool templates and the terrain piece, each built in one
// place. Sizes are world units; the bursts are short so that a pool of a few
// objects is seldom taken over while still playing.
#include "level/templates/level_templates.h"
#include "core/draw_orders.h"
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

void BuildTerrainShape(SceneObject& root) { root.AddComponent<TerrainRenderer>(); }

}  // namespace

void RegisterLevelTemplates(TemplateRegistry& registry) {
  using namespace level_templates;
  registry.Register(kParticulasAgua, ObjectTemplate(kParticulasAgua, BuildWaterSplash));
  registry.Register(kParticulasBloques, ObjectTemplate(kParticulasBloques, BuildBlockDebris));
  registry.Register(kParticulasPersonaje, ObjectTemplate(kParticulasPersonaje, BuildCharacterBurst));
  registry.Register(kParticulasPasto, ObjectTemplate(kParticulasPasto, BuildGrassBurst));
  registry.Register(kTerrainShape, ObjectTemplate(kTerrainShape, BuildTerrainShape));
}
