// The growing, placing and clearing steps of each kind of level object.
// Every growing step creates only what the level needs beyond the pool,
// deactivates each new object at once, and always ends with its placing
// step: pool entry i shows record i, the entries past the level's count stay
// inactive.
#include <cassert>

#include "data/contenedor_datos.h"
#include "data/datos.h"
#include "flight/game_manager.h"
#include "level/object_polling_so.h"
#include "menu/level_manager.h"
#include "objects/bloques.h"
#include "objects/enemy.h"
#include "objects/globos.h"
#include "objects/grass_interactive.h"
#include "objects/objectos_extras.h"
#include "objects/tanque_explosivo.h"
#include "platform/collider.h"
#include "platform/rigidbody.h"
#include "platform/scene.h"
#include "platform/sprite.h"

namespace {

// Grows `pool` to `needed` entries from `tmpl`, each new object under
// `parent`, deactivated right after creation. True if it grew.
template <class T>
bool Grow(std::vector<T*>& pool, std::size_t needed, const TemplateRef& tmpl, SceneObject* parent) {
  if (pool.size() >= needed) return false;
  while (pool.size() < needed) {
    SceneObject& object = tmpl.Get().Instantiate(parent);
    object.SetActive(false);
    T* component = object.GetComponentInChildren<T>(true);
    assert(component && "the template of this pool carries no component of its kind");
    pool.push_back(component);
  }
  return true;
}

// The stored "collected" flag of candy `index` of the level being played.
// No persistence component, or a flag list shorter than the level's extra
// objects, counts as not collected.
bool CandyStored(int index) {
  if (!Datos::datos || !Datos::datos->datosSO) return false;
  const auto& levels = Datos::datos->datosSO->nivelesCargados.caramelo;
  const auto level = static_cast<std::size_t>(LevelManager::nivel - 1);
  if (level >= levels.size()) return false;
  const auto& flags = levels[level].caramelo;
  return static_cast<std::size_t>(index) < flags.size() && flags[static_cast<std::size_t>(index)];
}

}  // namespace

// ---- blocks ----

void ObjectPollingSO::PoolingBloques() {
  const std::size_t n = CurrentLevel().posicionesBloques.size();
  if (Grow(listaBloques, n, prefaps[0], posicionRespawn)) {
    ForBloques();
    ActualizarParticulasBloques();
  } else {
    ForBloques();
  }
}

void ObjectPollingSO::ForBloques() {
  const auto& records = CurrentLevel().posicionesBloques;
  for (std::size_t i = 0; i < records.size(); ++i) {
    const PosicionesBloques& r = records[i];
    Bloques* b = listaBloques[i];
    SceneObject& object = b->Object();
    object.SetPosition(r.posicionesBloques);
    object.SetRotation(r.rotacionesObjectosZ);
    b->rb->SetKinematic(r.isKinematic);
    b->tipoDeSprite = r.tipoDeBloque;
    b->colgado = r.colgado;
    const unsigned locks = b->rb->Constraints() & ~static_cast<unsigned>(kFreezeRotation);
    b->rb->SetConstraints(r.congelarRotacionZ ? locks | kFreezeRotation : locks);
    object.SetActive(true);
    b->Entrada();
  }
}

void ObjectPollingSO::DesactivarPoolingBloques() {
  for (Bloques* b : listaBloques) b->Object().SetActive(false);
}

void ObjectPollingSO::PoolingParticulasBloques() {
  for (Bloques* b : listaBloques) b->Salida();
}

// ---- enemies ----

void ObjectPollingSO::PoolingEnemigos() {
  Grow(listaEnemigos, CurrentLevel().posicionesEnemigos.size(), prefaps[1], nullptr);
  ForEnemigos();
}

// Entrada runs while the enemy is still inactive, so its activation step
// already sees the new type.
void ObjectPollingSO::ForEnemigos() {
  const auto& records = CurrentLevel().posicionesEnemigos;
  SceneObject* group = GameManager::gameManager ? GameManager::gameManager->enemigos : nullptr;
  for (std::size_t i = 0; i < records.size(); ++i) {
    Enemy* e = listaEnemigos[i];
    SceneObject& object = e->Object();
    object.SetPosition(records[i].posicionesEnemigos);
    e->tipoDeSprite = records[i].tipoDeEnemigo;
    object.SetParent(group, true);
    e->Entrada();
    object.SetActive(true);
  }
}

