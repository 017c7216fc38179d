#include <vector>

#include "ui_fixture.h"

namespace {

using Controls = UiTest;

TEST_F(Controls, ButtonRunsOnReleaseOverItOnly) {
  RectTransform& r = Element("button", nullptr, {0, 0}, {100, 50});
  Button& b = r.Object().AddComponent<Button>();
  int clicks = 0;
  b.AddListener([&] { ++clicks; });

  ui.PointerDown(0, kCentre);
  EXPECT_TRUE(b.IsPressed());
  EXPECT_EQ(clicks, 0);  // nothing on the press itself
  // The release need not be at the pressed point, only on the button: 10 is well within its half
  // width of 50.
  ui.PointerUp(0, kCentre + Vec2{10, 0});
  EXPECT_EQ(clicks, 1);

  // Dragged off and released elsewhere: no click.
  ui.PointerDown(0, kCentre);
  ui.PointerMove(0, kCentre + Vec2{300, 0});
  ui.PointerUp(0, kCentre + Vec2{300, 0});
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(b.IsPressed());

  // Two listeners run in order on one release.
  std::vector<int> order;
  // Drops the counting listener, so that only the two that record their order remain.
  b.RemoveAllListeners();
  b.AddListener([&] { order.push_back(1); });
  b.AddListener([&] { order.push_back(2); });
  ui.PointerDown(0, kCentre);
  ui.PointerUp(0, kCentre);
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST_F(Controls, NotInteractableButtonShowsDisabledAndIgnoresPresses) {
  RectTransform& r = Element("button", nullptr, {0, 0}, {100, 50});
  Image& image = *r.Object().GetComponent<Image>();
  image.SetColor({1, 0.5f, 0, 1});
  Button& b = r.Object().AddComponent<Button>();
  b.SetDisabledColor({0.5f, 0.5f, 0.5f, 0.5f});
  b.SetPressedColor({0.8f, 0.8f, 0.8f, 1});
  int clicks = 0;
  b.AddListener([&] { ++clicks; });

  EXPECT_EQ(image.DrawnColor(), (ColorF{1, 0.5f, 0, 1}));
  ui.PointerDown(0, kCentre);
  ColorF pressed = image.DrawnColor();
  EXPECT_FLOAT_EQ(pressed.r, 0.8f);
  // The tint multiplies the image's own colour: 0.5 * 0.8 = 0.4 for green, and 1 * 0.8 = 0.8 for
  // red.
  EXPECT_FLOAT_EQ(pressed.g, 0.4f);
  ui.PointerUp(0, kCentre);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(image.DrawnColor(), (ColorF{1, 0.5f, 0, 1}));  // back to rest

  b.SetInteractable(false);
  ColorF disabled = image.DrawnColor();
  EXPECT_FLOAT_EQ(disabled.r, 0.5f);
  EXPECT_FLOAT_EQ(disabled.a, 0.5f);
  // The press is still taken from the scene, but the button does nothing.
  EXPECT_TRUE(ui.PointerDown(0, kCentre));
  EXPECT_FALSE(b.IsPressed());
  ui.PointerUp(0, kCentre);
  // Clicking from code passes through the same gate as a pointer, so the count stays at 1.
  b.Click();
  EXPECT_EQ(clicks, 1);

  // Switching it off while held cancels the click.
  b.SetInteractable(true);
  ui.PointerDown(0, kCentre);
  // The button is usable again by the time of the release, so only a press forgotten at the moment
  // of switching off explains the missing click.
  b.SetInteractable(false);
  b.SetInteractable(true);
  ui.PointerUp(0, kCentre);
  EXPECT_EQ(clicks, 1);
}

TEST_F(Controls, NonInteractableGroupGatesEveryControlBelowIt) {
  RectTransform& panel = Element("panel", nullptr, {0, 0}, {400, 400});
  CanvasGroup& group = panel.Object().AddComponent<CanvasGroup>();
  RectTransform& inner = Element("inner", &panel.Object(), {0, 0}, {300, 300}, false);
  RectTransform& r = Element("button", &inner.Object(), {0, 0}, {100, 50});
  Button& b = r.Object().AddComponent<Button>();
  int clicks = 0;
  b.AddListener([&] { ++clicks; });

  // The group sits two levels above the button, so the gate has to reach past `inner`, which has
  // no group yet.
  group.SetInteractable(false);
  EXPECT_FALSE(b.IsUsable());
  EXPECT_TRUE(b.Interactable());  // its own flag is untouched
  EXPECT_EQ(b.CurrentTint(), b.DisabledColor());
  EXPECT_TRUE(ui.PointerDown(0, kCentre));
  ui.PointerUp(0, kCentre);
  EXPECT_EQ(clicks, 0);

  group.SetInteractable(true);
  ui.PointerDown(0, kCentre);
  ui.PointerUp(0, kCentre);
  EXPECT_EQ(clicks, 1);

  // Group alpha multiplies down the tree.
  group.SetAlpha(0.5f);
  inner.Object().AddComponent<CanvasGroup>().SetAlpha(0.5f);
  // Two groups of 0.5 lie above the button: 0.5 * 0.5 = 0.25.
  EXPECT_FLOAT_EQ(r.Object().GetComponent<Image>()->DrawnColor().a, 0.25f);
}

TEST_F(Controls, ListenerMayDeactivateAndDestroyItsButton) {
  RectTransform& r = Element("button", nullptr, {0, 0}, {100, 50});
  Button& b = r.Object().AddComponent<Button>();
  int clicks = 0;
  b.AddListener([&] {
    ++clicks;
    r.Object().SetActive(false);
    // Destroy does not free the object at once, so the rest of this release can still run; the
    // next frame removes it.
    Destroy(r.Object());
  });
  b.AddListener([&] { ++clicks; });  // still runs: the listeners of the press were taken first
  ui.PointerDown(0, kCentre);
  ui.PointerUp(0, kCentre);
  EXPECT_EQ(clicks, 2);
  runtime.RunFrame();  // frees the button
  EXPECT_FALSE(ui.PointerDown(0, kCentre));
}

TEST_F(Controls, ButtonFreedWhilePressedIsForgotten) {
  RectTransform& r = Element("button", nullptr, {0, 0}, {100, 50});
  r.Object().AddComponent<Button>();
  ui.PointerDown(3, kCentre);
  Destroy(r.Object());
  // Frees the button while pointer 3 still holds it. The move and the release that follow must
  // find no target, and the pointer must end up unowned.
  runtime.RunFrame();
  ui.PointerMove(3, kCentre + Vec2{1, 1});
  ui.PointerUp(3, kCentre);  // must not touch the freed button
  EXPECT_FALSE(ui.OwnsPointer(3));
}

// A slider from -60 to 0 on a track 400 wide and 40 high, with a fill and a handle as children of
// the track. The handle is 60 high and so sticks out 10 above and below the track.
class SliderTest : public UiTest {
 protected:
  SliderTest() {
    RectTransform& track = Element("slider", nullptr, {0, 0}, {400, 40});
    slider = &track.Object().AddComponent<Slider>();
    slider->SetRange(-60, 0);
    slider->SetValueWithoutNotify(-60);
    fill = &Element("fill", &track.Object(), {0, 0}, {0, 0});
    handle = &Element("handle", &track.Object(), {0, 0}, {30, 60});
    slider->SetFillRect(fill);
    slider->SetHandleRect(handle);
    // Added after the starting value is set, so `seen` is empty when a test begins.
    slider->AddListener([this](float v) { seen.push_back(v); });
  }
  Slider* slider;
  RectTransform* fill;
  RectTransform* handle;
  std::vector<float> seen;
  // The track runs from x = 760 to 1160 on screen.
  static constexpr float kLeft = 760, kWidth = 400;
};

TEST_F(SliderTest, PressAndDragSetTheValueUnderThePointer) {
  EXPECT_FLOAT_EQ(slider->Value(), -60);
  // The value is -60 + 60 * (x - 760) / 400, so the middle of the track gives -30 and three
  // quarters gives -15.
  ui.PointerDown(0, {kLeft + kWidth * 0.5f, 540});
  EXPECT_FLOAT_EQ(slider->Value(), -30);
  ui.PointerMove(0, {kLeft + kWidth * 0.75f, 600});  // off the track vertically still drags
  EXPECT_FLOAT_EQ(slider->Value(), -15);
  ui.PointerMove(0, {kLeft - 100, 540});  // beyond the left end: clamped
  EXPECT_FLOAT_EQ(slider->Value(), -60);
  ui.PointerUp(0, {kLeft - 100, 540});
  ui.PointerMove(0, {kLeft + kWidth, 540});  // released: moves do nothing
  EXPECT_FLOAT_EQ(slider->Value(), -60);
  EXPECT_EQ(seen, (std::vector<float>{-30, -15, -60}));

  // Fill and handle follow the value.
  slider->SetValue(-45);
  // -45 lies (-45 + 60) / 60 = 0.25 along the range. The handle is centred there, at x = 760 +
  // 100, which puts its bottom-left corner 15 to the left and 30 below.
  EXPECT_FLOAT_EQ(fill->AnchorMax().x, 0.25f);
  EXPECT_FLOAT_EQ(handle->AnchorMin().x, 0.25f);
  ExpectNear(handle->ScreenCorners()[0], {kLeft + 100 - 15, 540 - 30});
}

TEST_F(SliderTest, PressOnTheHandleDragsTheSlider) {
  // Brings the handle to the middle of the track. This notifies, so `seen` is cleared before the
  // drag.
  slider->SetValue(-30);
  seen.clear();
  Vec2 handleCentre{kLeft + kWidth * 0.5f, 540 + 25};  // above the track, on the handle
  ASSERT_EQ(&ui.HitTest(handleCentre)->Object(), &handle->Object());
  ui.PointerDown(0, handleCentre);
  ui.PointerMove(0, {kLeft + kWidth, 565});
  EXPECT_FLOAT_EQ(slider->Value(), 0);
  // The press itself lands on the value already set, -30, and so adds no entry; only the drag to
  // the right end does.
  EXPECT_EQ(seen, (std::vector<float>{0}));
}

TEST_F(SliderTest, ValuesAreClampedAndNotifiedOnlyWhenTheyMove) {
  slider->SetWholeNumbers(true);
  struct Case {
    float set, expected;
  };
  const Case cases[] = {{-59.6f, -60}, {-12.4f, -12}, {5, 0}, {-100, -60}};
  for (const Case& c : cases) {
    slider->SetValue(c.set);
    EXPECT_FLOAT_EQ(slider->Value(), c.expected) << c.set;
  }
  EXPECT_EQ(seen, (std::vector<float>{-12, 0, -60}));  // -60 to -60 was no change
  slider->SetValueWithoutNotify(-20);
  EXPECT_EQ(seen.size(), 3u);
  EXPECT_FLOAT_EQ(slider->Value(), -20);
}

TEST_F(SliderTest, GatedSliderIgnoresDrags) {
  // The group is on the slider's own object, which shows that a group gates its own object and not
  // only those below.
  slider->Object().AddComponent<CanvasGroup>().SetInteractable(false);
  ui.PointerDown(0, {kLeft + kWidth * 0.5f, 540});
  ui.PointerMove(0, {kLeft + kWidth, 540});
  EXPECT_FLOAT_EQ(slider->Value(), -60);
  EXPECT_TRUE(seen.empty());
}

}  // namespace
