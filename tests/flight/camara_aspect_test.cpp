#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <limits>

#include "engine/headless/headless_runtime.h"
#include "flight/aspect_utility.h"
#include "platform/camera.h"
#include "platform/scene.h"

namespace {

struct ViewportCase {
  const char* name;
  int width, height;
  RectF rect;
};
void PrintTo(const ViewportCase& c, std::ostream* os) { *os << c.name; }

class ViewportTest : public ::testing::TestWithParam<ViewportCase> {};

TEST_P(ViewportTest, FitsTheScreensProportions) {
  const ViewportCase& c = GetParam();
  const RectF r = AspectUtility::Viewport(static_cast<float>(c.width), static_cast<float>(c.height));
  EXPECT_NEAR(r.x, c.rect.x, 1e-4);
  EXPECT_NEAR(r.y, c.rect.y, 1e-4);
  EXPECT_NEAR(r.width, c.rect.width, 1e-4);
  EXPECT_NEAR(r.height, c.rect.height, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Screens, ViewportTest,
                         ::testing::Values(
                             // 16:10 and 5:3 keep 16:9 at the screen's height, the margins off-screen.
                             ViewportCase{"s1280x800", 1280, 800, {-0.0556f, 0, 1.1111f, 1}},
                             ViewportCase{"s1600x1000", 1600, 1000, {-0.0556f, 0, 1.1111f, 1}},
                             ViewportCase{"s1280x768", 1280, 768, {-0.0333f, 0, 1.0667f, 1}},
                             ViewportCase{"s1920x1080", 1920, 1080, {0, 0, 1, 1}},
                             ViewportCase{"s2560x1080", 2560, 1080, {0, 0, 1, 1}},
                             // Narrower: 16:9 at the screen's width, bars above and below.
                             ViewportCase{"s1024x768", 1024, 768, {0, 0.125f, 1, 0.75f}},
                             ViewportCase{"s720x1280", 720, 1280, {0, 0.341797f, 1, 0.316406f}}),
                         [](const auto& info) { return std::string(info.param.name); });

// A camera with AspectUtility on a headless screen of the given size.
class AspectUtilityTest : public ::testing::Test {
 protected:
  void Open(int width, int height) {
    engine::HeadlessOptions o;
    o.screenWidth = width;
    o.screenHeight = height;
    rt_ = engine::MakeHeadlessRuntime(std::move(o));
    SceneObject& object = SceneManager::ActiveScene().CreateObject("Camara");
    object.SetActive(false);
    object.SetPosition({6, -1, -10});
    camera = &object.AddComponent<Camera>();
    camera->SetFieldOfView(108);
    aspect = &object.AddComponent<AspectUtility>();
    aspect->cam = camera;
    object.SetActive(true);
  }
  void TearDown() override { rt_.runtime.reset(); }

  // World units of the play plane across the whole screen.
  float WidthInSight() const {
    const float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
    return camera->ScreenToWorldPoint({w, h / 2, 10}).x - camera->ScreenToWorldPoint({0, h / 2, 10}).x;
  }
  float WidthOf16By9() const { return 2 * 10 * std::tan(camera->FieldOfView() * 0.5f * kDegToRad) * 16 / 9; }

  engine::HeadlessRuntime rt_;
  Camera* camera = nullptr;
  AspectUtility* aspect = nullptr;
};

// Today's phones held upright and old 4:3 monitors see as much of the
// level's width as a 16:9 screen, not a sliver of it.
TEST_F(AspectUtilityTest, PortraitWindowKeepsThe16By9WidthInSight) {
  Open(720, 1280);
  EXPECT_NEAR(WidthInSight(), WidthOf16By9(), 1e-3);
  EXPECT_NEAR(camera->Aspect(), 16.f / 9.f, 1e-4);
  // The view sits in the middle, bars above and below.
  const RectF px = camera->PixelRect();
  EXPECT_NEAR(px.y, (1280 - 405) / 2.f, 1e-2);
  EXPECT_NEAR(px.height, 405, 1e-2);
}

TEST_F(AspectUtilityTest, ResizedWindowIsFittedAgain) {
  Open(1920, 1080);
  EXPECT_EQ(camera->Rect(), (RectF{0, 0, 1, 1}));
  const int before = Screen::ResizeCount();
  Screen::SetResolution(1280, 800, false);
  EXPECT_EQ(Screen::ResizeCount(), before + 1);
  rt_->RunFrame();
  EXPECT_NEAR(camera->Rect().x, -0.0556f, 1e-4);
  EXPECT_NEAR(camera->Rect().width, 1.1111f, 1e-4);

  Screen::SetResolution(600, 900, false);
  rt_->RunFrame();
  EXPECT_NEAR(WidthInSight(), WidthOf16By9(), 1e-3);
  // The same size again is no resize.
  Screen::SetResolution(600, 900, false);
  EXPECT_EQ(Screen::ResizeCount(), before + 2);
}

// A large desktop screen keeps the player's window; the picture is drawn at
// no more than 1920 x 1080 instead, and uncapped once the window is smaller.
TEST_F(AspectUtilityTest, LargeScreenCapsTheDrawingAndKeepsTheWindow) {
  Open(2560, 1440);
  EXPECT_EQ(Screen::Width(), 2560);
  EXPECT_EQ(Screen::Height(), 1440);
  EXPECT_FALSE(Screen::FullScreen());
  EXPECT_EQ(Screen::MaxDrawingWidth(), 1920);
  EXPECT_EQ(Screen::MaxDrawingHeight(), 1080);
  EXPECT_EQ(camera->Rect(), (RectF{0, 0, 1, 1}));

  Screen::SetResolution(1600, 900, false);
  rt_->RunFrame();
  EXPECT_EQ(Screen::MaxDrawingWidth(), 0);
  // Wider than 1920 but not taller than 1080: not capped.
  Screen::SetResolution(2560, 1080, false);
  rt_->RunFrame();
  EXPECT_EQ(Screen::MaxDrawingWidth(), 0);
}

TEST_F(AspectUtilityTest, BackgroundCameraClearsWhiteForTwoSeconds) {
  Open(1280, 800);
  ASSERT_NE(aspect->backgroundCam, nullptr);
  EXPECT_EQ(aspect->backgroundCam->Object().Name(), "BackgroundCam");
  EXPECT_EQ(aspect->backgroundCam->Depth(), static_cast<float>(std::numeric_limits<int>::min()));
  EXPECT_EQ(aspect->backgroundCam->ClearFlags(), CameraClear::kSolidColor);
  EXPECT_EQ(aspect->backgroundCam->BackgroundColor(), (ColorF{1, 1, 1, 1}));
  EXPECT_EQ(aspect->backgroundCam->CullingMask(), 0);
  ASSERT_EQ(Camera::AllByDepth().size(), 2u);
  EXPECT_EQ(Camera::AllByDepth().front(), aspect->backgroundCam);
  rt_->RunForSeconds(1.9);
  EXPECT_EQ(Camera::AllByDepth().size(), 2u);
  rt_->RunForSeconds(0.2);
  ASSERT_EQ(Camera::AllByDepth().size(), 1u);
  EXPECT_EQ(Camera::AllByDepth().front(), camera);
}

TEST_F(AspectUtilityTest, AuthoredBackgroundCameraGoes) {
  rt_ = engine::MakeHeadlessRuntime();
  Scene& scene = SceneManager::ActiveScene();
  SceneObject& back = scene.CreateObject("Fondo");
  Camera& authored = back.AddComponent<Camera>();
  SceneObject& object = scene.CreateObject("Camara");
  object.SetActive(false);
  camera = &object.AddComponent<Camera>();
  aspect = &object.AddComponent<AspectUtility>();
  aspect->cam = camera;
  aspect->backgroundCam = &authored;
  object.SetActive(true);
  EXPECT_TRUE(back.IsDestroyed());
  EXPECT_EQ(scene.Find("BackgroundCam"), nullptr);
}

}  // namespace
