// A spin thrown into the ground cuts through it and falls through the
// water: it keeps its effect collider there, its only one, so the level's
// bottom bound still freezes it instead of letting it fly on, awake, out of
// the level to the end of its turns.
#include "data/progress_file.h"
#include "flight/ball.h"
#include "flight/game_manager.h"
#include "platform/collider.h"
#include "platform/rigidbody.h"
#include "runner/sim_match_fixture.h"
#include "scenes/match_scene.h"

namespace {

TEST_F(MatchTest, ASpinThroughTheWaterIsFrozenAtTheBottomBound) {
  // A spin of level 4: three turns, three seconds of flight after the tap.
  DatosManager player;
  player.nivel = 14;
  player.nivelPersonaje[3] = 4;
  player.cantidadCartas[3] = 2;
  ASSERT_TRUE(ProgressFile::Save(folder.Data() + "/12122222.json", player).Ok());
  // Thrown up and to the right, spun on the way down, at 45 degrees.
  SimEventsResult events = ParseEvents("3 pick 3\n3.1 drag -2.4 -2.3\n3.5 release\n6.2 tap\n", "spin.txt");
  ASSERT_TRUE(events.ok()) << events.error;
  auto sim = Open(1, events.events, 11);
  ASSERT_TRUE(sim);
  const MatchScene::PlayArea area = MatchScene::PlayAreaOf(sim->Game());
  sim->RunUntil(6.3);
  const Ball& b = *GameManager::gameManager->pelotas[0];
  ASSERT_TRUE(b.col2->Object().CompareTag(GameManager::tagHabilidad4));
  ASSERT_LT(b.rb->Velocity().y, -10);

  float lowest = b.Object().Position().y;
  bool inWater = false, keptItsCollider = false;
  while (sim->Clock() < 8.8) {
    sim->Step();
    const float y = b.Object().Position().y;
    lowest = std::min(lowest, y);
    if (!inWater && y < area.ground - 4) keptItsCollider = b.col2->Enabled();
    inWater = inWater || y < area.ground - 4;
  }
  ASSERT_TRUE(inWater);
  EXPECT_TRUE(keptItsCollider);
  // Frozen within a step of the bound's top, not below it, and still there
  // while its turns go on.
  EXPECT_GT(lowest, area.bottom - 1);
  ASSERT_TRUE(b.Object().ActiveSelf());
  EXPECT_TRUE(b.rb->IsKinematic());
  EXPECT_EQ(b.rb->Velocity().SqrLength(), 0);
  const Vec3 at = b.Object().Position();
  sim->RunUntil(9.1);
  EXPECT_EQ(b.Object().Position().y, at.y);
}

}  // namespace
