// The level objects in the assembled match (tirachinas-sim's own code): a
// restart after everything was destroyed brings every object back intact,
// and the authored levels stand still until something is thrown at them.
#include <string>

#include "hud/ui_manager.h"
#include "platform/physics.h"
#include "runner/sim_match_fixture.h"
#include "scenes/match_helpers.h"
#include "scenes/match_scene.h"

namespace {

using MatchObjectsTest = MatchTest;

// Whether each kind of object is as a fresh placement leaves it.
void ExpectIntact(const ObjectPollingSO& so, const NivelesSo& n) {
  for (std::size_t i = 0; i < n.posicionesBloques.size(); ++i) {
    const Bloques& b = *so.listaBloques[i];
    const BloquesSo& tipo = so.contenedorTipoBloques[static_cast<std::size_t>(b.tipoDeSprite)];
    EXPECT_TRUE(b.spriteRenderer->Enabled()) << "block " << i;
    EXPECT_EQ(b.spriteRenderer->Sprite(), tipo.spriteBase) << "block " << i;
    EXPECT_EQ(b.boxCollider->Enabled(), tipo.boxColider) << "block " << i;
    EXPECT_EQ(b.circleCollider->Enabled(), tipo.circleColider) << "block " << i;
    if (n.posicionesBloques[i].isKinematic) {
      EXPECT_EQ(b.rb->GetBodyType(), BodyType::Static) << "block " << i << " stands locked";
      EXPECT_EQ(b.rb->Constraints(), kFreezeAll) << "block " << i;
    }
  }
  for (std::size_t i = 0; i < n.posicionesEnemigos.size(); ++i) {
    const Enemy& e = *so.listaEnemigos[i];
    const TiposDeEnemigos& tipo = so.contenedorTipoEnemigos[static_cast<std::size_t>(e.tipoDeSprite)];
    EXPECT_EQ(e.Object().LocalScale(), (Vec3{1, 1, 1})) << "enemy " << i;
    EXPECT_EQ(e.spriteRenderer->Color(), (ColorF{1, 1, 1, 1})) << "enemy " << i;
    EXPECT_EQ(e.spriteRenderer->Sprite(), tipo.spriteEnemigos[0]) << "enemy " << i;
    EXPECT_TRUE(e.spriteRendererOjos->Enabled()) << "enemy " << i;
    EXPECT_TRUE(e.boxCollider2D->Enabled()) << "enemy " << i;
    EXPECT_TRUE(e.secuencia.IsActive()) << "enemy " << i;
  }
  for (std::size_t i = 0; i < n.posicionesTanques.size(); ++i) {
    const TanqueExplosivo& t = *so.listaTanques[i];
    EXPECT_TRUE(t.cambioSprite) << "tank " << i;
    EXPECT_TRUE(t.boxCollider2D->Enabled()) << "tank " << i;
    EXPECT_FALSE(t.collider2d->Enabled()) << "tank " << i;
    EXPECT_FALSE(t.pointEffector2D->Enabled()) << "tank " << i;
    EXPECT_FALSE(t.rb->IsKinematic()) << "tank " << i;
    EXPECT_EQ(t.Object().LocalScale(), (Vec3{1, 1, 1})) << "tank " << i;
    EXPECT_EQ(t.spriteRenderer->Color(), (ColorF{1, 1, 1, 1})) << "tank " << i;
    EXPECT_FALSE(t.spriteOjosExplosion->Enabled()) << "tank " << i;
  }
  for (std::size_t i = 0; i < n.posicionesGlobos.size(); ++i) {
    const Globos& g = *so.listaGlobos[i];
    EXPECT_TRUE(g.capsuleCollider2D->Enabled()) << "balloon " << i;
    EXPECT_EQ(g.Object().LocalScale(), (Vec3{1, 1, 1})) << "balloon " << i;
    EXPECT_EQ(g.spriteRenderer->Color(), (ColorF{1, 1, 1, 1})) << "balloon " << i;
    EXPECT_EQ(g.spriteRenderer->Sprite(), g.Tipo().fondos.front()) << "balloon " << i;
  }
  for (std::size_t i = 0; i < n.posicionesObjectosExtras.size(); ++i) {
    const ObjectosExtras& x = *so.listaObjectosExtras[i];
    EXPECT_EQ(x.circleCollider->Enabled(), x.Tipo().circleColider) << "candy " << i;
    EXPECT_EQ(x.boxCollider->Enabled(), x.Tipo().boxColider) << "candy " << i;
    EXPECT_EQ(x.spriteRenderer->Alpha(), 1.f) << "candy " << i;
    EXPECT_TRUE(x.Pulso().IsActive()) << "candy " << i;
  }
}

// Test level 1 holds every kind. Each object is destroyed its own way, the
// level is restarted while explosions and fades still run, and once the
// physics runs again every object is back in its place, whole.
TEST_F(MatchObjectsTest, ARestartBringsEveryObjectBackIntact) {
  auto sim = Open(1);
  ASSERT_TRUE(sim);
  const ObjectPollingSO& so = sim->Game().content->objectPollingSO;
  const NivelesSo& n = sim->Game().content->contenedorDatos.niveles[0];
  sim->RunUntil(3);
  ASSERT_EQ(Physics::GetSimulationMode(), SimulationMode::Fixed);
  const std::uint64_t created = sim->Instantiated();

  for (Bloques* b : so.listaBloques) b->BloquesExplosion();
  for (Enemy* e : so.listaEnemigos) e->Enemigo();
  for (TanqueExplosivo* t : so.listaTanques) t->Tanque();
  for (Globos* g : so.listaGlobos) g->Explosion();
  for (ObjectosExtras* x : so.listaObjectosExtras) x->Explosion();
  for (GrassInteractive* g : so.listaGrassInteractive) g->Object().SetActive(false);
  EXPECT_EQ(GameManager::gameManager->enemigos->ChildCount(), 0);
  EXPECT_EQ(UIManager::uIManager->winRoutinesStarted, 1);
  sim->RunUntil(sim->Clock() + 0.3);

  MatchScene::Restart();
  const double restart = sim->Clock();
  EXPECT_LT(TimeUntil(*sim, restart, [] { return Physics::GetSimulationMode() == SimulationMode::Fixed; }), 2.5);
  ExpectPlaced(so, n);
  ExpectIntact(so, n);
  EXPECT_EQ(GameManager::gameManager->caramelos, std::vector<bool>(5, false));
  EXPECT_EQ(sim->Instantiated(), created) << "nothing was made";

  // And it plays on as placed: nothing falls apart by itself.
  sim->RunUntil(sim->Clock() + 3);
  ExpectPlaced(so, n, {}, 0.05f);
  ExpectIntact(so, n);
}

// With nothing thrown, each level of the game and of the tests stands for
// ten seconds after its physics starts: no enemy dies, no block breaks or
// is released, no tank goes off, no balloon pops, no candy is collected.
TEST_F(MatchObjectsTest, TheLevelsStandStillUntilAShot) {
  for (const bool game : {true, false}) {
    const std::string content = game ? std::string(TIRACHINAS_CONTENT_DIR) : folder.Content();
    for (int level = 1; level <= 3; ++level) {
      SCOPED_TRACE((game ? "game level " : "test level ") + std::to_string(level));
      SimOptions o;
      o.level = level;
      o.contentDir = content;
      o.dataDir = folder.Data();
      o.seconds = 13;
      std::string error;
      auto sim = MatchSim::Open(o, error);
      ASSERT_TRUE(sim) << error;
      sim->Run();
      const ObjectPollingSO& so = sim->Game().content->objectPollingSO;
      const NivelesSo& n = sim->Game().content->contenedorDatos.niveles[static_cast<std::size_t>(level - 1)];
      EXPECT_EQ(GameManager::gameManager->score, 0);
      ExpectPlaced(so, n, {}, 0.1f);
      ExpectIntact(so, n);
    }
  }
}

}  // namespace
