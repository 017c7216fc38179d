// The match of a test level as tirachinas-sim runs it, with the interface's
// controller at hand, and the moves of the other subsystems that the HUD
// waits on, made as those subsystems make them: the last launch (cards at 0,
// then the loss routine) and enemy deaths (the enemy leaves the enemies
// group, then the win test).
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/datos.h"
#include "data/level_file.h"
#include "data/progress_file.h"
#include "flight/game_manager.h"
#include "hud/ui_manager.h"
#include "platform/files.h"
#include "platform/ui.h"
#include "runner/sim_match_fixture.h"

class HudTest : public MatchTest {
 protected:
  // Opens `level` and runs `seconds` of it (the HUD is in from 2 s).
  void Start(int level = 1, double seconds = 3) {
    sim = Open(level, {}, 3600);
    ASSERT_TRUE(sim);
    RunFor(seconds);
    ui = UIManager::uIManager;
    gm = GameManager::gameManager;
    ASSERT_TRUE(ui && gm);
  }

  void RunFor(double seconds) { sim->RunUntil(sim->Clock() + seconds); }
  double Clock() const { return sim->Clock(); }

  void LastLaunch() {
    gm->cantidadRestantePersonajes = 0;
    ui->PerdisteCorutina();
  }
  void KillEnemies(int count = 1 << 30) {
    SceneObject& group = *gm->enemigos;
    for (int i = 0; i < count && group.ChildCount() > 0; ++i) {
      SceneObject& enemy = *group.Child(0);
      enemy.SetParent(nullptr, true);
      enemy.SetActive(false);
      ui->Ganar();
    }
  }
  // Every enemy dies with the score at `score`; the continue control is
  // pressed as soon as it can be. Returns the clock of the press.
  double OpenWinScreen(int score) {
    gm->score = score;
    KillEnemies();
    Button& continuar = *ui->botonActivables[2];
    while (!continuar.IsUsable()) sim->Step();
    continuar.Click();
    return Clock();
  }

  // Plays of UI sound n so far (clips are named "ui_<n>_...").
  int UISounds(int n) const {
    const std::string prefix = "ui_" + std::to_string(n) + "_";
    int count = 0;
    for (const auto& s : sim->Headless().Sounds())
      if (s.clip.rfind(prefix, 0) == 0) ++count;
    return count;
  }

  DatosManager& Progress() { return Datos::datos->datosSO->datosManager; }
  // What the files hold now.
  DatosManager StoredProgress() {
    DatosManager d;
    EXPECT_TRUE(ProgressFile::Load(Datos::datos->datosSO->pathBinary, d)) << "no progress file";
    return d;
  }
  NivelesCargados StoredLevels() {
    NivelesCargados n;
    auto text = Files::ReadAllText(Datos::datos->datosSO->pathJson);
    EXPECT_TRUE(text) << "no level file";
    if (text) {
      EXPECT_EQ(LevelFile::Decode(text.data, n), "");
    }
    return n;
  }

  static bool Shown(const Component& c) { return c.Object().ActiveInHierarchy(); }

  std::unique_ptr<MatchSim> sim;
  UIManager* ui = nullptr;
  GameManager* gm = nullptr;
};
