// The effect pools: creation, the spawn operations (a queue rotation and a
// reposition each), the growth of the debris pool and the clearing of the
// scatter objects.
#include "data/contenedor_datos.h"
#include "level/object_polling_so.h"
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
