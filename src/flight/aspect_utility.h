// Fits a camera's viewport to the screen's proportions, when it is created
// and again whenever the screen changes size (Screen::ResizeCount).
//
// The fitting, with r = screen width / height:
//   - r of 1.60 to 1.6099 or 1.66 to 1.6699 (16:10, 5:3; r truncated to
//     hundredths): the view keeps the proportion 16:9 at the screen's
//     height and its left and right margins fall outside the screen, so
//     1280 x 800 gets (-0.0556, 0, 1.1111, 1);
//   - any other r below 16:9 (4:3, a portrait window): the view keeps 16:9
//     at the screen's width, with bars above and below, so the level shows
//     at least as wide as on a 16:9 screen;
//   - 16:9 and wider: the whole screen, (0, 0, 1, 1).
// A screen wider than 1920 and taller than 1080 pixels is drawn at no more
// than 1920 x 1080 (Screen::SetMaxDrawingSize) and stretched; the window
// itself is left as the player set it, never switched to full screen or
// resized.
//
// Creation step, in this order: the drawing cap, the viewport, then the
// background camera: an authored one (backgroundCam) is destroyed; without
// one, a camera "BackgroundCam" is made that draws first (depth -2^31),
// clears the screen white and draws nothing else, and goes 2 s later.
//
// cam must be set before the object becomes active.
#pragma once

#include "platform/camera.h"
#include "platform/scene.h"

class AspectUtility : public Component {
 public:
  Camera* cam = nullptr;  // the camera to fit
  // Made by the creation step if not authored; gone 2 s later, so not to be
  // read after the creation step.
  Camera* backgroundCam = nullptr;

  // The viewport rectangle, in fractions of the screen, for a screen of
  // this many pixels.
  static RectF Viewport(float width, float height);

 protected:
  void OnCreate() override;
  void OnFrame() override;

 private:
  // The drawing cap and the viewport for the screen as it is now.
  void Fit();

  int fittedResize_ = 0;  // Screen::ResizeCount at the last fitting
};
