// The effect pools: creation, the spawn operations (a queue rotation and a
// reposition each), the growth of the debris pool and the clearing of the
// scatter objects.
#include <cmath>

#include "data/contenedor_datos.h"
#include "level/object_polling_so.h"
#include "level/pooled_effect.h"
#include "platform/particles.h"
#include "platform/rigidbody.h"
#include "platform/scene.h"

namespace {

// Takes the front object of the queue and puts it at the back; the caller
// sets it up. An empty or missing pool (an authoring error) gives nullptr.
SceneObject* Rotate(std::map<int, std::deque<SceneObject*>>& pools, int tag) {
  auto it = pools.find(tag);
  if (it == pools.end() || it->second.empty()) return nullptr;
  std::deque<SceneObject*>& queue = it->second;
  SceneObject* object = queue.front();
  queue.pop_front();
  queue.push_back(object);
  return object;
}

// Sets the first texture-sheet sprite of the effect's emitter, then
// activates it: activation plays the burst, unless the object taken is still
// active from its last spawn (then it is only moved).
void SpawnWithSprite(SceneObject& object, Vec2 posicion, SpriteRef sprite) {
  object.SetPosition(Vec3(posicion, 0));
  if (auto* emitter = object.GetComponentInChildren<ParticleEmitter>(true)) emitter->SetSheetSprite(0, sprite);
  object.SetActive(true);
}

// The effects of tags 6 to 8 name their parts by position
// (level/templates/level_templates.h); an effect without them shows nothing.
PooledEffect* TakeEffect(std::map<int, std::deque<SceneObject*>>& pools, int tag, std::size_t flashes,
                         std::size_t bursts) {
  SceneObject* object = Rotate(pools, tag);
  PooledEffect* effect = object ? object->GetComponent<PooledEffect>() : nullptr;
  if (!effect || effect->flashes.size() < flashes || effect->bursts.size() < bursts) return nullptr;
  return effect;
}

}  // namespace

void ObjectPollingSO::PoolParticulas() {
  for (const ObjectPoolingParticulas& d : objectPoolingParticulas) {
    std::deque<SceneObject*> queue;
    for (int i = 0; i < d.size; ++i) {
      SceneObject& object = d.prefap.Get().Instantiate();
      object.SetActive(false);
      queue.push_back(&object);
    }
    poolP[d.tag] = std::move(queue);
  }
}

void ObjectPollingSO::SpawnParticulas(Vec2 posicion, int tipoDeParticulas) {
  SceneObject* object = Rotate(poolP, tipoDeParticulas);
  if (!object) return;
  object->SetPosition(Vec3(posicion, 0));
  object->SetActive(true);
}

void ObjectPollingSO::SpawnParticulasPersonajes(Vec2 posicion, int tipoDeParticulas) {
  SceneObject* object = Rotate(poolP, 2);
  if (!object) return;
  SpawnWithSprite(*object, posicion,
                  contenedorDatos->personajes[static_cast<std::size_t>(tipoDeParticulas)].spriteExplosion);
}

void ObjectPollingSO::SpawnParticulasBloques(Vec2 posicion, SpriteRef sprite) {
  SceneObject* object = Rotate(poolP, 1);
  if (!object) return;
  SpawnWithSprite(*object, posicion, sprite);
}

void ObjectPollingSO::SpawnHabilidad3(Vec3 posicion, float y) {
  SceneObject* object = Rotate(poolP, 4);
  if (!object) return;
  object->SetPosition(posicion);
  object->SetActive(true);
  // Asleep first, so the push starts from rest whatever the object did
  // before it was taken.
  if (auto* body = object->GetComponent<Rigidbody>()) {
    body->Sleep();
    body->AddForce({30, y}, ForceMode::Impulse);
  }
}

