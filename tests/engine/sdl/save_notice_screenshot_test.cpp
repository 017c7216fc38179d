// The save notice drawn through the real OpenGL renderer, in the menu of a
// player whose data folder cannot be made (a file stands in its place): at a
// desktop's shape, a phone's held upright (9:21) and a wide screen's (21:9),
// the panel stands whole inside the window with its orange edge, its title
// in gold and its reason in white, over the menu. The dump only says that
// the notice is shown; this says that a player sees it.
// TIRACHINAS_KEEP_SCREENSHOTS=<folder> keeps the frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <ostream>

#include "case_name.h"
#include "menu/aviso_guardado.h"
#include "menu_window.h"

namespace {

using testing_frames::Rgb;
using testing_frames::Show;

struct Shape {
  const char* name;
  int width, height;
};
void PrintTo(const Shape& s, std::ostream* os) { *os << s.name; }

class SaveNoticeScreenshot : public ::testing::TestWithParam<Shape> {
 protected:
  // The pixels of the element `name` that `is` takes, over all of them.
  float Share(const engine::RgbaImage& img, const std::string& name, const std::function<bool(Rgb)>& is) const {
    const auto c = w.Rect(name).ScreenCorners();
    const int x0 = std::max(0, static_cast<int>(c[0].x)), x1 = std::min(img.width, static_cast<int>(c[2].x));
    const int y0 = std::max(0, static_cast<int>(c[0].y)), y1 = std::min(img.height, static_cast<int>(c[2].y));
    int hits = 0, all = 0;
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x, ++all) hits += is(testing_frames::PixelAt(img, x, y)) ? 1 : 0;
    }
    return all == 0 ? 0 : static_cast<float>(hits) / static_cast<float>(all);
  }

  MenuWindow w;
};

bool Orange(Rgb c) { return c.r > 200 && c.g > 110 && c.g < 190 && c.b < 90; }
bool Gold(Rgb c) { return c.r > 200 && c.g > 160 && c.b < 120; }
bool White(Rgb c) { return c.r > 200 && c.g > 200 && c.b > 200; }
bool Dark(Rgb c) { return c.r < 70 && c.g < 80 && c.b < 120 && c.b > c.r; }

TEST_P(SaveNoticeScreenshot, TheNoticeIsDrawnWholeOverTheMenu) {
  { std::ofstream(w.Data()) << "a file where the data folder should be"; }
  std::string error;
  ASSERT_TRUE(w.Open(GetParam().width, GetParam().height, error)) << error;
  ASSERT_NE(AvisoGuardado::avisoGuardado, nullptr);
  ASSERT_TRUE(AvisoGuardado::avisoGuardado->Mostrado());
  EXPECT_EQ(AvisoGuardado::avisoGuardado->Titulo(), "Progress not saved");

  const engine::RgbaImage& img = testing_frames::Shoot(w.wr);
  MenuWindow::Keep(img, std::string("save_notice_") + GetParam().name);

  const auto panel = w.Rect("PanelAvisoGuardado").ScreenCorners();
  EXPECT_TRUE(panel[0].x >= 0 && panel[0].y >= 0 && panel[2].x <= static_cast<float>(img.width) &&
              panel[2].y <= static_cast<float>(img.height))
      << "the panel stands from " << panel[0].x << ", " << panel[0].y << " to " << panel[2].x << ", " << panel[2].y
      << " in a window of " << img.width << " x " << img.height;
  const Vec2 edge = w.Inside("PanelAvisoGuardado/Borde", 0.5f, 0.5f);
  const Rgb edgeColour = testing_frames::PixelAt(img, static_cast<int>(edge.x), static_cast<int>(edge.y));
  EXPECT_TRUE(Orange(edgeColour)) << Show(edgeColour);
  const Vec2 card = w.Inside("PanelAvisoGuardado/Tarjeta", 0.97f, 0.5f);
  const Rgb cardColour = testing_frames::PixelAt(img, static_cast<int>(card.x), static_cast<int>(card.y));
  EXPECT_TRUE(Dark(cardColour)) << Show(cardColour);
  // Letters cover a part of each line's box, never none of it.
  EXPECT_GT(Share(img, "PanelAvisoGuardado/TituloAvisoGuardado", Gold), 0.025f);
  EXPECT_GT(Share(img, "PanelAvisoGuardado/MotivoAvisoGuardado", White), 0.025f);
}

INSTANTIATE_TEST_SUITE_P(Shapes, SaveNoticeScreenshot,
                         ::testing::Values(Shape{"Desktop", 640, 360}, Shape{"NineByTwentyOne", 300, 700},
                                           Shape{"TwentyOneByNine", 840, 360}),
                         PrintedName());

}  // namespace