void ObjectPollingSO::DesactivarEnemigos() {
  for (Enemy* e : listaEnemigos) {
    e->DesactivarComponentes();
    e->Object().SetActive(false);
  }
}

// ---- explosive tanks ----

void ObjectPollingSO::PoolingTanques() {
  Grow(listaTanques, CurrentLevel().posicionesTanques.size(), prefaps[2], posicionRespawn);
  ForTanques();
}

void ObjectPollingSO::ForTanques() {
  const auto& records = CurrentLevel().posicionesTanques;
  for (std::size_t i = 0; i < records.size(); ++i) {
    TanqueExplosivo* t = listaTanques[i];
    SceneObject& object = t->Object();
    object.SetPosition(records[i].posicionesTanques);
    object.SetRotation(records[i].rotacionTanques);
    t->Entrada();
    object.SetActive(true);
  }
}

void ObjectPollingSO::DesactivarTanques() {
  for (TanqueExplosivo* t : listaTanques) {
    t->Salida();
    t->Object().SetActive(false);
  }
}

// ---- balloons ----

void ObjectPollingSO::PoolingGlobos() {
  Grow(listaGlobos, CurrentLevel().posicionesGlobos.size(), prefaps[3], posicionRespawn);
  ForGlobos();
}

void ObjectPollingSO::ForGlobos() {
  const auto& records = CurrentLevel().posicionesGlobos;
  for (std::size_t i = 0; i < records.size(); ++i) {
    Globos* g = listaGlobos[i];
    g->tipoDeGlobo = records[i].tipoDeGlobo;
    g->Object().SetPosition(records[i].posicionesGlobos);
    g->Entrada();
    g->Object().SetActive(true);
  }
}

void ObjectPollingSO::DesactivarGlobos() {
  for (Globos* g : listaGlobos) g->Object().SetActive(false);
}

// ---- extra objects (the level's candies) ----

void ObjectPollingSO::PoolingObjectosExtras() {
  Grow(listaObjectosExtras, CurrentLevel().posicionesObjectosExtras.size(), prefaps[4], posicionRespawn);
  ForObjectosExtras();
}

// A candy stored as collected keeps its object inactive; the others keep
// their record index as candy index, so skipping shifts nothing.
void ObjectPollingSO::ForObjectosExtras() {
  const auto& records = CurrentLevel().posicionesObjectosExtras;
  for (std::size_t i = 0; i < records.size(); ++i) {
    if (CandyStored(static_cast<int>(i))) continue;
    ObjectosExtras* o = listaObjectosExtras[i];
    o->tipoDeObjectosExtras = records[i].tipoDeObjectosExtras;
    o->Object().SetPosition(records[i].posicionesObjectosExtras);
    o->carameloColeccion = static_cast<int>(i);
    o->Entrada();
    o->Object().SetActive(true);
  }
}

void ObjectPollingSO::DesactivarObjectosExtras() {
  for (ObjectosExtras* o : listaObjectosExtras) o->Object().SetActive(false);
}

// ---- grass tufts ----

void ObjectPollingSO::PoolingGrassInteractive() {
  Grow(listaGrassInteractive, CurrentLevel().posicionesGrassInteractives.size(), prefaps[5], nullptr);
  ForGrasInteractive();
}

// Grass has no parent: its local values are world values. It has no entry
// step; the record's type gives its sprite and collider size directly.
void ObjectPollingSO::ForGrasInteractive() {
  const auto& records = CurrentLevel().posicionesGrassInteractives;
  for (std::size_t i = 0; i < records.size(); ++i) {
    const PosicionesGrassInteractive& r = records[i];
    const TiposGrassInteractive& type = tiposGrassInteractive[static_cast<std::size_t>(r.tipoGrassInteractive)];
    GrassInteractive* g = listaGrassInteractive[i];
    SceneObject& object = g->Object();
    object.SetLocalPosition(r.posicionesGrassInteractive);
    object.SetLocalRotation(r.rotacionZ);
    g->spriteRenderer->SetSprite(type.sprite);
    g->boxCollider2D->SetSize(type.sizeBoxCollider);
    object.SetActive(true);
  }
}

void ObjectPollingSO::DesactivarGrassInteractive() {
  for (GrassInteractive* g : listaGrassInteractive) g->Object().SetActive(false);
}
