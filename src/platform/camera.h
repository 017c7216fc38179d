// Perspective cameras and the screen.
//
// A Camera looks along +z from its object's world position (the game's
// camera stands at z = -10 in front of the play plane at z = 0); it does not
// rotate. Its field of view is vertical, in degrees; the horizontal extent
// follows the aspect of its viewport rectangle in pixels.
//
// Coordinates:
//   screen    pixels of the window, origin bottom-left, y up (the same as
//             platform/input.h); z is a distance in front of the camera;
//   viewport  fractions of the camera's viewport rectangle: (0, 0) its
//             bottom-left corner, (1, 1) its top-right; z as for screen;
//   world     world units; the z of a world point is its plane.
// So ScreenToWorldPoint({x, y, 10}) from a camera at z = -10 is the point of
// the play plane under screen pixel (x, y).
//
// Several cameras: every enabled camera on an active object draws the whole
// world into its viewport rectangle, in order of depth (lowest first, so a
// higher depth draws over); a camera whose culling mask is 0 draws nothing
// but still clears. Widgets are drawn over all cameras.
#pragma once

#include <vector>

#include "platform/math.h"
#include "platform/scene.h"

// A rectangle: position of the bottom-left corner and size.
struct RectF {
  float x = 0, y = 0, width = 0, height = 0;
  constexpr bool operator==(const RectF&) const = default;
};

enum class CameraClear { kSolidColor, kDepthOnly, kNothing };

class Camera : public Component {
 public:
  float FieldOfView() const { return fieldOfView_; }
  // Clamped to 1..179 degrees.
  void SetFieldOfView(float degrees);
  // The viewport in fractions of the screen; parts outside the screen are
  // cut off (the view keeps its proportions).
  RectF Rect() const { return rect_; }
  void SetRect(RectF rect) { rect_ = rect; }
  // The viewport in screen pixels.
  RectF PixelRect() const;
  float Aspect() const;
  float Depth() const { return depth_; }
  void SetDepth(float depth) { depth_ = depth; }
  ColorF BackgroundColor() const { return backgroundColor_; }
  void SetBackgroundColor(ColorF color) { backgroundColor_ = color; }
  CameraClear ClearFlags() const { return clearFlags_; }
  void SetClearFlags(CameraClear flags) { clearFlags_ = flags; }
  int CullingMask() const { return cullingMask_; }
  void SetCullingMask(int mask) { cullingMask_ = mask; }
  float NearClip() const { return near_; }
  float FarClip() const { return far_; }
  void SetClipPlanes(float nearPlane, float farPlane) {
    near_ = nearPlane;
    far_ = farPlane;
  }

  // Moves the picture this camera draws by `shift` world units, as if the
  // camera stood that much aside, without moving the camera: the
  // conversions below leave it out, so a shake of the picture never moves
  // the place a press reaches. (0, 0) unless set.
  Vec2 ViewShift() const { return viewShift_; }
  void SetViewShift(Vec2 shift) { viewShift_ = shift; }

  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  Vec3 WorldToScreenPoint(Vec3 world) const;
  Vec3 ScreenToViewportPoint(Vec3 screen) const;
  Vec3 ViewportToScreenPoint(Vec3 viewport) const;
  Vec3 WorldToViewportPoint(Vec3 world) const;
  Vec3 ViewportToWorldPoint(Vec3 viewport) const;
  // The camera's combined view and projection, column-major, for the GPU;
  // the view shift is in it.
  void ViewProjection(float out[16]) const;

  // The first enabled camera on an active object tagged "MainCamera", else
  // the first such camera of any tag (creation order); nullptr if none.
  static Camera* Main();
  // Every enabled camera on an active object, by depth (then creation).
  static std::vector<Camera*> AllByDepth();

 private:
  void OnActivate() override;
  void OnDeactivate() override;

  float fieldOfView_ = 60;
  RectF rect_{0, 0, 1, 1};
  float depth_ = 0;
  ColorF backgroundColor_{0.19f, 0.30f, 0.47f, 1};
  CameraClear clearFlags_ = CameraClear::kSolidColor;
  int cullingMask_ = -1;
  float near_ = 0.3f, far_ = 1000;
  Vec2 viewShift_{};
};

// The window (or the headless screen). Sizes are pixels of the drawable
// area; on a high-density display these are device pixels.
namespace Screen {
int Width();
int Height();
// Dots per inch of the display, in the pixels above; 0 when the display
// does not say.
float Dpi();
bool FullScreen();
void SetFullScreen(bool fullScreen);
// Asks for a window size; the window backend applies it at the start of the
// next frame (the headless screen at once).
void SetResolution(int width, int height, bool fullScreen);
// Counts the changes of the screen's size since the start: the player
// resizing the window, full screen switched on or off, a SetResolution
// applied. The window's events are read at the start of a frame, so a
// resize shows in every step of that frame; whatever fits itself to the
// screen compares the count from one frame to the next.
int ResizeCount();
// Caps the picture drawn at `width` x `height` pixels: on a larger screen
// the frame is drawn smaller, keeping the screen's proportions, and
// stretched over it. Width(), Height(), input positions and the interface
// keep the screen's own pixels. 0, 0 (the default) draws at full size. The
// headless screen only records it.
void SetMaxDrawingSize(int width, int height);
int MaxDrawingWidth();
int MaxDrawingHeight();
}  // namespace Screen
