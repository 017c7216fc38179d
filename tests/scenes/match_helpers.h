// Reading the assembled match in the tests: the level builder's pools
// against the level's records.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "data/niveles_so.h"
#include "flight/game_manager.h"
#include "level/object_polling_so.h"
#include "objects/bloques.h"
#include "objects/enemy.h"
#include "objects/globos.h"
#include "objects/grass_interactive.h"
#include "objects/objectos_extras.h"
#include "objects/tanque_explosivo.h"
#include "platform/collider.h"
#include "platform/material.h"
#include "platform/terrain.h"

inline bool Near(Vec3 a, Vec3 b, float tolerance = 1e-3f) {
  return std::abs(a.x - b.x) <= tolerance && std::abs(a.y - b.y) <= tolerance;
}

template <class T>
bool AllActive(const std::vector<T*>& pool, bool active) {
  for (const T* item : pool)
    if (item->Object().ActiveSelf() != active) return false;
  return true;
}

// Scene objects in the tree of `object`, itself included.
inline int TreeSize(const SceneObject& object) {
  int n = 1;
  for (const SceneObject* child : object.Children()) n += TreeSize(*child);
  return n;
}

inline float SpritesDissolve(const ObjectPollingSO& so) {
  return Material::GetFloat(so.shadersSo.materialSpriteDesaparecer, "_DissolveSpriteDesaparecer");
}

// Entry i of each pool shows record i: active at the record's place (and
// rotation and type); entries past the records inactive; the enemies group
// holds the level's enemies and no other. `skipExtra` lists extra objects
// that must stay hidden (stored candies); `tolerance` (in units, and in
// degrees for rotations) allows for free bodies settling once the physics
// runs.
inline void ExpectPlaced(const ObjectPollingSO& so, const NivelesSo& n, std::vector<int> skipExtra = {},
                         float tolerance = 1e-3f) {
  auto check = [tolerance](const auto& pool, const auto& records, auto position, auto extra, const char* kind) {
    ASSERT_GE(pool.size(), records.size()) << kind;
    for (std::size_t i = 0; i < pool.size(); ++i) {
      const SceneObject& o = pool[i]->Object();
      if (i >= records.size()) {
        EXPECT_FALSE(o.ActiveSelf()) << kind << " " << i << " is surplus";
        continue;
      }
      EXPECT_TRUE(o.ActiveSelf()) << kind << " " << i;
      EXPECT_TRUE(Near(o.Position(), position(records[i]), tolerance))
          << kind << " " << i << " at " << o.Position().x << ", " << o.Position().y;
      extra(*pool[i], records[i], i);
    }
  };
  auto none = [](const auto&, const auto&, std::size_t) {};
  check(
      so.listaBloques, n.posicionesBloques, [](const auto& r) { return r.posicionesBloques; },
      [tolerance](const Bloques& b, const PosicionesBloques& r, std::size_t i) {
        EXPECT_EQ(b.tipoDeSprite, r.tipoDeBloque) << "block " << i;
        EXPECT_NEAR(b.Object().Rotation(), r.rotacionesObjectosZ, tolerance) << "block " << i;
        EXPECT_EQ(b.Object().Parent(), GameManager::gameManager->objectPollingSO->posicionRespawn);
      },
      "block");
  check(
      so.listaEnemigos, n.posicionesEnemigos, [](const auto& r) { return r.posicionesEnemigos; },
      [](const Enemy& e, const PosicionesEnemigos& r, std::size_t i) {
        EXPECT_EQ(e.tipoDeSprite, r.tipoDeEnemigo) << "enemy " << i;
        EXPECT_EQ(e.Object().Parent(), GameManager::gameManager->enemigos) << "enemy " << i;
      },
      "enemy");
  check(
      so.listaTanques, n.posicionesTanques, [](const auto& r) { return r.posicionesTanques; }, none, "tank");
  check(
      so.listaGlobos, n.posicionesGlobos, [](const auto& r) { return r.posicionesGlobos; },
      [](const Globos& g, const PosicionesGlobos& r, std::size_t i) {
        EXPECT_EQ(g.tipoDeGlobo, r.tipoDeGlobo) << "balloon " << i;
      },
      "balloon");
  check(
      so.listaGrassInteractive, n.posicionesGrassInteractives,
      [](const auto& r) { return r.posicionesGrassInteractive; }, none, "grass");

  const auto& extras = so.listaObjectosExtras;
  ASSERT_GE(extras.size(), n.posicionesObjectosExtras.size());
  for (std::size_t i = 0; i < extras.size(); ++i) {
    const bool shown = i < n.posicionesObjectosExtras.size() &&
                       std::find(skipExtra.begin(), skipExtra.end(), static_cast<int>(i)) == skipExtra.end();
    EXPECT_EQ(extras[i]->Object().ActiveSelf(), shown) << "extra " << i;
    if (!shown) continue;
    EXPECT_TRUE(Near(extras[i]->Object().Position(), n.posicionesObjectosExtras[i].posicionesObjectosExtras));
    EXPECT_EQ(extras[i]->carameloColeccion, static_cast<int>(i));
  }
  EXPECT_EQ(GameManager::gameManager->enemigos->ChildCount(), static_cast<int>(n.posicionesEnemigos.size()));
}
