#include "soak_checks.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>

#include "data/niveles_so.h"
#include "engine/scene/runtime.h"
#include "flight/game_manager.h"
#include "hud/ui_manager.h"
#include "level/object_polling_so.h"
#include "menu/level_manager.h"
#include "objects/bloques.h"
#include "objects/enemy.h"
#include "objects/globos.h"
#include "objects/grass_interactive.h"
#include "objects/objectos_extras.h"
#include "objects/tanque_explosivo.h"
#include "platform/collider.h"
#include "platform/physics.h"
#include "platform/rigidbody.h"
#include "platform/sprite.h"
#include "platform/terrain.h"
#include "platform/time.h"
#include "runner/match_sim.h"

namespace {

// The pools in PoolSizes() order: the level objects, the terrain, then the
// effect pools by tag.
const char* const kLevelPools[] = {
    "listaBloques",        "listaEnemigos",         "listaTanques",     "listaGlobos",
    "listaObjectosExtras", "listaGrassInteractive", "listaSpriteShape", "listaSpriteShapeEdgesColliders"};
constexpr std::size_t kLevelPoolCount = std::size(kLevelPools);
constexpr int kDebrisPool = 1;  // the effect pool that follows the level's blocks

// The match's start-up, which is not play: it makes its objects over its
// first frames (the slingshot's own first-frame step comes a frame after
// its creation), places the level at 0.1 s, lets the camera's background
// camera go at 2 s and runs the physics from 2.5 s, all in game time (a
// pause at the start holds them).
constexpr double kStartUp = 2.5;

// A kinematic body slower than this stands still.
constexpr float kStill2 = 1e-6f;

template <class T>
void AddObjects(const std::vector<T*>& pool, std::vector<const SceneObject*>& out) {
  for (const T* c : pool) out.push_back(&c->Object());
}

std::string Where(Vec2 p) {
  std::ostringstream s;
  s << "(" << p.x << ", " << p.y << ")";
  return s.str();
}

// The name and the names of its parents, for messages: "Bloques/Bloque".
std::string PathOf(const SceneObject& o) {
  std::string path = o.Name();
  for (const SceneObject* p = o.Parent(); p != nullptr; p = p->Parent()) path = p->Name() + "/" + path;
  return path;
}

const ObjectPollingSO& Builder(MatchSim& sim) { return sim.Game().content->objectPollingSO; }

}  // namespace

SoakChecks::SoakChecks(MatchSim& sim)
    : sim_(sim),
      area_(MatchScene::PlayAreaOf(sim.Game())),
      nivel_(LevelManager::nivel),
      manager_(GameManager::gameManager) {}

std::vector<std::size_t> SoakChecks::PoolSizes() const {
  const ObjectPollingSO& so = Builder(sim_);
  std::vector<std::size_t> sizes = {so.listaBloques.size(),        so.listaEnemigos.size(),
                                    so.listaTanques.size(),        so.listaGlobos.size(),
                                    so.listaObjectosExtras.size(), so.listaGrassInteractive.size(),
                                    so.listaSpriteShape.size(),    so.listaSpriteShapeEdgesColliders.size()};
  for (const auto& [tag, queue] : so.poolP) sizes.push_back(queue.size());
  return sizes;
}

// What level `nivel` needs of each pool; an effect pool other than the
// debris keeps the size the match started with.
std::vector<std::size_t> SoakChecks::PoolNeeds(int nivel) const {
  const ObjectPollingSO& so = Builder(sim_);
  const NivelesSo& n = sim_.Game().content->contenedorDatos.niveles[static_cast<std::size_t>(nivel - 1)];
  std::vector<std::size_t> needs = {n.posicionesBloques.size(),        n.posicionesEnemigos.size(),
                                    n.posicionesTanques.size(),        n.posicionesGlobos.size(),
                                    n.posicionesObjectosExtras.size(), n.posicionesGrassInteractives.size(),
                                    n.posicionesSpriteShapes.size(),   n.edgeCollider2DPoints.size()};
  std::size_t i = kLevelPoolCount;
  for (const auto& [tag, queue] : so.poolP) {
    needs.push_back(tag == kDebrisPool ? n.posicionesBloques.size() : i < pools_.size() ? pools_[i] : queue.size());
    ++i;
  }
  return needs;
}

