// The match scene drawn through the real OpenGL renderer (SDL's offscreen
// driver): a test level 3 s after the match starts, once the terrain is up,
// the camera has glided to the start view and the level has dissolved in.
// Pixels are checked where the level's records put things, through the
// game camera, on a frame drawn without the scenery behind the level (so
// that only the camera's clear colour stands behind it); the next frame,
// with the scenery and the game clock held, shows the scenery behind the
// level and the level unchanged in front of it.
#include <gtest/gtest.h>

#include "match_window.h"
#include "platform/camera.h"
#include "platform/material.h"
#include "platform/time.h"

namespace {

using testing_frames::Near;
using testing_frames::Rgb;
using testing_frames::Show;

TEST(MatchScreenshot, LevelStandsInPlaceThreeSecondsIn) {
  MatchWindow window;
  window.SeenEveryHint();
  std::string error;
  ASSERT_TRUE(window.Open(640, 360, error)) << error;
  const NivelesSo& n = window.game->content->contenedorDatos.niveles[0];
  engine::WindowedRuntime& wr = window.wr;
  wr.runtime->RunFrames(178);
  Camera* camera = Camera::Main();
  ASSERT_TRUE(camera);
  SceneObject* backdrop = camera->Object().Find("Fondo");
  ASSERT_TRUE(backdrop);
  backdrop->SetActive(false);
  const engine::RgbaImage img = testing_frames::Shoot(wr);
  ASSERT_EQ(img.width, 640);
  MatchWindow::Keep(img);

  auto pixel = [&](const engine::RgbaImage& frame, Vec3 world) {
    Vec3 s = camera->WorldToScreenPoint(world);
    const int x = static_cast<int>(s.x), y = static_cast<int>(s.y);
    EXPECT_TRUE(x >= 0 && x < frame.width && y >= 0 && y < frame.height)
        << world.x << ", " << world.y << " is off screen";
    return testing_frames::PixelAt(frame, x, y);
  };
  auto at = [&](Vec3 world) { return pixel(img, world); };
  const ColorF skyF = camera->BackgroundColor();
  const Rgb sky{static_cast<int>(skyF.r * 255 + 0.5f), static_cast<int>(skyF.g * 255 + 0.5f),
                static_cast<int>(skyF.b * 255 + 0.5f)};
  auto isSky = [&](Rgb c) { return Near(c, sky, 6); };

  // The camera stands at the level's start view.
  EXPECT_NEAR(camera->Object().Position().x, 6, 1e-3);
  EXPECT_NEAR(camera->FieldOfView(), n.sizeCamera, 1e-3);

  // Sky above the structures, ground below the terrain's line (the terrain
  // starts 25 units down and has risen to it).
  for (float x : {-12.f, 0.f, 17.f, 26.f}) {
    EXPECT_TRUE(isSky(at({x, 6, 0}))) << x << ": " << Show(at({x, 6, 0}));
    Rgb ground = at({x, -11.5f, 0});
    EXPECT_FALSE(isSky(ground)) << "terrain missing at x " << x;
    EXPECT_GT(ground.r, ground.b) << "earth, not water or sky, at x " << x << ": " << Show(ground);
  }
  for (const PosicionesBloques& r : n.posicionesBloques)
    EXPECT_FALSE(isSky(at(r.posicionesBloques)))
        << "block at " << r.posicionesBloques.x << ", " << r.posicionesBloques.y;
  for (const PosicionesEnemigos& r : n.posicionesEnemigos)
    EXPECT_FALSE(isSky(at(r.posicionesEnemigos))) << "enemy at " << r.posicionesEnemigos.x;
  // Past the structures, just above the ground, nothing but sky.
  EXPECT_TRUE(isSky(at({25, -8.5f, 0}))) << Show(at({25, -8.5f, 0}));

  // With the scenery: high in the sky its gradient and clouds stand where
  // the clear colour was, and every enemy and opaque block looks the same.
  Time::SetTimeScale(0);
  backdrop->SetActive(true);
  const engine::RgbaImage& withBackdrop = testing_frames::Shoot(wr);
  Time::SetTimeScale(1);
  for (float x : {-12.f, 0.f, 17.f, 26.f})
    EXPECT_FALSE(isSky(pixel(withBackdrop, {x, 10, 0}))) << "no scenery at x " << x;
  for (const PosicionesEnemigos& r : n.posicionesEnemigos)
    EXPECT_TRUE(Near(pixel(withBackdrop, r.posicionesEnemigos), at(r.posicionesEnemigos), 6))
        << "enemy at " << r.posicionesEnemigos.x;
  const auto& tipos = window.game->content->objectPollingSO.contenedorTipoBloques;
  for (const PosicionesBloques& r : n.posicionesBloques) {
    // Glass and ice let the scenery show through.
    const std::string sprite =
        AssetRegistry::Get().Describe(tipos[static_cast<std::size_t>(r.tipoDeBloque)].spriteBase).name;
    if (sprite.find("vidrio") != std::string::npos || sprite.find("hielo") != std::string::npos) continue;
    EXPECT_TRUE(Near(pixel(withBackdrop, r.posicionesBloques), at(r.posicionesBloques), 6))
        << "block at " << r.posicionesBloques.x << ", " << r.posicionesBloques.y;
  }
}

}  // namespace
