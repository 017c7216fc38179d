#include "match_sim.h"

#include <cmath>

#include "command_line.h"
#include "core/match_scene.h"
#include "flight/game_manager.h"
#include "level/object_polling_so.h"
#include "menu/level_manager.h"
#include "objects/bloques.h"
#include "objects/enemy.h"
#include "objects/globos.h"
#include "objects/grass_interactive.h"
#include "objects/objectos_extras.h"
#include "objects/tanque_explosivo.h"
#include "open_match.h"
#include "platform/collider.h"
#include "platform/files.h"
#include "platform/material.h"
#include "platform/physics.h"
#include "platform/terrain.h"
#include "platform/time.h"
#include "sim_card_camera_dump.h"

namespace {

using json = nlohmann::ordered_json;

// Figures are rounded to a millionth so that float noise does not show.
double Round(double v) { return std::round(v * 1e6) / 1e6; }

json Placed(const Component& c) {
  const SceneObject& o = c.Object();
  Vec3 p = o.Position();
  return json{{"active", o.ActiveSelf()}, {"x", Round(p.x)}, {"y", Round(p.y)}, {"rotation", Round(o.Rotation())}};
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

std::unique_ptr<MatchSim> MatchSim::Open(const SimOptions& options, std::string& error, bool* badInput) {
  bool bad = false;
  std::unique_ptr<MatchSim> sim(new MatchSim);
  sim->options_ = options;
  GameResult loaded = LoadGame(options.contentDir);
  if (!loaded.ok()) {
    error = loaded.error;
  } else if (options.level < 1 || options.level > loaded.game->LevelCount()) {
    const std::string takes = "a level of the content, from 1 to " + std::to_string(loaded.game->LevelCount());
    error = CommandLine::Refusal("--level", takes, std::to_string(options.level));
    bad = true;
  } else {
    error = CheckEvents(options.events, options.eventsSource, options.seconds, options.level,
                        loaded.game->LevelCount());
    bad = !error.empty();
  }
  if (badInput) *badInput = bad;
  if (!error.empty()) return nullptr;

  sim->game_ = std::move(loaded.game);
  if (!options.dataDir.empty()) Files::SetPersistentDataPath(options.dataDir);
  // Material values outlive scenes (and, in one process, runs); a run starts
  // from the authored ones.
  Material::ResetAll();
  sim->headless_ = engine::MakeHeadlessRuntime();
  RegisterScenes(*sim->game_);
  OpenMatch(*sim->headless_, options.level);
  sim->start_ = sim->headless_->Time().time;
  return sim;
}

MatchSim::~MatchSim() {
  // The runtime goes first: its objects point into the game.
  headless_.runtime.reset();
}

double MatchSim::Clock() const { return headless_.runtime->Time().time - start_; }

void MatchSim::Step() {
  headless_->RunFrame();
  if (eventError_.empty()) eventError_ = pointer_.AfterFrame(headless_.Script(), Time::FrameCount());
  RunDueEvents();
}

void MatchSim::RunDueEvents() {
  const double now = Clock() + 1e-6;
  while (eventError_.empty() && nextEvent_ < options_.events.size() && options_.events[nextEvent_].time <= now) {
    const SimEvent& e = options_.events[nextEvent_];
    switch (e.verb) {
      case SimVerb::kRestart: MatchScene::Restart(); break;
      case SimVerb::kNextLevel: MatchScene::NextLevel(); break;
      default: eventError_ = pointer_.Run(e, options_.eventsSource, headless_.Script(), Time::FrameCount());
    }
    ++nextEvent_;
  }
}

void MatchSim::RunUntil(double seconds) {
  const double frame = headless_.backend->FrameTime();
  while (eventError_.empty() && Clock() < seconds - frame * 1e-3) Step();
}

std::uint64_t MatchSim::Instantiated() const { return headless_.runtime->Scenes().Active().CreatedCount(); }

json MatchSim::Dump() const {
  const ObjectPollingSO& so = game_->content->objectPollingSO;
  json pools;
  pools["listaBloques"] = List(so.listaBloques, [](const Bloques& b, json& e) { e["type"] = b.tipoDeSprite; });
  pools["listaEnemigos"] = List(so.listaEnemigos, [](const Enemy& b, json& e) { e["type"] = b.tipoDeSprite; });
  pools["listaTanques"] = List(so.listaTanques, [](const TanqueExplosivo&, json&) {});
  pools["listaGlobos"] = List(so.listaGlobos, [](const Globos& b, json& e) { e["type"] = b.tipoDeGlobo; });
  pools["listaObjectosExtras"] = List(so.listaObjectosExtras, [](const ObjectosExtras& b, json& e) {
    e["type"] = b.tipoDeObjectosExtras;
    e["candy"] = b.carameloColeccion;
  });
  pools["listaGrassInteractive"] =
      List(so.listaGrassInteractive, [&so](const GrassInteractive& g, json& e) { e["type"] = GrassType(so, g); });

  json terrain = json::array();
  for (const TerrainRenderer* t : so.listaSpriteShape)
    terrain.push_back({{"active", t->Object().ActiveSelf()}, {"y", Round(t->Object().Position().y)}});
  json edges = json::array();
  for (const EdgeCollider* e : so.listaSpriteShapeEdgesColliders)
    edges.push_back({{"active", e->Object().ActiveSelf()}, {"points", e->Points().size()}});

  json out;
  out["time"] = Round(Clock());
  out["nivel"] = LevelManager::nivel;
  switch (Physics::GetSimulationMode()) {
    case SimulationMode::Fixed: out["physics"] = "fixed"; break;
    case SimulationMode::PerFrame: out["physics"] = "per-frame"; break;
    case SimulationMode::Script: out["physics"] = "script"; break;
  }
  out["instantiated"] = Instantiated();
  out["pools"] = std::move(pools);
  out["terrain"] = std::move(terrain);
  out["edgeColliders"] = std::move(edges);
  const GameManager* gm = GameManager::gameManager;
  if (gm && gm->honda) {
    Vec3 h = gm->honda->Position();
    out["honda"] = {{"x", Round(h.x)}, {"y", Round(h.y)}};
  } else {
    out["honda"] = nullptr;
  }
  out["dissolve"] = {
      {"sprites", Round(Material::GetFloat(so.shadersSo.materialSpriteDesaparecer, "_DissolveSpriteDesaparecer"))},
      {"grass", Round(Material::GetFloat(so.shadersSo.materialGrassInteractive, "_DissolveGrassInteractive"))}};
  if (gm) {
    out["score"] = gm->score;
    out["sumarPuntos"] = gm->sumarPuntos;
    out["enemies"] = gm->enemigos ? gm->enemigos->ChildCount() : 0;
  }
  AddCardCameraDump(out, Round);
  return out;
}