std::vector<const SceneObject*> SoakChecks::PoolEntries(std::size_t pool, std::size_t from) const {
  const ObjectPollingSO& so = Builder(sim_);
  std::vector<const SceneObject*> all;
  switch (pool) {
    case 0: AddObjects(so.listaBloques, all); break;
    case 1: AddObjects(so.listaEnemigos, all); break;
    case 2: AddObjects(so.listaTanques, all); break;
    case 3: AddObjects(so.listaGlobos, all); break;
    case 4: AddObjects(so.listaObjectosExtras, all); break;
    case 5: AddObjects(so.listaGrassInteractive, all); break;
    case 6: AddObjects(so.listaSpriteShape, all); break;
    case 7: AddObjects(so.listaSpriteShapeEdgesColliders, all); break;
    default: {
      // An effect pool's queue rotates as it spawns: any entry may be new.
      auto it = so.poolP.begin();
      std::advance(it, static_cast<std::ptrdiff_t>(pool - kLevelPoolCount));
      all.assign(it->second.begin(), it->second.end());
      from = 0;
    }
  }
  all.erase(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(std::min(from, all.size())));
  return all;
}

std::string SoakChecks::Check() {
  gameTime_ += Time::DeltaTime();
  if (GameManager::gameManager == nullptr || UIManager::uIManager == nullptr) return "";
  // An exit empties the pools and sets no level while the menu comes in;
  // a match scene loaded after it starts afresh: the checks start over with
  // it, as at a match's start.
  if (LevelManager::nivel == 0 || GameManager::gameManager != manager_) {
    manager_ = GameManager::gameManager;
    started_ = false;
    gameTime_ = 0;
    wins_ = UIManager::uIManager->winRoutinesStarted;
    nivel_ = LevelManager::nivel;
    if (LevelManager::nivel == 0) return "";
  }
  // The first two keep state from step to step, so both run every time.
  std::string creation = CheckCreation();
  std::string win = CheckWin();
  if (!creation.empty()) return creation;
  if (!win.empty()) return win;
  if (std::string why = CheckEnemies(); !why.empty()) return why;
  if (std::string why = CheckScore(); !why.empty()) return why;
  return CheckBounds();
}

std::string SoakChecks::CheckCreation() {
  const Scene& scene = sim_.Headless()->Scenes().Active();
  const std::uint64_t created = scene.CreatedCount();
  const std::int64_t unfreed = static_cast<std::int64_t>(scene.Objects().size()) - static_cast<std::int64_t>(created);
  std::vector<std::size_t> sizes = PoolSizes();
  // The step's frame built for the level the last step left, and its
  // events may have moved on to the next (whose terrain a cut routine may
  // have finished at once): a pool may grow to what either needs.
  const int before = nivel_, after = LevelManager::nivel;
  nivel_ = after;
  if (!started_ || gameTime_ < kStartUp) {
    started_ = true;
    created_ = created;
    unfreed_ = unfreed;
    pools_ = std::move(sizes);
    return "";
  }
  if (unfreed != unfreed_) {
    std::ostringstream s;
    s << "objects were freed during play: " << (unfreed_ - unfreed) << " fewer held than created";
    return s.str();
  }
  if (sizes.size() != pools_.size()) return "an effect pool was added or removed during play";

  const std::vector<std::size_t> needsBefore = PoolNeeds(before), needsAfter = PoolNeeds(after);
  const std::size_t fresh = static_cast<std::size_t>(created - created_);
  // The objects made since the last check are the last ones held, as none
  // was freed; each must belong to the tree of a pool's new entry.
  std::set<const SceneObject*> made;
  const auto& objects = scene.Objects();
  for (std::size_t i = objects.size() - std::min(fresh, objects.size()); i < objects.size(); ++i)
    made.insert(objects[i].get());
  std::set<const SceneObject*> accounted;
  for (std::size_t p = 0; p < sizes.size(); ++p) {
    if (sizes[p] == pools_[p]) continue;
    std::ostringstream s;
    const std::string name = p < kLevelPoolCount ? kLevelPools[p]
                                                 : "effect pool " + std::to_string(p - kLevelPoolCount);
    if (sizes[p] < pools_[p]) {
      s << name << " shrank from " << pools_[p] << " to " << sizes[p];
      return s.str();
    }
    if (sizes[p] != needsBefore[p] && sizes[p] != needsAfter[p]) {
      s << name << " grew from " << pools_[p] << " to " << sizes[p] << " during play, but level " << after << " needs "
        << needsAfter[p];
      if (before != after) s << " and level " << before << " " << needsBefore[p];
      return s.str();
    }
    std::size_t fromThisStep = 0;
    for (const SceneObject* entry : PoolEntries(p, pools_[p])) {
      if (!made.count(entry)) continue;
      ++fromThisStep;
      const SceneObject* root = entry;
      while (root->Parent() != nullptr && made.count(root->Parent())) root = root->Parent();
      accounted.insert(root);
    }
    if (fromThisStep != sizes[p] - pools_[p]) {
      s << name << " grew by " << (sizes[p] - pools_[p]) << " but holds " << fromThisStep << " objects made now";
      return s.str();
    }
  }
  for (const SceneObject* o : made) {
    const SceneObject* root = o;
    while (root->Parent() != nullptr && made.count(root->Parent())) root = root->Parent();
    if (!accounted.count(root))
      return "\"" + PathOf(*o) + "\" was created during play, and no pool of the level grew by it";
  }
  created_ = created;
  pools_ = std::move(sizes);
  return "";
}

