/*
 * Fits the camera's viewport to the window, at creation and whenever the resize count changes, and
 * caps the drawing size for large windows. It also puts up a white background camera for two
 * seconds.
 */
#include "flight/aspect_utility.h"

#include <limits>

namespace {

constexpr int kMaxWidth = 1920;
constexpr int kMaxHeight = 1080;
constexpr float kWide = 16.f / 9.f;
constexpr float kBackgroundSeconds = 2;

}  // namespace

RectF AspectUtility::Viewport(float width, float height) {
  const float r = width / height;
  const float q = static_cast<float>(static_cast<int>(r * 100)) / 100;
  if (q == 1.66f || q == 1.6f) {
    // At ratio 1.6, i is about -0.111: the rectangle starts at -0.056 and is 1.111 wide,
    // overhanging the sides instead of leaving bars.
    const float i = 1 - 1.777778f / r;
    return {i * 0.5f, 0, 1 - i, 1};
  }
  if (r < kWide) {
    // 1024 x 768 gives h = 0.75 and a bottom edge at 0.125, so equal bars remain above and below.
    const float h = r / kWide;
    return {0, (1 - h) * 0.5f, 1, h};
  }
  return {0, 0, 1, 1};
}

void AspectUtility::Fit() {
  fittedResize_ = Screen::ResizeCount();
  const int w = Screen::Width(), h = Screen::Height();
  // The player's window stays as it is; only the picture drawn is capped.
  if (w > kMaxWidth && h > kMaxHeight)
    Screen::SetMaxDrawingSize(kMaxWidth, kMaxHeight);
  else
    Screen::SetMaxDrawingSize(0, 0);
  // Viewport divides by the height, so a window without area keeps the last rectangle.
  if (w > 0 && h > 0) cam->SetRect(Viewport(static_cast<float>(w), static_cast<float>(h)));
}

void AspectUtility::OnCreate() {
  Fit();
  if (backgroundCam != nullptr) {
    Destroy(backgroundCam->Object());
    return;
  }
  SceneObject& object = Object().GetScene().CreateObject("BackgroundCam");
  backgroundCam = &object.AddComponent<Camera>();
  backgroundCam->SetDepth(static_cast<float>(std::numeric_limits<int>::min()));
  backgroundCam->SetClearFlags(CameraClear::kSolidColor);
  backgroundCam->SetBackgroundColor({1, 1, 1, 1});
  backgroundCam->SetCullingMask(0);
  Destroy(object, kBackgroundSeconds);
}

void AspectUtility::OnFrame() {
  if (Screen::ResizeCount() != fittedResize_) Fit();
}
