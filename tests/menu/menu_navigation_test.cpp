// Every panel and window of the menu reached and left by touch, by the
// mouse and with Esc.
#include <gtest/gtest.h>

#include "case_name.h"
#include "menu_fixture.h"
#include "platform/ads.h"
#include "platform/time.h"

namespace {

struct WindowCase {
  const char* control;
  const char* window;
  const char* close;
};
void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.window; }

class MenuWindows : public MenuTest, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(MenuWindows, OpenByTouchOrMouseAndCloseByTheirControlOrEsc) {
  const WindowCase& w = GetParam();
  Start();
  const std::vector<std::string> open{"PanelMapas", w.window};
  const std::vector<std::string> closed{"PanelMapas"};
  Tap(w.control);
  EXPECT_EQ(Navigation().VisiblePanels(), open);
  Tap(w.close, true);
  EXPECT_EQ(Navigation().VisiblePanels(), closed);
  Tap(w.control, true);
  EXPECT_EQ(Navigation().VisiblePanels(), open);
  PressEscape();
  EXPECT_EQ(Navigation().VisiblePanels(), closed);
}

INSTANTIATE_TEST_SUITE_P(Windows, MenuWindows,
                         ::testing::Values(WindowCase{"MusicaYSonido", "PanelAjustes", "CerrarAjustes"},
                                           WindowCase{"BotonMejoras", "PanelMejoras", "CerrarMejoras"},
                                           WindowCase{"BotonCartas", "PanelCartas", "CerrarCartas"},
                                           WindowCase{"BotonSkins", "PanelSkins", "CerrarSkins"}),
                         PrintedName());

class MenuNavigationTest : public MenuTest {};

TEST_F(MenuNavigationTest, EscStepsBackAndAsksBeforeQuitting) {
  Start();
  Tap("Mapa1");
  EXPECT_EQ(Navigation().VisiblePanels(), (std::vector<std::string>{"PanelNiveles"}));
  PressEscape();
  EXPECT_EQ(Navigation().VisiblePanels(), (std::vector<std::string>{"PanelMapas"}));
  // The control that leads back does the same.
  Tap("Mapa1");
  Tap("VolverMapas");
  EXPECT_EQ(Navigation().VisiblePanels(), (std::vector<std::string>{"PanelMapas"}));

  PressEscape();
  EXPECT_EQ(Navigation().VisiblePanels(), (std::vector<std::string>{"PanelMapas", "PreguntaSalir"}));
  PressEscape();
  EXPECT_EQ(Navigation().VisiblePanels(), (std::vector<std::string>{"PanelMapas"}));
  PressEscape();
  Tap("SalirNo");
  EXPECT_EQ(Navigation().VisiblePanels(), (std::vector<std::string>{"PanelMapas"}));
  EXPECT_FALSE(Application::QuitRequested());
  PressEscape();
  Tap("SalirSi");
  EXPECT_TRUE(Application::QuitRequested());
}

TEST_F(MenuNavigationTest, TheNamedControlsAreOneEach) {
  // The runner and the tests press them by name: each name is one object.
  Start();
  Tap("Mapa1");
  for (const char* name :
       {"Salir",         "MusicaYSonido", "Mapa1",        "Mapa2",        "BotonAtras",    "BotonAdelante",
        "VolverMapas",   "Pagina1",       "Pagina2",      "BotonNivel1",  "BotonNivel21",  "BotonMejoras",
        "BotonCartas",   "BotonSkins",    "RewardVideo",  "SliderMusica", "SliderSonidos", "CerrarAjustes",
        "CerrarMejoras", "CerrarCartas",  "CerrarSkins",  "SalirSi",      "SalirNo",       "PanelMapas",
        "PanelNiveles",  "PanelAjustes",  "PanelMejoras", "PanelCartas",  "PanelSkins",    "PreguntaSalir"}) {
    int count = 0;
    for (const auto& o : SceneManager::ActiveScene().Objects()) count += o->Name() == name;
    EXPECT_EQ(count, 1) << name;
  }
}

TEST_F(MenuNavigationTest, TheExitControlQuitsAtOnce) {
  Start();
  Tap("Salir");
  EXPECT_TRUE(Application::QuitRequested());
}

TEST_F(MenuNavigationTest, EscDoesNothingWhileALevelLoads) {
  Start();
  Tap("Mapa1");
  Tap("BotonNivel1");
  PressEscape();
  EXPECT_EQ(Navigation().VisiblePanels(), (std::vector<std::string>{"PanelNiveles"}));
}

// The back key over a video closes the video (its own screen takes it),
// and the menu behind does not step back with it.
TEST_F(MenuNavigationTest, EscOverAVideoLeavesTheMenuAsItWas) {
  Start();
  Tap("Mapa1");
  RunSeconds(1);  // the first video is loaded
  Tap("RewardVideo");
  ASSERT_TRUE(RewardedVideo::Shared().IsShowing());
  PressEscape();
  EXPECT_EQ(Navigation().VisiblePanels(), (std::vector<std::string>{"PanelNiveles"}));
  PressEscape();
  EXPECT_EQ(Navigation().VisiblePanels(), (std::vector<std::string>{"PanelNiveles"})) << "the video still plays";
  RunSeconds(4);
  ASSERT_FALSE(RewardedVideo::Shared().IsShowing());
  PressEscape();
  EXPECT_EQ(Navigation().VisiblePanels(), (std::vector<std::string>{"PanelMapas"}));
}

TEST_F(MenuNavigationTest, TheSettingsControlStaysShrunkWhileItsWindowIsOpen) {
  Start();
  SceneObject& control = *Find("MusicaYSonido");
  ASSERT_FLOAT_EQ(control.LocalScale().x, 1);
  Tap("MusicaYSonido");
  RunSeconds(0.2);
  EXPECT_FLOAT_EQ(control.LocalScale().x, 0.8f);
  PressEscape();
  RunSeconds(0.2);
  EXPECT_FLOAT_EQ(control.LocalScale().x, 1);
  // ZoomBoton itself toggles between the two sizes.
  SceneObject& other = *Find("BotonCartas");
  Menu().ZoomBoton(other);
  RunSeconds(0.2);
  EXPECT_FLOAT_EQ(other.LocalScale().x, 0.8f);
  Menu().ZoomBoton(other);
  RunSeconds(0.2);
  EXPECT_FLOAT_EQ(other.LocalScale().x, 1);
}

}  // namespace
