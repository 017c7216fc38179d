// The match interface on screens from 4:3 to 21:9 and a phone's size: in
// play, on the win and loss screens and paused, what is shown stands wholly
// on the screen and nothing shown covers anything else.
#include "ui_manager_fixture.h"

#include <ostream>

#include "case_name.h"
#include "platform/camera.h"

namespace {

struct ScreenShape {
  const char* name;
  int width, height;
};

void PrintTo(const ScreenShape& s, std::ostream* os) { *os << s.name; }

struct Box {
  float left, bottom, right, top;
};

Box BoxOf(const RectTransform& rect) {
  const auto c = rect.ScreenCorners();
  return {c[0].x, c[0].y, c[2].x, c[2].y};
}

class LayoutTest : public HudTest, public ::testing::WithParamInterface<ScreenShape> {
 protected:
  RectTransform& Named(const char* name) {
    SceneObject* o = ui->Object().GetScene().Find(name);
    EXPECT_TRUE(o) << name;
    return *o->GetComponent<RectTransform>();
  }

  // Every element named stands on the screen, and no two overlap (so name
  // no element with one inside it).
  void ExpectApart(std::initializer_list<const char*> names, const char* state) {
    const float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
    std::vector<std::pair<const char*, Box>> boxes;
    for (const char* name : names) {
      const RectTransform& rect = Named(name);
      ASSERT_TRUE(rect.Object().ActiveInHierarchy()) << state << ": " << name << " is not shown";
      const Box b = BoxOf(rect);
      EXPECT_TRUE(b.left >= -0.5f && b.bottom >= -0.5f && b.right <= w + 0.5f && b.top <= h + 0.5f)
          << state << ": " << name << " leaves the screen";
      boxes.emplace_back(name, b);
    }
    for (std::size_t i = 0; i < boxes.size(); ++i)
      for (std::size_t j = i + 1; j < boxes.size(); ++j) {
        const Box& a = boxes[i].second;
        const Box& b = boxes[j].second;
        const bool overlap = a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
        EXPECT_FALSE(overlap) << state << ": " << boxes[i].first << " covers " << boxes[j].first;
      }
  }
};

TEST_P(LayoutTest, EveryScreenKeepsItsPartsOnScreenAndApart) {
  Start(1, 0.1);
  Screen::SetResolution(GetParam().width, GetParam().height, false);
  RunFor(2.5);
  ExpectApart({"Hud", "Pause", "NivelJugador", "HudScore"}, "play");

  gm->cantidadRestantePersonajes = 2;
  KillEnemies();
  RunFor(1.6);
  // The card bar has left: the deck closes at the last death.
  ExpectApart({"Hud", "NivelJugador", "HudScore", "Continue"}, "last death");

  ui->botonActivables[2]->Click();
  RunFor(2.2);
  ExpectApart({"NivelJugador", "Estrellas", "HudScoreMenuGanaste", "WinExit", "CoinsRectCoins", "NextLevel", "Restart"},
              "win screen");

  ui->Reiniciar();
  RunFor(3);
  LastLaunch();
  RunFor(14);
  ExpectApart({"NivelJugador", "HudScore", "Perdiste", "Restart"}, "loss");
  ExpectApart({"LossExit"}, "loss");

  ui->Reiniciar();
  RunFor(1);
  ui->PauseEntrar();
  ExpectApart({"PanelPausa"}, "pause");
  ExpectApart({"Resume", "PauseRestart", "Exit"}, "pause");  // inside the panel
}

INSTANTIATE_TEST_SUITE_P(Screens, LayoutTest,
                         ::testing::Values(ScreenShape{"4 by 3", 1024, 768}, ScreenShape{"16 by 9", 1920, 1080},
                                           ScreenShape{"16 by 10", 1280, 800}, ScreenShape{"21 by 9", 2560, 1080},
                                           ScreenShape{"phone 640 by 360", 640, 360}),
                         PrintedName());

}  // namespace
