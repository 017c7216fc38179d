// The camera's shake on blasts: how wide and how long it is by the blast,
// that it moves only the picture (never the camera or the point a press
// reaches), and that a pause holds the picture still.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/headless/headless_runtime.h"
#include "flight/camera_shake.h"
#include "platform/camera.h"
#include "platform/time.h"

namespace {

class CameraShakeTest : public ::testing::Test {
 protected:
  CameraShakeTest() : rt_(engine::MakeHeadlessRuntime()) {
    SceneObject& o = rt_.runtime->Scenes().Active().CreateObject("Camara");
    o.SetPosition({6, -1, -10});
    camera = &o.AddComponent<Camera>();
    camera->SetFieldOfView(108);
    shake = &o.AddComponent<CameraShake>();
  }
  ~CameraShakeTest() override { Time::SetTimeScale(1); }

  // Frames for `seconds`; the largest view shift seen on the way.
  float Run(float seconds) {
    float largest = 0;
    const int frames = static_cast<int>(std::lround(seconds * 60));
    for (int i = 0; i < frames; ++i) {
      rt_->RunFrame();
      largest = std::max(largest, camera->ViewShift().Length());
    }
    return largest;
  }

  engine::HeadlessRuntime rt_;
  Camera* camera = nullptr;
  CameraShake* shake = nullptr;
};

TEST_F(CameraShakeTest, ABiggerBlastShakesWiderAndLongerUpToTheCap) {
  struct Case {
    float radius, amplitude, seconds;
  } cases[] = {
      {1, 0.08f, 0.2f},
      {2, 0.16f, 0.4f},
      {4, 0.32f, 0.8f},
      {20, CameraShake::kMaxAmplitude, CameraShake::kMaxAmplitude / CameraShake::kDecayPerSecond},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.radius);
    shake->Sacudir(c.radius);
    EXPECT_NEAR(shake->Amplitude(), c.amplitude, 1e-5);
    const float seen = Run(c.seconds - 0.05f);
    EXPECT_GT(seen, 0.3f * c.amplitude) << "the picture moved";
    EXPECT_LE(seen, c.amplitude * std::sqrt(2.f) + 1e-5) << "within the amplitude on each axis";
    EXPECT_GT(shake->Amplitude(), 0) << "still shaking just before its end";
    Run(0.1f);
    EXPECT_EQ(shake->Amplitude(), 0);
    EXPECT_EQ(camera->ViewShift(), Vec2(0, 0));
  }
  // Two blasts at once add up, within the cap.
  shake->Sacudir(2);
  shake->Sacudir(2);
  EXPECT_NEAR(shake->Amplitude(), 0.32f, 1e-5);
  shake->Sacudir(0);
  shake->Sacudir(-3);
  EXPECT_NEAR(shake->Amplitude(), 0.32f, 1e-5);
}

TEST_F(CameraShakeTest, OnlyThePictureMoves) {
  float still[16];
  camera->ViewProjection(still);
  const Vec3 pressed = camera->ScreenToWorldPoint({700, 300, 10});
  shake->Sacudir(3);
  Run(0.1f);
  const Vec2 shift = camera->ViewShift();
  ASSERT_GT(shift.Length(), 0);
  float shaken[16];
  camera->ViewProjection(shaken);
  // The translation column carries the shift: -f/a * x and -f * y.
  EXPECT_NE(shaken[12], still[12]);
  EXPECT_NE(shaken[13], still[13]);
  const Vec3 p = camera->Object().Position();
  EXPECT_EQ(p, Vec3(6, -1, -10));
  const Vec3 now = camera->ScreenToWorldPoint({700, 300, 10});
  EXPECT_EQ(now.x, pressed.x);
  EXPECT_EQ(now.y, pressed.y);
}

TEST_F(CameraShakeTest, APauseHoldsThePictureStillAndTheShakeGoesOnAfter) {
  shake->Sacudir(3);
  Run(0.1f);
  const float left = shake->Amplitude();
  Time::SetTimeScale(0);
  Run(0.5f);
  EXPECT_EQ(camera->ViewShift(), Vec2(0, 0));
  EXPECT_EQ(shake->Amplitude(), left);
  Time::SetTimeScale(1);
  EXPECT_GT(Run(0.1f), 0);
}

}  // namespace
