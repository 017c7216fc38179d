// The win screen and the loss panel drawn through the real OpenGL renderer
// (SDL's offscreen driver) on a test level: pixels are checked where the
// interface's layout puts the stars, the panels and the controls.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/sdl/frame_pixels.h"
#include "engine/sdl/gl_renderer.h"
#include "engine/sdl/windowed_runtime.h"
#include "flight/game_manager.h"
#include "hud/ui_manager.h"
#include "match_test_folder.h"
#include "platform/material.h"
#include "platform/time.h"
#include "platform/ui.h"
#include "runner/open_match.h"
#include "scenes/game_setup.h"

namespace {

using testing_frames::Near;
using testing_frames::PixelAt;
using testing_frames::Rgb;
using testing_frames::Show;

const Rgb kPanel{255, 246, 230};  // the cream panels

// Colours by kind, loose enough for the art to be redrawn: the gold of a
// filled star, the orange face of restart, the green face of resume.
bool Gold(Rgb c) { return c.r > 215 && c.g > 170 && c.b < 150; }
bool Orange(Rgb c) { return c.r > 200 && c.g > 100 && c.g < 200 && c.b < 110; }
bool Green(Rgb c) { return c.g > 140 && c.g > c.r + 30 && c.g > c.b + 30; }

class UIManagerScreensTest : public ::testing::Test {
 protected:
  // The window of a test: a phone's size unless it asks for more.
  void Open(int width = 640, int height = 360) {
    Material::ResetAll();
    GameResult loaded = LoadGame(folder.Content());
    ASSERT_TRUE(loaded.ok()) << loaded.error;
    game = std::move(loaded.game);
    engine::WindowedOptions options = testing_frames::TestWindowOptions(width, height);
    options.contentDir = folder.Content();
    options.dataDir = folder.Data();
    std::string error;
    wr = engine::MakeWindowedRuntime(options, error);
    ASSERT_TRUE(wr.runtime) << error;
    RegisterScenes(*game);
    OpenMatch(*wr.runtime, 1);
    RunFor(3);
    ui = UIManager::uIManager;
    ASSERT_TRUE(ui && GameManager::gameManager);
  }
  void TearDown() override { wr.runtime.reset(); }

  void RunFor(double seconds) {
    const double end = Time::TimeSinceStart() + seconds;
    while (Time::TimeSinceStart() < end - 1e-4) wr.runtime->RunFrame();
  }

  // The enemies leave their group as their deaths make them leave it.
  void KillEveryEnemy() {
    SceneObject& group = *GameManager::gameManager->enemigos;
    const std::vector<SceneObject*> alive = group.Children();
    for (SceneObject* enemy : alive) {
      enemy->SetParent(nullptr, true);
      enemy->SetActive(false);
      ui->Ganar();
    }
  }

  const engine::RgbaImage& Shoot(const char* keepAs) {
    const engine::RgbaImage& img = testing_frames::Shoot(wr);
    // TIRACHINAS_KEEP_SCREENSHOT=<folder> keeps the frames for a person to look at.
    if (const char* keep = std::getenv("TIRACHINAS_KEEP_SCREENSHOT")) {
      std::string error;
      EXPECT_TRUE(engine::WritePng(img, std::string(keep) + "/" + keepAs, error)) << error;
    }
    return img;
  }

  // The pixel at the centre of an element, which must lie on screen.
  static Rgb CentreOf(const engine::RgbaImage& img, const RectTransform& rect) {
    const auto c = rect.ScreenCorners();
    const int x = static_cast<int>((c[0].x + c[2].x) / 2), y = static_cast<int>((c[0].y + c[2].y) / 2);
    EXPECT_TRUE(x >= 0 && x < img.width && y >= 0 && y < img.height) << rect.Object().Name() << " is off screen";
    return PixelAt(img, std::clamp(x, 0, img.width - 1), std::clamp(y, 0, img.height - 1));
  }
  // The colour of a round control's face, between its icon and its ring.
  static Rgb FaceOf(const engine::RgbaImage& img, const RectTransform& rect) {
    const auto c = rect.ScreenCorners();
    const float w = c[2].x - c[0].x;
    return PixelAt(img, static_cast<int>((c[0].x + c[2].x) / 2 - 0.36f * w), static_cast<int>((c[0].y + c[2].y) / 2));
  }
  // Whether the element's whole rectangle lies on screen.
  static bool OnScreen(const engine::RgbaImage& img, const RectTransform& rect) {
    for (Vec2 p : rect.ScreenCorners())
      if (p.x < 0 || p.y < 0 || p.x > static_cast<float>(img.width) || p.y > static_cast<float>(img.height))
        return false;
    return true;
  }

