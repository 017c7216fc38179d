// The screens' controls on screens from 4:3 to 21:9: each whole on the
// screen and inside its window, none over another, none smaller than a
// fingertip.
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <vector>

#include "case_name.h"
#include "shops_fixture.h"

namespace {

struct Screen {
  int width, height;
};
void PrintTo(const Screen& s, std::ostream* os) { *os << s.width << "x" << s.height; }

class ShopsLayoutTest : public ShopsTest, public ::testing::WithParamInterface<Screen> {};

std::array<Vec2, 4> Corners(SceneObject& o) { return o.GetComponent<RectTransform>()->ScreenCorners(); }

bool Overlap(const std::array<Vec2, 4>& a, const std::array<Vec2, 4>& b) {
  return a[0].x < b[2].x && b[0].x < a[2].x && a[0].y < b[2].y && b[0].y < a[2].y;
}

TEST_P(ShopsLayoutTest, ControlsStayWholeApartAndLargeEnoughToTap) {
  engine::HeadlessOptions options;
  options.screenWidth = GetParam().width;
  options.screenHeight = GetParam().height;
  Open({}, options);
  const struct {
    SceneObject* window;
    std::vector<const char*> controls;
  } screens[] = {
      {host.upgradesWindow,
       {"UpgradeSlingshotCoins", "UpgradeSlingshotDiamonds", "UpgradeCharacterCoins", "UpgradeCharacterDiamonds",
        "UpgradeCharacterBack", "UpgradeCharacterNext"}},
      {host.cardsWindow, {"CardShopBack", "CardShopNext", "CardShopBuyCoins", "CardShopBuyDiamonds"}},
      {host.skinsWindow, {"SkinPersonaje0", "SkinPersonaje1", "SkinPersonaje2", "SkinHonda0", "SkinHonda1"}},
  };
  // About 7 mm on a phone of 400 pixels per inch.
  const float fingertip = 0.07f * static_cast<float>(GetParam().height);
  for (const auto& s : screens) {
    host.Show(s.window);
    const auto box = Corners(*s.window->Find("Ventana"));
    EXPECT_GE(box[0].x, 0);
    EXPECT_LE(box[2].x, static_cast<float>(GetParam().width));
    std::vector<std::array<Vec2, 4>> seen;
    for (const char* name : s.controls) {
      const auto c = Corners(Find(name));
      EXPECT_TRUE(c[0].x >= box[0].x && c[0].y >= box[0].y && c[2].x <= box[2].x && c[2].y <= box[2].y)
          << name << " leaves its window";
      EXPECT_GE(std::min(c[2].x - c[0].x, c[2].y - c[0].y), fingertip) << name;
      for (const auto& other : seen) EXPECT_FALSE(Overlap(c, other)) << name << " covers another control";
      seen.push_back(c);
    }
  }
  // The reward control under the windows.
  const auto reward = Corners(Find(kRewardButtonName));
  EXPECT_FALSE(Overlap(reward, Corners(*host.upgradesWindow)));
  EXPECT_GE(reward[0].y, 0);
}

INSTANTIATE_TEST_SUITE_P(FourThirdsToTwentyOneNinths, ShopsLayoutTest,
                         ::testing::Values(Screen{1024, 768}, Screen{1280, 800}, Screen{1920, 1080}, Screen{2560, 1080},
                                           Screen{800, 360}),
                         PrintedName());

}  // namespace
