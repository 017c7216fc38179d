// The cap on the drawing resolution (Screen::SetMaxDrawingSize): on a window
// larger than the cap, the frame is drawn into an offscreen target of the
// capped size, keeping the window's proportions, and then stretched over the
// window.
//
// Per frame, inside the renderer's Present:
//   1. Begin: binds the target (made or resized as needed) and returns the
//      size to draw at and the scale from window pixels to it; with no cap,
//      or a window within it, nothing is bound and the scale is 1;
//   2. the frame is drawn with viewports and scissors times the scale;
//   3. End: stretches the target over the window and binds the window again,
//      so that a read-back sees the whole window.
// Needs the renderer's OpenGL context current; the target is freed with it.
#pragma once

namespace engine {

class GlDrawingCap {
 public:
  struct Size {
    int width = 0, height = 0;
    float scale = 1;  // drawn pixels per window pixel
  };

  GlDrawingCap() = default;
  ~GlDrawingCap();
  GlDrawingCap(const GlDrawingCap&) = delete;
  GlDrawingCap& operator=(const GlDrawingCap&) = delete;

  Size Begin(int windowWidth, int windowHeight, int capWidth, int capHeight);
  void End();

 private:
  void Free();

  unsigned framebuffer_ = 0, color_ = 0;
  int width_ = 0, height_ = 0;  // of the target
  int windowWidth_ = 0, windowHeight_ = 0;
  bool active_ = false;  // this frame draws into the target
};

}  // namespace engine
