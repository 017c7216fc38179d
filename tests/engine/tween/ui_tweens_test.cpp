// Tweens of interface elements.
#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/runtime.h"
#include "engine/tween/tween_system.h"
#include "platform/tween.h"
#include "platform/ui.h"

namespace {

class UiTweenTest : public ::testing::Test {
 protected:
  // Must stay the first member: the two references below are initialised from it, in order of
  // declaration.
  engine::Runtime runtime{std::make_unique<engine::FixedStepBackend>(0.125f)};
  engine::TweenSystem& tweens = runtime.AddModule<engine::TweenSystem>();
  Scene& scene = runtime.Scenes().Active();

  RectTransform& Element(const char* name) { return scene.CreateObject(name).AddComponent<RectTransform>(); }
};

// The card bar's return after a launch: identifier 3, a 2 s delay.
TEST_F(UiTweenTest, AnchoredSlideWithDelayAndId) {
  RectTransform& bar = Element("bar");
  bar.SetAnchoredPosition({40, -150});
  bool arrived = false;
  TweenHandle h = Tween::AnchorPosY(bar, 107.5f, 0.2f).SetDelay(2).SetId(3).OnComplete([&] { arrived = true; });
  EXPECT_EQ(h.Id(), 3);
  runtime.RunForSeconds(2);
  EXPECT_EQ(bar.AnchoredPosition(), (Vec2{40, -150}));
  runtime.RunForSeconds(0.25f);
  EXPECT_TRUE(arrived);
  EXPECT_EQ(bar.AnchoredPosition(), (Vec2{40, 107.5f}));
}

TEST_F(UiTweenTest, OneAxisSlidesOfXAndYRunTogether) {
  RectTransform& panel = Element("panel");
  Tween::AnchorPosX(panel, 116.5f, 0.5f);
  // Ends at 0.25 s while x is still moving; y must hold at -100 until the check.
  Tween::AnchorPosY(panel, -100, 0.25f);
  runtime.RunForSeconds(0.5f);
  EXPECT_EQ(panel.AnchoredPosition(), (Vec2{116.5f, -100}));
  Tween::AnchorPos(panel, {0, 0}, 0.5f);
  runtime.RunForSeconds(0.5f);
  EXPECT_EQ(panel.AnchoredPosition(), (Vec2{0, 0}));
}

TEST_F(UiTweenTest, FillColourAndAlphaOfImagesAndGroups) {
  RectTransform& rect = Element("xp");
  Image& image = rect.Object().AddComponent<Image>();
  CanvasGroup& group = rect.Object().AddComponent<CanvasGroup>();
  image.SetFillAmount(0);
  Tween::Fill(image, 0.6f, 1).SetEase(Ease::kLinear);
  Tween::Color(image, {1, 0, 0, 1}, 0.5f);
  Tween::Alpha(group, 0, 0.5f);
  runtime.RunForSeconds(0.5f);
  // Half of the linear second from 0 to 0.6.
  EXPECT_NEAR(image.FillAmount(), 0.3f, 1e-5f);
  EXPECT_EQ(image.Color(), (ColorF{1, 0, 0, 1}));
  EXPECT_EQ(group.Alpha(), 0);
  // Alpha on an image changes only the fourth component, so the red set by the colour tween stays.
  Tween::Alpha(image, 0.25f, 0.5f);
  runtime.RunForSeconds(0.5f);
  EXPECT_EQ(image.FillAmount(), 0.6f);
  EXPECT_EQ(image.Color(), (ColorF{1, 0, 0, 0.25f}));
}

TEST_F(UiTweenTest, AnElementFreedMidSlideTakesItsTweenAlong) {
  RectTransform& rect = Element("coin");
  TweenHandle h = Tween::AnchorPos(rect, {300, 300}, 1);
  runtime.RunForSeconds(0.25f);
  Destroy(rect.Object());
  runtime.RunFrame();
  EXPECT_FALSE(h.IsActive());
  // The slide had 0.75 s left, so running past its end would show up a tween that still wrote to
  // the freed element.
  runtime.RunForSeconds(1);
}

}  // namespace
