/*
 * Checks how a camera maps between screen pixels, viewport fractions, world points and clip space,
 * and how cameras are ordered and chosen as the main one. The conversions are called directly on a
 * camera and need no frame; the pass order is read from the draw list after a frame has run.
 * Expected values come from a 1920 x 1080 screen unless a test asks for another size. Depth is the
 * distance in front of the camera, so a camera at z = -10 sees the plane z = 0 at depth 10.
 */
#include <cmath>

#include "platform/camera.h"
#include "render_fixture.h"

namespace {

class CameraTest : public RenderFixture {
 protected:
  // The camera gets no tag, and its object stays in the scene, so several calls in one test leave
  // several cameras.
  Camera& MakeCamera(float fov, Vec3 at = {6, -3, -10}) {
    SceneObject& o = scene().CreateObject("cam");
    o.SetPosition(at);
    Camera& c = o.AddComponent<Camera>();
    c.SetFieldOfView(fov);
    return c;
  }
};

// Screen to world at depth 10 (the play plane from z = -10) through the
// zoom range of the game camera.
TEST_F(CameraTest, ScreenToWorldAtDepthTenSpansTheFieldOfView) {
  struct Case {
    float fov;
    float halfHeight;  // 10 * tan(fov / 2)
  };
  for (Case k : {Case{100, 11.917536f}, Case{112, 14.825610f}, Case{60, 5.773503f}}) {
    SCOPED_TRACE(k.fov);
    Camera& cam = MakeCamera(k.fov);
    Vec3 centre = cam.ScreenToWorldPoint({960, 540, 10});
    EXPECT_NEAR(centre.x, 6, 1e-4);
    EXPECT_NEAR(centre.y, -3, 1e-4);
    EXPECT_NEAR(centre.z, 0, 1e-5);
    Vec3 topRight = cam.ScreenToWorldPoint({1920, 1080, 10});
    EXPECT_NEAR(topRight.y, -3 + k.halfHeight, 1e-3);
    // The field of view is vertical, and the width follows from the 16:9 screen. For 100 degrees
    // the half width is 11.9175 * 16 / 9 = 21.187, so the right edge is at x = 27.187.
    EXPECT_NEAR(topRight.x, 6 + k.halfHeight * 16.f / 9.f, 1e-3);
    Vec3 bottomLeft = cam.ScreenToWorldPoint({0, 0, 10});
    EXPECT_NEAR(bottomLeft.x, 6 - k.halfHeight * 16.f / 9.f, 1e-3);
    EXPECT_NEAR(bottomLeft.y, -3 - k.halfHeight, 1e-3);
    // And back: a world point lands on the pixel it came from.
    Vec3 px = cam.WorldToScreenPoint(cam.ScreenToWorldPoint({300, 200, 10}));
    EXPECT_NEAR(px.x, 300, 1e-2);
    EXPECT_NEAR(px.y, 200, 1e-2);
    EXPECT_NEAR(px.z, 10, 1e-4);
    // Switched off so that the next case's camera is the only active one.
    cam.Object().SetActive(false);
  }
}

TEST_F(CameraTest, ViewportPointsAreFractionsOfTheCameraRectangle) {
  render->RequestResolution(1280, 800, false);
  Camera& cam = MakeCamera(100);
  Vec3 v = cam.ScreenToViewportPoint({640, 200, 3});
  EXPECT_NEAR(v.x, 0.5f, 1e-5);
  EXPECT_NEAR(v.y, 0.25f, 1e-5);
  EXPECT_NEAR(v.z, 3, 1e-6);

  // A 16:9 view on a 16:10 screen: the rectangle reaches past both sides.
  cam.SetRect({-0.0556f, 0, 1.1111f, 1});
  // The rectangle is 1.1111 * 1280 = 1422 pixels wide and 800 high, which gives 16:9.
  EXPECT_NEAR(cam.Aspect(), 16.f / 9.f, 1e-3);
  Vec3 leftEdge = cam.ScreenToViewportPoint({0, 400, 10});
  // The rectangle starts 71 pixels left of the screen, so pixel 0 is 71 / 1422 = 0.05 of the way
  // across it.
  EXPECT_NEAR(leftEdge.x, 0.0556f / 1.1111f, 1e-4);
  EXPECT_NEAR(leftEdge.y, 0.5f, 1e-5);
  // The whole rectangle still shows 16:9 of the play plane, centred.
  float halfH = 10 * std::tan(50 * kDegToRad);
  Vec3 left = cam.ViewportToWorldPoint({0, 0.5f, 10});
  Vec3 right = cam.ViewportToWorldPoint({1, 0.5f, 10});
  EXPECT_NEAR(right.x - left.x, 2 * halfH * 16.f / 9.f, 2e-3);
  EXPECT_NEAR((right.x + left.x) * 0.5f, 6, 1e-3);
  // The screen's own left edge is inside the view, not at its border.
  EXPECT_GT(cam.ScreenToWorldPoint({0, 400, 10}).x, left.x + 1);
  EXPECT_NEAR(cam.WorldToViewportPoint(left).x, 0, 1e-4);
}

TEST_F(CameraTest, CamerasAreDrawnByDepthAndMainPrefersTheTag) {
  Camera& back = MakeCamera(60);
  back.SetDepth(5);
  Camera& front = MakeCamera(60);
  // The lowest depth is drawn first, so this camera leads although it was created second. With an
  // empty culling mask it still gets a pass, but one without the world.
  front.SetDepth(-2147483648.f);
  front.SetCullingMask(0);
  Camera& tagged = MakeCamera(60);
  tagged.SetDepth(1);
  tagged.Object().SetTag("MainCamera");

  const engine::DrawList& list = Frame();
  ASSERT_EQ(list.passes.size(), 3u);
  EXPECT_EQ(list.passes[0].camera, &front);
  EXPECT_FALSE(list.passes[0].drawsWorld);
  EXPECT_EQ(list.passes[1].camera, &tagged);
  EXPECT_EQ(list.passes[2].camera, &back);
  EXPECT_EQ(Camera::Main(), &tagged);

  tagged.SetEnabled(false);
  // A disabled camera is passed over in spite of its tag, and an untagged one takes its place.
  EXPECT_EQ(Camera::Main(), &back);
  EXPECT_EQ(Frame().passes.size(), 2u);
}

TEST_F(CameraTest, ViewProjectionPutsTheViewEdgesAtTheClipEdges) {
  Camera& cam = MakeCamera(100);
  float m[16];
  cam.ViewProjection(m);
  auto ndc = [&](Vec3 p) {
    // The matrix is stored by columns, so a row is every fourth element. The z row is left out
    // because only x and y are checked.
    float x = m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12];
    float y = m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13];
    float w = m[3] * p.x + m[7] * p.y + m[11] * p.z + m[15];
    return Vec2{x / w, y / w};
  };
  Vec2 tr = ndc(cam.ScreenToWorldPoint({1920, 1080, 10}));
  EXPECT_NEAR(tr.x, 1, 1e-4);
  EXPECT_NEAR(tr.y, 1, 1e-4);
  // Pixel 480 of 1920 is a quarter of the way across, and 0.25 * 2 - 1 = -0.5. Depth 25 shows that
  // the division by w cancels the distance.
  Vec2 q = ndc(cam.ScreenToWorldPoint({480, 270, 25}));
  EXPECT_NEAR(q.x, -0.5f, 1e-4);
  EXPECT_NEAR(q.y, -0.5f, 1e-4);
}

TEST_F(CameraTest, HeadlessScreenTakesResolutionRequestsAtOnce) {
  EXPECT_EQ(Screen::Width(), 1920);
  // No frame runs between the request and the reads below.
  Screen::SetResolution(800, 600, true);
  EXPECT_EQ(Screen::Width(), 800);
  EXPECT_EQ(Screen::Height(), 600);
  EXPECT_TRUE(Screen::FullScreen());
}

TEST_F(CameraTest, MainCameraScreenToWorldHitsThePlayPlane) {
  // With no camera in the scene the result is empty rather than some default point.
  EXPECT_FALSE(engine::MainCameraScreenToWorld({0, 0}).has_value());
  MakeCamera(100, {0, 0, -10});
  auto p = engine::MainCameraScreenToWorld({960, 1080});
  ASSERT_TRUE(p.has_value());
  EXPECT_NEAR(p->x, 0, 1e-4);
  EXPECT_NEAR(p->y, 11.917536f, 1e-3);
}

}  // namespace