void ObjectPollingSO::SpawnPolvo(Vec2 punto, Vec2 normal, SpriteRef astilla, float fuerza) {
  PooledEffect* effect = TakeEffect(poolP, 6, 0, 2);
  if (!effect) return;
  const float k = Clamp(fuerza, 0.f, 1.f);
  const float away = std::atan2(normal.y, normal.x) * kRadToDeg;
  ParticleSettings& dust = effect->bursts[0]->settings;
  dust.burstCount = 4 + static_cast<int>(6 * k);
  dust.directionDegrees = away;
  ParticleSettings& splinters = effect->bursts[1]->settings;
  splinters.burstCount = 2 + static_cast<int>(6 * k);
  splinters.directionDegrees = away;
  effect->bursts[1]->SetSheetSprite(0, astilla);
  effect->Play(punto);
}

// The ring ends a little past the reach, its rim where the blast stops; the
// embers fly about as far.
void ObjectPollingSO::SpawnOnda(Vec2 centro, float radio) {
  PooledEffect* effect = TakeEffect(poolP, 7, 1, 2);
  if (!effect) return;
  PooledEffect::Flash& ring = effect->flashes[0];
  ring.from = 0.2f;
  ring.to = radio * 1.1f;
  ring.seconds = 0.45f;
  ring.color = {1, 0.8f, 0.45f, 1};
  ParticleSettings& embers = effect->bursts[0]->settings;
  embers.speedMin = 2.5f * radio;
  embers.speedMax = 4.5f * radio;
  embers.burstCount = 14 + static_cast<int>(6 * radio);
  ParticleSettings& smoke = effect->bursts[1]->settings;
  smoke.sizeMin = 0.45f * radio;
  smoke.sizeMax = 0.7f * radio;
  effect->Play(centro);
}

void ObjectPollingSO::SpawnDestello(Vec2 centro, ColorF color, bool ultimo) {
  PooledEffect* effect = TakeEffect(poolP, 8, 2, 1);
  if (!effect) return;
  const ColorF light{0.5f + color.r * 0.5f, 0.5f + color.g * 0.5f, 0.5f + color.b * 0.5f, 1};
  PooledEffect::Flash& rays = effect->flashes[0];
  rays.seconds = ultimo ? 1.1f : 0;
  rays.from = 0.4f;
  rays.to = 2.6f;
  rays.spin = 70;
  rays.color = {1, 0.97f, 0.82f, 0.95f};
  PooledEffect::Flash& ring = effect->flashes[1];
  ring.seconds = ultimo ? 0.7f : 0.4f;
  ring.from = 0.2f;
  ring.to = ultimo ? 3.2f : 1.3f;
  ring.color = light;
  ParticleSettings& sparkles = effect->bursts[0]->settings;
  sparkles.burstCount = ultimo ? 24 : 10;
  sparkles.speedMax = ultimo ? 7.f : 4.5f;
  sparkles.startColor = light;
  sparkles.endColor = {light.r, light.g, light.b, 0};
  effect->Play(centro);
}

void ObjectPollingSO::ActualizarParticulasBloques() {
  const std::size_t n = CurrentLevel().posicionesBloques.size();
  std::deque<SceneObject*>& queue = poolP[1];
  if (queue.size() >= n) return;
  const TemplateRef& tmpl = objectPoolingParticulas[1].prefap;
  while (queue.size() < n) {
    SceneObject& object = tmpl.Get().Instantiate();
    object.SetActive(false);
    queue.push_back(&object);
  }
}

void ObjectPollingSO::DesactivarBananas() {
  auto it = poolP.find(4);
  if (it == poolP.end() || it->second.empty()) return;
  std::deque<SceneObject*>& queue = it->second;
  // A full turn of s = the pool's authored size puts every object back where
  // it was.
  const int s = objectPoolingParticulas[4].size;
  for (int i = 0; i < s; ++i) {
    SceneObject* object = queue.front();
    queue.pop_front();
    if (object->ActiveSelf()) object->SetActive(false);
    queue.push_back(object);
  }
}
