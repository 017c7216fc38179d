#include "rest_check.h"

#include <cmath>
#include <sstream>

#include "flight/game_manager.h"
#include "level/object_polling_so.h"
#include "objects/bloques.h"
#include "objects/enemy.h"
#include "objects/globos.h"
#include "objects/objectos_extras.h"
#include "objects/tanque_explosivo.h"
#include "platform/collider.h"
#include "platform/rigidbody.h"
#include "platform/sprite.h"
#include "runner/match_sim.h"

namespace levels {

namespace {

constexpr double kPhysicsStart = 2.5;
// A body may shift or turn by up to these amounts and still count as standing still.
constexpr float kMoved = 0.05f;  // units
constexpr float kTurned = 1.0f;  // degrees

std::string Moved(const char* kind, std::size_t i, const SceneObject& o, Vec3 placed) {
  const float d = (o.Position().xy() - placed.xy()).Length();
  if (d <= kMoved) return "";
  std::ostringstream s;
  s << kind << " " << i << " moved " << std::round(d * 100) / 100 << " from its place (" << placed.x << ", " << placed.y
    << ")";
  return s.str();
}

// For each block, loss and damage are tested before position and angle, so a block that broke is
// reported as broken and not as moved.
std::string Blocks(const ObjectPollingSO& so, const NivelesSo& n) {
  for (std::size_t i = 0; i < n.posicionesBloques.size(); ++i) {
    const Bloques& b = *so.listaBloques[i];
    const PosicionesBloques& r = n.posicionesBloques[i];
    const std::string name = "block " + std::to_string(i);
    if (!b.Object().ActiveSelf() || !b.spriteRenderer->Enabled()) return name + " broke or left";
    // Damage shows in the sprite: an intact block still wears the base sprite of its type.
    if (b.spriteRenderer->Sprite() != so.contenedorTipoBloques[static_cast<std::size_t>(r.tipoDeBloque)].spriteBase)
      return name + " was damaged";
    // Only blocks placed as kinematic are tested here; they must still be static at the end.
    if (r.isKinematic && b.rb->GetBodyType() != BodyType::Static) return name + " was released";
    if (std::string m = Moved("block", i, b.Object(), r.posicionesBloques); !m.empty()) return m;
    // The remainder brings the difference into -180 to 180, so an angle of 359.5 against a placed
    // 0 counts as half a degree and not as nearly a full turn.
    if (std::fabs(std::remainder(b.Object().Rotation() - r.rotacionesObjectosZ, 360.f)) > kTurned)
      return name + " turned to " + std::to_string(b.Object().Rotation()) + " degrees";
  }
  return "";
}

std::string Others(const ObjectPollingSO& so, const NivelesSo& n) {
  if (GameManager::gameManager->enemigos->ChildCount() != static_cast<int>(n.posicionesEnemigos.size()))
    return "an enemy died";
  for (std::size_t i = 0; i < n.posicionesEnemigos.size(); ++i)
    if (std::string m = Moved("enemy", i, so.listaEnemigos[i]->Object(), n.posicionesEnemigos[i].posicionesEnemigos);
        !m.empty())
      return m;
  for (std::size_t i = 0; i < n.posicionesTanques.size(); ++i) {
    const TanqueExplosivo& t = *so.listaTanques[i];
    if (!t.Object().ActiveSelf() || !t.cambioSprite) return "tank " + std::to_string(i) + " went off";
    if (std::string m = Moved("tank", i, t.Object(), n.posicionesTanques[i].posicionesTanques); !m.empty()) return m;
  }
  for (std::size_t i = 0; i < n.posicionesGlobos.size(); ++i)
    if (!so.listaGlobos[i]->capsuleCollider2D->Enabled()) return "balloon " + std::to_string(i) + " popped";
  for (std::size_t i = 0; i < n.posicionesObjectosExtras.size(); ++i)
    if (!so.listaObjectosExtras[i]->Object().ActiveSelf() || GameManager::gameManager->caramelos.at(i))
      return "candy " + std::to_string(i) + " was taken";
  if (GameManager::gameManager->score != 0) return "points were scored";
  return "";
}

}  // namespace

std::string CheckAtRest(const std::string& contentDir, int level, const std::string& dataDir) {
  SimOptions o;
  o.level = level;
  o.contentDir = contentDir;
  o.dataDir = dataDir;
  // The run covers the 2.5 seconds before physics starts as well: 2.5 + 8 gives 10.5 seconds.
  o.seconds = kPhysicsStart + kRestSeconds;
  std::string error;
  std::unique_ptr<MatchSim> sim = MatchSim::Open(o, error);
  if (!sim) return error;
  sim->Run();
  // These references point into the running match, so sim must stay alive until both checks are
  // done.
  const ObjectPollingSO& so = sim->Game().content->objectPollingSO;
  // Levels count from 1 and the list from 0.
  const NivelesSo& n = sim->Game().content->contenedorDatos.niveles[static_cast<std::size_t>(level - 1)];
  std::string problem = Blocks(so, n);
  if (problem.empty()) problem = Others(so, n);
  return problem;
}

}  // namespace levels
