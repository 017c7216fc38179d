#include "runner/match_dump.h"

#include <cmath>
#include <fstream>
#include <iostream>

#include "engine/scene/runtime.h"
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
#include "platform/material.h"
#include "platform/physics.h"
#include "platform/terrain.h"
#include "scenes/game_setup.h"

namespace {

using json = nlohmann::ordered_json;

json Placed(const Component& c) {
  const SceneObject& o = c.Object();
  Vec3 p = o.Position();
  return json{
      {"active", o.ActiveSelf()}, {"x", DumpRound(p.x)}, {"y", DumpRound(p.y)}, {"rotation", DumpRound(o.Rotation())}};
}

template <class T, class F>
json List(const std::vector<T*>& pool, F extra) {
  json out = json::array();
  for (const T* item : pool) {
    json entry = Placed(*item);
    extra(*item, entry);
    out.push_back(std::move(entry));
  }
  return out;
}

int GrassType(const ObjectPollingSO& so, const GrassInteractive& g) {
  if (!g.spriteRenderer) return -1;
  for (std::size_t t = 0; t < so.tiposGrassInteractive.size(); ++t)
    if (so.tiposGrassInteractive[t].sprite == g.spriteRenderer->Sprite()) return static_cast<int>(t);
  return -1;
}

}  // namespace

double DumpRound(double v) { return std::round(v * 1e6) / 1e6; }

namespace {

void AddLevelDump(json& out, const DumpInput& in) {
  const ObjectPollingSO& so = in.game.content->objectPollingSO;
  json pools;
  pools["listaBloques"] = List(so.listaBloques, [](const Bloques& b, json& e) { e["type"] = b.tipoDeSprite; });
  pools["listaEnemigos"] = List(so.listaEnemigos, [](const Enemy& b, json& e) { e["type"] = b.tipoDeSprite; });
  pools["listaTanques"] = List(so.listaTanques, [](const TanqueExplosivo&, json&) {});
  pools["listaGlobos"] = List(so.listaGlobos, [](const Globos& b, json& e) { e["type"] = b.tipoDeGlobo; });
  pools["listaObjectosExtras"] = List(so.listaObjectosExtras, [](const ObjectosExtras& b, json& e) {
    e["type"] = b.tipoDeObjectosExtras;
    e["candy"] = b.carameloColeccion;
  });
  pools["listaGrassInteractive"] = List(so.listaGrassInteractive,
                                        [&so](const GrassInteractive& g, json& e) { e["type"] = GrassType(so, g); });

  json terrain = json::array();
  for (const TerrainRenderer* t : so.listaSpriteShape)
    terrain.push_back({{"active", t->Object().ActiveSelf()}, {"y", DumpRound(t->Object().Position().y)}});
  json edges = json::array();
  for (const EdgeCollider* e : so.listaSpriteShapeEdgesColliders)
    edges.push_back({{"active", e->Object().ActiveSelf()}, {"points", e->Points().size()}});

  out["pools"] = std::move(pools);
  out["terrain"] = std::move(terrain);
  out["edgeColliders"] = std::move(edges);
  const GameManager* gm = GameManager::gameManager;
  if (gm && gm->honda) {
    Vec3 h = gm->honda->Position();
    out["honda"] = {{"x", DumpRound(h.x)}, {"y", DumpRound(h.y)}};
  } else {
    out["honda"] = nullptr;
  }
  out["dissolve"] = {
      {"sprites", DumpRound(Material::GetFloat(so.shadersSo.materialSpriteDesaparecer, "_DissolveSpriteDesaparecer"))},
      {"grass", DumpRound(Material::GetFloat(so.shadersSo.materialGrassInteractive, "_DissolveGrassInteractive"))}};
  if (gm) {
    out["score"] = gm->score;
    out["sumarPuntos"] = gm->sumarPuntos;
    out["enemies"] = gm->enemigos ? gm->enemigos->ChildCount() : 0;
  }
}

}  // namespace

json MatchDump(const DumpInput& in) {
  json out;
  out["time"] = DumpRound(in.runtime.Time().unscaledTime - in.start);
  out["nivel"] = LevelManager::nivel;
  switch (Physics::GetSimulationMode()) {
    case SimulationMode::Fixed: out["physics"] = "fixed"; break;
    case SimulationMode::PerFrame: out["physics"] = "per-frame"; break;
    case SimulationMode::Script: out["physics"] = "script"; break;
  }
  out["instantiated"] = in.runtime.Scenes().Active().CreatedCount();
  // The match's own state only while a match is shown: a run of the whole
  // game may end in the menu, where the pools hold nothing.
  if (GameManager::gameManager != nullptr) {
    AddLevelDump(out, in);
    AddCardCameraDump(out);
    AddFlightDump(out, in);
    AddTutorialDump(out);
  }
  AddOutcomeDump(out);
  AddLedgerDump(out, in);
  AddSessionDump(out, in);
  return out;
}

bool WriteDump(const std::string& path, const json& dump, std::string& error) {
  const std::string text = dump.dump(1);
  if (path == "-") {
    std::cout << text << '\n';
    return true;
  }
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text << '\n';
  out.flush();
  if (!out) {
    error = path + ": the dump cannot be written";
    return false;
  }
  return true;
}