std::string SoakChecks::CheckEnemies() const {
  const GameManager& gm = *GameManager::gameManager;
  const SceneObject* group = gm.enemigos;
  if (group == nullptr) return "";
  const std::vector<Enemy*>& pool = Builder(sim_).listaEnemigos;
  const bool held = Physics::GetSimulationMode() == SimulationMode::Script;
  for (const SceneObject* child : group->Children()) {
    const Enemy* e = child->GetComponent<Enemy>();
    if (e == nullptr || std::find(pool.begin(), pool.end(), e) == pool.end())
      return "the enemies group holds \"" + PathOf(*child) + "\", which is no pooled enemy";
  }
  int placed = 0, dead = 0;
  for (std::size_t i = 0; i < pool.size(); ++i) {
    const Enemy& e = *pool[i];
    const SceneObject& o = e.Object();
    const bool inGroup = o.Parent() == group;
    const bool active = o.ActiveSelf();
    const bool collider = e.boxCollider2D->Enabled();
    const bool eyes = e.spriteRendererOjos->Enabled();
    const std::string name = "enemy " + std::to_string(i);
    if (inGroup && active && !(collider && eyes))
      return name + " is in the enemies group but not alive (collider " + (collider ? "on" : "off") + ", eyes " +
             (eyes ? "shown" : "hidden") + ")";
    if (inGroup && !active && !held) return name + " is an inactive child of the enemies group while the physics runs";
    if (!inGroup && active && !held && (collider || eyes))
      return name + " is out of the enemies group, active and not dead (collider " + (collider ? "on" : "off") +
             ", eyes " + (eyes ? "shown" : "hidden") + ")";
    placed += active;
    dead += active && !inGroup;
  }
  if (!held && placed != gm.enemigosIniciales) {
    std::ostringstream s;
    s << placed << " enemies are placed while the physics runs, but level " << LevelManager::nivel << " has "
      << gm.enemigosIniciales;
    return s.str();
  }
  if (!held && group->ChildCount() + dead != placed) {
    std::ostringstream s;
    s << "the enemies group counts " << group->ChildCount() << " alive and " << dead << " are dead, of " << placed
      << " placed";
    return s.str();
  }
  return "";
}

std::string SoakChecks::CheckScore() const {
  const MatchLedger& ledger = sim_.Ledger();
  const std::int64_t expected = ledger.ExpectedScore();
  if (expected < 0) return "";
  const std::int64_t score = GameManager::gameManager->score;
  std::ostringstream s;
  if (score != expected) {
    s << "the score " << score << " is " << (score < expected ? "lower" : "higher")
      << " than the points of what was destroyed since it was last reset, " << expected << " (" << ledger.Kills().size()
      << " deaths and " << ledger.BlocksBroken().size() << " breaks in the match)";
    return s.str();
  }
  const double exp = UIManager::uIManager->expTemporal;
  if (std::abs(exp - ledger.ExpectedExp()) > 1e-3) {
    s << "the attempt's experience " << exp << " is not what its deaths and breaks give, " << ledger.ExpectedExp();
    return s.str();
  }
  return "";
}

std::string SoakChecks::CheckWin() {
  const int wins = UIManager::uIManager->winRoutinesStarted;
  const int started = wins - wins_;
  wins_ = wins;
  // The group as the frame left it: the step's events (a next level, a
  // restart) may empty it after a death that was not the last.
  const bool lastDied = sim_.Ledger().KillsLastFrame() > 0 && sim_.Ledger().GroupAfterFrame() == 0;
  if (started == (lastDied ? 1 : 0)) return "";
  std::ostringstream s;
  s << "the win routine started " << started << " times in a frame where "
    << (lastDied ? "the last enemy died" : "no death emptied the enemies group");
  return s.str();
}

std::string SoakChecks::CheckBounds() const {
  for (const auto& owned : sim_.Headless()->Scenes().Active().Objects()) {
    const SceneObject& o = *owned;
    if (!o.ActiveInHierarchy()) continue;
    const Rigidbody* rb = o.GetComponent<Rigidbody>();
    if (rb == nullptr || rb->GetBodyType() == BodyType::Static || !rb->IsAwake()) continue;
    if (rb->IsKinematic() && rb->Velocity().SqrLength() <= kStill2) continue;
    const Vec2 p = rb->Position();
    if (p.x >= area_.left && p.x <= area_.right && p.y >= area_.bottom && p.y <= area_.top) continue;
    return "\"" + PathOf(o) + "\" is outside the level bounds at " + Where(p) + " and still awake (" +
           (rb->IsKinematic() ? "kinematic, moving" : "dynamic") + ")";
  }
  return "";
}
