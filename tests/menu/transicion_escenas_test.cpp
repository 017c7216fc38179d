// The curtain between scenes: its timeline, the one instance kept across
// scene loads, and the changes between the menu and the match.
#include <gtest/gtest.h>

#include "core/tween_sweep.h"
#include "data/datos.h"
#include "engine/headless/headless_runtime.h"
#include "engine/ui/ui_system.h"
#include "flight/game_manager.h"
#include "level/object_polling_so.h"
#include "menu/audio_manager.h"
#include "menu/clima_dia_y_noche.h"
#include "menu/templates/transicion_escenas_template.h"
#include "menu/transicion_escenas.h"
#include "menu_fixture.h"
#include "platform/physics.h"
#include "platform/routine.h"
#include "platform/terrain.h"
#include "platform/time.h"
#include "platform/tween.h"
#include "platform/ui.h"
#include "scenes/game_setup.h"

namespace {

// Three bare scenes in build order; the first and the second hold a
// curtain, as a reloaded scene with its own copy would.
class CurtainTest : public ::testing::Test {
 protected:
  void SetUp() override {
    h = engine::MakeHeadlessRuntime();
    for (int i = 0; i < 3; ++i)
      SceneManager::Register(i, "Escena" + std::to_string(i), [i](Scene& scene) {
        if (i < 2) TransicionEscenasTemplate().Instantiate(scene);
      });
    h->Scenes().LoadNow(0);
  }
  void TearDown() override { h.runtime.reset(); }

  TransicionEscenas& Curtain() const { return *TransicionEscenas::transicionEscenas; }
  float X() const { return Curtain().spriteTransicion->AnchoredPosition().x; }
  double Now() const { return h->Time().time; }

  engine::HeadlessRuntime h;
};

TEST_F(CurtainTest, CoversAfterThreeTenthsAndIsGoneEightTenthsAfterTheLoad) {
  ASSERT_FALSE(Curtain().canvas->ActiveSelf());
  EXPECT_FLOAT_EQ(X(), TransicionEscenas::kFuera);
  h->RunFrame();
  const double asked = Now();
  Curtain().TransicionEntrada(1);
  EXPECT_TRUE(Curtain().canvas->ActiveSelf());
  EXPECT_EQ(Curtain().escenaACargar, 1);

  // Sliding in: on the screen's left part until 0.3 s have passed.
  double covered = -1, loaded = -1, leaving = -1, gone = -1;
  while (gone < 0 && Now() - asked < 3) {
    h->RunFrame();
    if (covered < 0 && X() == 0) covered = Now() - asked;
    if (loaded < 0 && SceneManager::ActiveScene().BuildIndex() == 1) loaded = Now() - asked;
    if (covered >= 0 && leaving < 0 && X() < 0) leaving = Now() - asked;
    if (gone < 0 && !Curtain().canvas->ActiveSelf()) gone = Now() - asked;
  }
  const double frame = 1.0 / 60, eps = 1e-4;
  EXPECT_NEAR(covered, 0.3, frame / 2 + eps);
  // The load began when the curtain covered; the scene is shown a frame on.
  EXPECT_NEAR(loaded, covered + frame, eps);
  // It waits 0.5 s before it slides out, and is gone 0.3 s later.
  EXPECT_NEAR(leaving, covered + 0.5, frame + eps);
  EXPECT_NEAR(gone, covered + 0.8, frame + eps);
  EXPECT_FLOAT_EQ(X(), TransicionEscenas::kFuera);
}

TEST_F(CurtainTest, ASecondCurtainIsDiscardedAndTheFirstRunsOn) {
  TransicionEscenas* first = &Curtain();
  first->TransicionEntrada(1);
  ASSERT_TRUE(h->RunUntil([] { return SceneManager::ActiveScene().BuildIndex() == 1; }, 60));
  // Scene 1 held a curtain of its own: it went at the end of its first
  // frame, and the first one slides out as if nothing had happened.
  h->RunFrame();
  EXPECT_EQ(TransicionEscenas::transicionEscenas, first);
  int curtains = 0;
  for (const auto& o : SceneManager::ActiveScene().Objects())
    curtains += o->GetComponent<TransicionEscenas>() != nullptr;
  EXPECT_EQ(curtains, 1);
  ASSERT_TRUE(h->RunUntil([first] { return !first->canvas->ActiveSelf(); }, 120));
  EXPECT_FLOAT_EQ(X(), TransicionEscenas::kFuera);

  // The next change slides it in again from the left, and -1 goes back.
  first->TransicionEntrada(-1);
  h->RunFrame();
  EXPECT_GT(X(), TransicionEscenas::kFuera);
  EXPECT_LT(X(), 0);
  ASSERT_TRUE(h->RunUntil([] { return SceneManager::ActiveScene().BuildIndex() == 0; }, 60));
}

class GameScenesTest : public MenuTest {};

TEST_F(GameScenesTest, TheStartSceneMakesThePersistentComponentsThenTheMenuComes) {
  Start(false);
  EXPECT_EQ(SceneManager::ActiveScene().Name(), kStartSceneName);
  ASSERT_NE(Datos::datos, nullptr);
  ASSERT_NE(AudioManager::audioManager, nullptr);
  ASSERT_NE(TransicionEscenas::transicionEscenas, nullptr);
  ASSERT_TRUE(RunUntilScene(kMenuSceneName));
  // The same instances live on in the menu.
  EXPECT_EQ(&Datos::datos->Object().GetScene(), &SceneManager::ActiveScene());
  EXPECT_EQ(&TransicionEscenas::transicionEscenas->Object().GetScene(), &SceneManager::ActiveScene());
  // The landscape carries the day's look over its near hill.
  const ClimaDiaYNoche* clima = Find("Paisaje")->GetComponent<ClimaDiaYNoche>();
  ASSERT_NE(clima, nullptr);
  EXPECT_EQ(clima->spriteShapeRenderer, Find("ColinaCercana")->GetComponent<TerrainRenderer>());
  // The curtain still covers the menu and takes every press.
  ASSERT_TRUE(TransicionEscenas::transicionEscenas->canvas->ActiveSelf());
  for (Vec2 at : {Vec2{5, 5}, Vec2{960, 540}, Vec2{1915, 1075}}) {
    Graphic* hit = headless_.ui->HitTest(at);
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->Rect(), TransicionEscenas::transicionEscenas->spriteTransicion) << at.x << ", " << at.y;
  }
}

