#include <cmath>

#include "ui_fixture.h"

namespace {

TEST(CanvasScale, FitsReferenceToScreen) {
  struct Case {
    Vec2 screen, reference;
    float match, expected;
  };
  const Case cases[] = {
      {{1920, 1080}, {1920, 1080}, 0.5f, 1},
      {{3840, 2160}, {1920, 1080}, 0.5f, 2},
      {{1920, 540}, {1920, 1080}, 0, 1},     // matches the width
      {{1920, 540}, {1920, 1080}, 1, 0.5f},  // matches the height
      {{1920, 540}, {1920, 1080}, 0.5f, std::sqrt(0.5f)},
      {{800, 600}, {0, 0}, 0.5f, 1},  // no reference: unscaled
  };
  for (const Case& c : cases)
    EXPECT_NEAR(Canvas::ScaleFactorFor(c.screen, c.reference, c.match), c.expected, 1e-5f)
        << c.screen.x << "x" << c.screen.y << " match " << c.match;
}

TEST(CanvasScale, FitsTheReferenceWholeInsideTheScreen) {
  struct Case {
    Vec2 screen, reference;
    float expected;
  };
  const Case cases[] = {
      {{1920, 1080}, {1440, 1080}, 1},                                    // wider than the reference: its height
      {{2520, 1080}, {1440, 1080}, 1},                                    // 21:9
      {{540, 960}, {1440, 1080}, 540.f / 1440},                           // upright: its width
      {{1440, 1080}, {1440, 1080}, 1},          {{800, 600}, {0, 0}, 1},  // no reference: unscaled
  };
  for (const Case& c : cases)
    EXPECT_NEAR(Canvas::ScaleFactorInside(c.screen, c.reference), c.expected, 1e-6f) << c.screen.x << "x" << c.screen.y;
}

using LayoutTest = UiTest;

TEST_F(LayoutTest, CornerAnchoredElementUnderHalfScale) {
  engine::SetUiFallbackScreenSize({960, 540});  // scale 0.5
  RectTransform& r = Element("corner", nullptr, {-10, -20}, {200, 100});
  r.SetAnchors({1, 1}, {1, 1});
  r.SetPivot({1, 1});
  r.SetAnchoredPosition({-10, -20});
  auto c = r.ScreenCorners();
  ExpectNear(c[2], {960 - 5, 540 - 10});             // top-right
  ExpectNear(c[0], {960 - 5 - 100, 540 - 10 - 50});  // bottom-left
  EXPECT_TRUE(r.ContainsScreenPoint({900, 510}));
  EXPECT_FALSE(r.ContainsScreenPoint({900, 535}));
}

TEST_F(LayoutTest, StretchedAnchorsFollowTheParentSize) {
  RectTransform& bar = Element("bar", nullptr, {0, 0}, {-40, 0});
  // The given size is added to the span between the anchors: 1920 - 40 across, and half of 1080
  // plus 0 upwards.
  bar.SetAnchors({0, 0}, {1, 0.5f});
  EXPECT_FLOAT_EQ(bar.Size().x, 1920 - 40);
  EXPECT_FLOAT_EQ(bar.Size().y, 540);
  auto c = bar.ScreenCorners();
  ExpectNear(c[0], {20, 0});
  ExpectNear(c[2], {1900, 540});

  // A wider screen at the same height (matching halfway) widens the bar.
  engine::SetUiFallbackScreenSize({2560, 1080});
  // The square root of 2560 / 1920, about 1.155, so the canvas is about 2217 units wide and the
  // bar about 2177.
  float s = canvas->ScaleFactor();
  EXPECT_NEAR(bar.Size().x, 2560 / s - 40, 1e-2f);
  c = bar.ScreenCorners();
  EXPECT_NEAR(c[2].x - c[0].x, (2560 / s - 40) * s, 1e-2f);
}

TEST_F(LayoutTest, AnchoredPositionStaysWhenTheScreenChanges) {
  RectTransform& r = Element("top", nullptr, {0, 0}, {100, 100});
  r.SetAnchors({0.5f, 1}, {0.5f, 1});
  r.SetAnchoredPosition({0, -150});
  // The object's own position is measured from the centre of the canvas, so the top anchor is at
  // 540.
  ExpectNear(r.Object().LocalPosition().xy(), {0, 540 - 150});
  engine::SetUiFallbackScreenSize({1920, 2160});  // taller: canvas grows, scale ~1.41
  // The new size moves the top anchor away from the centre; layout has to move the object along
  // for -150 to stay true.
  ui.Layout();
  ExpectNear(r.AnchoredPosition(), {0, -150});
  float s = canvas->ScaleFactor();
  EXPECT_NEAR(r.ScreenCorners()[2].y, 2160 - 100 * s, 1e-2f);  // pivot centre: top edge 100 below the top
}

TEST_F(LayoutTest, ObjectScaleAndPivotShapeTheRectangle) {
  RectTransform& r = Element("scaled", nullptr, {100, 0}, {100, 50});
  r.SetPivot({0, 0});
  r.SetAnchoredPosition({100, 0});
  // The rectangle grows from its pivot, here the bottom-left corner, so 100 by 50 becomes 200 by
  // 100 up and to the right.
  r.Object().SetLocalScale({2, 2, 1});
  auto c = r.ScreenCorners();
  ExpectNear(c[0], kCentre + Vec2{100, 0});
  ExpectNear(c[2], kCentre + Vec2{300, 100});
  r.Object().SetLocalScale({0, 0, 1});
  // A zero scale leaves no area, and not even the pivot point counts as inside.
  EXPECT_FALSE(r.ContainsScreenPoint(kCentre + Vec2{100, 0}));
}

TEST_F(LayoutTest, ChildAnchorsInItsParentsRectangle) {
  RectTransform& panel = Element("panel", nullptr, {200, 100}, {400, 200});
  RectTransform& child = Element("child", &panel.Object(), {0, 0}, {50, 50});
  child.SetAnchors({0, 0}, {0, 0});  // bottom-left corner of the panel
  child.SetAnchoredPosition({25, 25});
  auto c = child.ScreenCorners();
  ExpectNear(c[0], kCentre + Vec2{0, 0});  // panel's bottom-left is at centre + (0, 0)
  ExpectNear(c[2], kCentre + Vec2{50, 50});

  // Moving the panel moves the child with it.
  panel.SetAnchoredPositionY(300);
  // The panel went up from 100 to 300, and the child by the same 200.
  ExpectNear(child.ScreenCorners()[0], kCentre + Vec2{0, 200});
}

TEST_F(LayoutTest, ReparentingKeepsTheScreenPlaceAndRewritesTheAnchoredPosition) {
  RectTransform& a = Element("a", nullptr, {-300, 0}, {100, 100});
  RectTransform& b = Element("b", nullptr, {300, 200}, {100, 100});
  RectTransform& coin = Element("coin", &a.Object(), {10, 20}, {20, 20});
  auto before = coin.ScreenCorners();
  coin.Object().SetParent(&b.Object(), true);
  auto after = coin.ScreenCorners();
  ExpectNear(after[0], before[0]);
  // The coin was at (-300 + 10, 20) from the centre; measured from `b` at (300, 200) that is
  // (-590, -180).
  ExpectNear(coin.AnchoredPosition(), {-600 + 10, -200 + 20});
  // Reading the anchored position does not move the element.
  ExpectNear(coin.ScreenCorners()[0], before[0]);
}

TEST_F(LayoutTest, MovingTheObjectIsTakenAsTheNewAnchoredPosition) {
  RectTransform& r = Element("r", nullptr, {0, 0}, {10, 10});
  r.SetAnchors({0, 0}, {0, 0});
  r.SetAnchoredPosition({50, 60});
  // The object sits at canvas bottom-left + (50, 60), relative to the centre.
  ExpectNear(r.Object().LocalPosition().xy(), {-960 + 50, -540 + 60});
  // Moves the object directly, 20 to the right, and the anchored x follows from 50 to 70.
  r.Object().SetLocalPosition({-960 + 70, -540 + 60, 0});
  ExpectNear(r.AnchoredPosition(), {70, 60});
}

}  // namespace
