// The menu's layout on screens from 4:3 to 21:9 and on a phone-sized
// window: every part on the screen, the main parts apart from one another,
// and every label at least 13 pixels high.
#include <gtest/gtest.h>

#include "case_name.h"
#include "menu_fixture.h"
#include "platform/camera.h"

namespace {

struct Screen {
  const char* name;
  int width, height;
};
void PrintTo(const Screen& s, std::ostream* os) { *os << s.name; }

class MenuLayoutTest : public MenuTest, public ::testing::WithParamInterface<Screen> {
 protected:
  RectF OnScreen(const std::string& name) const {
    SceneObject* o = Find(name);
    EXPECT_NE(o, nullptr) << name;
    const auto c = o->GetComponent<RectTransform>()->ScreenCorners();
    return {c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
  }
  void ExpectOnScreen(const std::string& name) const {
    const RectF r = OnScreen(name);
    EXPECT_TRUE(r.x >= -0.5f && r.y >= -0.5f && r.x + r.width <= screenWidth_ + 0.5f &&
                r.y + r.height <= screenHeight_ + 0.5f)
        << name << " at " << r.x << ", " << r.y << " size " << r.width << " x " << r.height;
  }
  static bool Overlap(const RectF& a, const RectF& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
  }
  void ExpectApart(const std::vector<std::string>& names) const {
    for (std::size_t i = 0; i < names.size(); ++i)
      for (std::size_t j = i + 1; j < names.size(); ++j)
        EXPECT_FALSE(Overlap(OnScreen(names[i]), OnScreen(names[j]))) << names[i] << " and " << names[j];
  }
  void ExpectReadableLabels() const {
    const float scale = Menu().canvasGroupMenuPrincipal->Object().GetComponent<Canvas>()->ScaleFactor();
    for (const auto& o : SceneManager::ActiveScene().Objects()) {
      const Text* t = o->GetComponent<Text>();
      if (t != nullptr && o->ActiveInHierarchy() && !t->String().empty()) {
        EXPECT_GE(t->FontSize() * scale, 13.f) << o->Name() << " \"" << t->String() << "\"";
      }
    }
  }
};

TEST_P(MenuLayoutTest, EveryPartFitsTheScreenApartAndReadable) {
  screenWidth_ = GetParam().width;
  screenHeight_ = GetParam().height;
  Start();
  const std::vector<std::string> parts{"Titulo", "Salir", "MusicaYSonido", "NivelRect", "MonedasYDiamantes"};
  for (const std::string& p : parts) ExpectOnScreen(p);
  ExpectApart(parts);
  for (const char* p : {"Mapa1", "Mapa2", "EstrellasTotales", "CaramelosTotales", "BotonMejoras", "BotonSkins"})
    ExpectOnScreen(p);
  ExpectApart({"Mapa1", "Mapa2", "EstrellasTotales", "CaramelosTotales"});
  ExpectReadableLabels();

  Tap("Mapa1");
  for (int n = 1; n <= 21; ++n) ExpectOnScreen("BotonNivel" + std::to_string(n));
  ExpectApart({"VolverMapas", "Encabezado", "Pagina1", "Pagina2", "MenuMisionesBotones"});
  ExpectReadableLabels();

  for (const char* w : {"PanelAjustes", "PanelMejoras", "PreguntaSalir"}) {
    Navigation().Open(*Find(w));
    ExpectOnScreen(w);
    ExpectReadableLabels();
  }
  Navigation().Open(*Find("PanelAjustes"));
  ExpectApart({"IconoMusica", "NombreMusica", "SliderMusica", "CerrarAjustes"});
  ExpectApart({"IconoSonidos", "NombreSonidos", "SliderSonidos"});
}

INSTANTIATE_TEST_SUITE_P(Screens, MenuLayoutTest,
                         ::testing::Values(Screen{"FourByThree", 1440, 1080}, Screen{"SixteenByNine", 1920, 1080},
                                           Screen{"TwentyOneByNine", 2520, 1080}, Screen{"Phone", 844, 390},
                                           Screen{"SmallFourByThree", 800, 600}),
                         PrintedName());

}  // namespace
