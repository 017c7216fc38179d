#include <gtest/gtest.h>

#include "flight/match_parts_fixture.h"
#include "hud/ui_manager.h"
#include "platform/physics.h"

namespace flight_test {
namespace {

using UIManagerTest = MatchPartsTest;

float LabelScale(const Text* label) { return label->Object().LocalScale().x; }

TEST_F(UIManagerTest, ScoreTextAndOnePulseAtATime) {
  StartMatch();
  ASSERT_EQ(UIManager::uIManager, ui);
  // Nothing may score on its own meanwhile: the world is held (this match
  // has no start-up configuration holding it), and the first frame's own
  // pulse (the score shown at 0) is over by 0.2 s.
  Physics::SetSimulationMode(SimulationMode::Script);
  RunFrames(12);
  ASSERT_TRUE(ui->activadorScore);
  gm->score = 4321;
  const double t0 = Now();
  ui->ActualizarTextoScore();
  EXPECT_EQ(textoScore->String(), "4321");
  EXPECT_FALSE(ui->activadorScore);

  RunUntil(t0, 0.05);
  // A change during the pulse changes the number only.
  gm->score = 5000;
  ui->ActualizarTextoScore();
  EXPECT_EQ(textoScore->String(), "5000");

  RunUntil(t0, 0.1);
  EXPECT_NEAR(LabelScale(textoScore), 1.1f, 1e-4f);
  EXPECT_NEAR(textoScore->Object().LocalScale().y, 1.1f, 1e-4f);
  RunUntil(t0, 0.2);
  EXPECT_NEAR(LabelScale(textoScore), 1.f, 1e-4f);
  EXPECT_TRUE(ui->activadorScore);
  RunFrames(10);
  EXPECT_NEAR(LabelScale(textoScore), 1.f, 1e-4f);

  // The next change after the pulse pulses again.
  const double t1 = Now();
  gm->score = 0;
  ui->ActualizarTextoScore();
  EXPECT_EQ(textoScore->String(), "0");
  RunUntil(t1, 0.1);
  EXPECT_NEAR(LabelScale(textoScore), 1.1f, 1e-4f);
}

}  // namespace
}  // namespace flight_test