  MatchTestFolder folder;
  std::unique_ptr<LoadedGame> game;
  engine::WindowedRuntime wr;
  UIManager* ui = nullptr;
};

TEST_F(UIManagerScreensTest, WinScreenShowsThreeStarsOnItsPanelAndTheCoinCounter) {
  ASSERT_NO_FATAL_FAILURE(Open(1280, 720));
  GameManager::gameManager->score = 52000;
  KillEveryEnemy();
  RunFor(1.6);
  ui->botonActivables[2]->Click();
  RunFor(2.2);
  const engine::RgbaImage& img = Shoot("win_screen.png");

  ASSERT_EQ(ui->awardedStars, 3);
  for (int i = 0; i < 3; ++i) {
    Rgb star = CentreOf(img, *ui->start[static_cast<std::size_t>(i)]);
    EXPECT_TRUE(Gold(star)) << "star " << i << ": " << Show(star);
  }
  // The panel shows between the stars and the title, and the coin counter
  // has come down at the top-right.
  const auto corners = ui->estrellas->GetComponent<RectTransform>()->ScreenCorners();
  const Rgb panel = PixelAt(img, static_cast<int>(corners[0].x) + 40, static_cast<int>(corners[0].y) + 40);
  EXPECT_TRUE(Near(panel, kPanel, 25)) << Show(panel);
  EXPECT_TRUE(OnScreen(img, *ui->coinsRectCoins));
  EXPECT_TRUE(OnScreen(img, *ui->hudScoreMenuGanaste));
  EXPECT_TRUE(OnScreen(img, ui->Control(0))) << "next level";
  EXPECT_TRUE(Orange(FaceOf(img, ui->Control(3)))) << Show(FaceOf(img, ui->Control(3)));
  EXPECT_FALSE(OnScreen(img, *ui->hud)) << "the HUD panel has left";
}

TEST_F(UIManagerScreensTest, LossPanelStandsInPlaceWithTheRestartControl) {
  ASSERT_NO_FATAL_FAILURE(Open());
  GameManager::gameManager->cantidadRestantePersonajes = 0;
  ui->PerdisteCorutina();
  RunFor(13.5);
  const engine::RgbaImage& img = Shoot("loss_panel.png");

  ASSERT_TRUE(ui->perdiste->Object().ActiveSelf());
  EXPECT_TRUE(OnScreen(img, *ui->perdiste));
  const auto c = ui->perdiste->ScreenCorners();
  // The panel's cream near its lower corners, clear of its title and picture.
  for (int dx : {30, -30}) {
    const int x = static_cast<int>(dx > 0 ? c[0].x : c[1].x) + dx;
    const Rgb p = PixelAt(img, x, static_cast<int>(c[0].y) + 30);
    EXPECT_TRUE(Near(p, kPanel, 25)) << Show(p);
  }
  EXPECT_TRUE(Orange(FaceOf(img, ui->Control(3)))) << Show(FaceOf(img, ui->Control(3)));
  EXPECT_TRUE(OnScreen(img, *ui->lossExit->Object().GetComponent<RectTransform>())) << "the loss panel's exit";
  EXPECT_FALSE(OnScreen(img, ui->Control(1))) << "the pause control has gone up";
}

TEST_F(UIManagerScreensTest, PausePanelDimsThePlayWithItsThreeControls) {
  ASSERT_NO_FATAL_FAILURE(Open());
  const engine::RgbaImage& before = Shoot("play.png");
  const Rgb sky = PixelAt(before, 20, before.height / 2);
  ui->botonActivables[1]->Click();
  const engine::RgbaImage& img = Shoot("pause_panel.png");

  const Rgb dimmed = PixelAt(img, 20, img.height / 2);
  EXPECT_LT(dimmed.r + dimmed.g + dimmed.b, (sky.r + sky.g + sky.b) * 2 / 3) << Show(sky) << " -> " << Show(dimmed);
  for (const char* name : {"Resume", "PauseRestart", "Exit"}) {
    const SceneObject* control = ui->pause->Find(name);
    ASSERT_TRUE(control) << name;
    EXPECT_TRUE(OnScreen(img, *control->GetComponent<RectTransform>())) << name;
  }
  const Rgb resume = FaceOf(img, *ui->botonReanudar->Object().GetComponent<RectTransform>());
  EXPECT_TRUE(Green(resume)) << Show(resume);
}

}  // namespace