TEST_F(GameScenesTest, ALevelOpensTheMatchBehindTheCurtainAndLeavingBringsTheMenuBack) {
  Start();
  Tap("Mapa1");
  // Starting a level completes and kills every tween but those of the
  // identifiers 0 and 1, and stops every routine.
  SceneObject& probe = *Find("Titulo");
  TweenRef kept = Tween::Scale(*Find("Salir"), 2.f, 10.f).SetId(1);
  Tween::Scale(probe, 3.f, 10.f).SetId(7);
  bool stepped = false;
  Routines::Start([](bool& flag) -> TimedRoutine {
    co_await Wait(0.1f);
    flag = true;
  }(stepped));
  Tap("BotonNivel1");
  EXPECT_TRUE(kept.IsActive());
  EXPECT_FLOAT_EQ(probe.LocalScale().x, 3);  // the id 7 tween jumped to its end
  RunSeconds(0.2);
  EXPECT_FALSE(stepped);
  EXPECT_EQ(LevelManager::nivel, 1);
  EXPECT_FALSE(Menu().canvasGroupMenuPrincipal->Interactable());
  EXPECT_TRUE(TransicionEscenas::transicionEscenas->canvas->ActiveSelf());
  ASSERT_TRUE(RunUntilScene(kMatchSceneName));
  EXPECT_EQ(LevelManager::levelManager, nullptr);

  // Leaving the match (its steps as the match's exit takes them), and the
  // menu's configuration applied again when it is made.
  Application::SetTargetFrameRate(30);
  GameManager::juegoEstado = false;
  GameManager::gameManager->objectPollingSO->VaciarVariables();
  TweenSweep();
  Routines::StopAll();
  LevelManager::nivel = 0;
  Physics::SetSimulationMode(SimulationMode::Fixed);
  TransicionEscenas::transicionEscenas->TransicionEntrada(-1);
  ASSERT_TRUE(RunUntilScene(kMenuSceneName));
  EXPECT_EQ(Physics::GetSimulationMode(), game_->configuracionSo.simulationMode2D);
  EXPECT_EQ(Application::TargetFrameRate(), game_->configuracionSo.targetFrameRate);
  EXPECT_EQ(Navigation().VisiblePanels(), (std::vector<std::string>{"PanelMapas"}));
  ASSERT_TRUE(RunUntilMenuSettled());
  Tap("Mapa1");
  EXPECT_EQ(Navigation().VisiblePanels(), (std::vector<std::string>{"PanelNiveles"}));
}

}  // namespace
