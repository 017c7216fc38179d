#include "platform/camera.h"

#include <algorithm>
#include <cmath>

#include "engine/render/render_system.h"

namespace {

// Returns a copy, so callers hold a snapshot. With no render system the default state stands in
// and the queries still answer.
engine::ScreenState ScreenOrDefault() {
  engine::RenderSystem* rs = engine::CurrentRenderSystem();
  return rs ? rs->Screen() : engine::ScreenState{};
}

}  // namespace

// The limits keep tan(fov/2) above zero and finite; at 180 degrees the half angle would reach 90,
// where the tangent has no value.
void Camera::SetFieldOfView(float degrees) { fieldOfView_ = Clamp(degrees, 1, 179); }

RectF Camera::PixelRect() const {
  // The rectangle is stored as fractions of the screen: (0.5, 0, 0.5, 1) on 800 by 600 becomes
  // (400, 0, 400, 600).
  engine::ScreenState s = ScreenOrDefault();
  float w = static_cast<float>(s.width), h = static_cast<float>(s.height);
  return {rect_.x * w, rect_.y * h, rect_.width * w, rect_.height * h};
}

float Camera::Aspect() const {
  RectF r = PixelRect();
  return r.height > 0 && r.width > 0 ? r.width / r.height : 1.f;
}

Vec3 Camera::ScreenToViewportPoint(Vec3 screen) const {
  RectF r = PixelRect();
  // An empty rectangle divides by 1 instead of 0, so the result stays finite.
  float w = r.width != 0 ? r.width : 1, h = r.height != 0 ? r.height : 1;
  return {(screen.x - r.x) / w, (screen.y - r.y) / h, screen.z};
}

Vec3 Camera::ViewportToScreenPoint(Vec3 viewport) const {
  RectF r = PixelRect();
  return {r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z};
}

// The view spans ±tan(fov/2) x depth vertically and that times the aspect
// horizontally, centred on the camera's x and y.
Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
  Vec3 eye = Object().Position();
  float halfH = viewport.z * std::tan(fieldOfView_ * 0.5f * kDegToRad);
  float halfW = halfH * Aspect();
  return {eye.x + (viewport.x * 2 - 1) * halfW, eye.y + (viewport.y * 2 - 1) * halfH, eye.z + viewport.z};
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
  Vec3 eye = Object().Position();
  float depth = world.z - eye.z;
  float halfH = depth * std::tan(fieldOfView_ * 0.5f * kDegToRad);
  float halfW = halfH * Aspect();
  // In the camera's own plane the view has no extent to divide by, so the centre is returned.
  // Behind the camera the depth and both half extents are negative, which mirrors x and y; callers
  // can tell by the negative z.
  if (std::fabs(halfH) < 1e-12f) return {0.5f, 0.5f, depth};
  return {((world.x - eye.x) / halfW + 1) * 0.5f, ((world.y - eye.y) / halfH + 1) * 0.5f, depth};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Vec3 Camera::WorldToScreenPoint(Vec3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

// Eye space flips z (the camera looks along +z in the world, along -z in
// eye space as the GPU expects); the projection is the usual perspective
// one with the vertical field of view.
void Camera::ViewProjection(float out[16]) const {
  Vec3 eye = Object().Position() + Vec3(viewShift_, 0);
  float f = 1.f / std::tan(fieldOfView_ * 0.5f * kDegToRad);
  float a = Aspect();
  float n = near_, fa = far_;
  float p22 = (fa + n) / (n - fa), p23 = 2 * fa * n / (n - fa);
  // Projection P times view V = [1 0 0 -ex; 0 1 0 -ey; 0 0 -1 ez; 0 0 0 1].
  float m[4][4] = {
      {f / a, 0, 0, -f / a * eye.x},
      {0, f, 0, -f * eye.y},
      {0, 0, -p22, p22 * eye.z + p23},
      {0, 0, 1, -eye.z},
  };
  for (int col = 0; col < 4; ++col)
    for (int row = 0; row < 4; ++row) out[col * 4 + row] = m[row][col];
}

void Camera::OnActivate() {
  if (engine::RenderSystem* rs = engine::CurrentRenderSystem()) rs->AddCamera(*this);
}

void Camera::OnDeactivate() {
  if (engine::RenderSystem* rs = engine::CurrentRenderSystem()) rs->RemoveCamera(*this);
}

std::vector<Camera*> Camera::AllByDepth() {
  engine::RenderSystem* rs = engine::CurrentRenderSystem();
  if (!rs) return {};
  std::vector<Camera*> cams;
  for (Camera* c : rs->Cameras())
    if (c->IsActive()) cams.push_back(c);
  std::stable_sort(cams.begin(), cams.end(), [](const Camera* a, const Camera* b) { return a->Depth() < b->Depth(); });
  return cams;
}

Camera* Camera::Main() {
  engine::RenderSystem* rs = engine::CurrentRenderSystem();
  if (!rs) return nullptr;
  Camera* first = nullptr;
  for (Camera* c : rs->Cameras()) {
    if (!c->IsActive()) continue;
    // A tagged active camera wins wherever it stands in the list; the first active one is the
    // fallback, and nullptr means there is none.
    if (c->Object().CompareTag("MainCamera")) return c;
    if (!first) first = c;
  }
  return first;
}

namespace Screen {

int Width() { return ScreenOrDefault().width; }
int Height() { return ScreenOrDefault().height; }
float Dpi() { return ScreenOrDefault().dpi; }
bool FullScreen() { return ScreenOrDefault().fullScreen; }

void SetResolution(int width, int height, bool fullScreen) {
  if (engine::RenderSystem* rs = engine::CurrentRenderSystem()) rs->RequestResolution(width, height, fullScreen);
}

// Passes the current size back, so the request changes the mode alone.
void SetFullScreen(bool fullScreen) { SetResolution(Width(), Height(), fullScreen); }

int ResizeCount() { return ScreenOrDefault().resizeCount; }

void SetMaxDrawingSize(int width, int height) {
  engine::RenderSystem* rs = engine::CurrentRenderSystem();
  if (!rs) return;
  // One value of 0 or less turns both limits off: (800, 0) stores 0 and 0, never half a limit.
  const bool off = width <= 0 || height <= 0;
  rs->Screen().maxDrawWidth = off ? 0 : width;
  rs->Screen().maxDrawHeight = off ? 0 : height;
}

int MaxDrawingWidth() { return ScreenOrDefault().maxDrawWidth; }
int MaxDrawingHeight() { return ScreenOrDefault().maxDrawHeight; }

}  // namespace Screen
