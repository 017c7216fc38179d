/*
 * Lets a frame be drawn into a smaller renderbuffer and blitted to the default framebuffer. Begin
 * decides per frame whether the target is used, and keeps it from frame to frame while the
 * computed size stays the same. The window size passed to Begin is kept as the blit's destination,
 * so End has to follow the Begin of its own frame; it does nothing when Begin bound no target.
 */
#include "engine/sdl/gl_drawing_cap.h"

#include <algorithm>
#include <cmath>

#include "engine/sdl/gl_api.h"

namespace engine {

GlDrawingCap::~GlDrawingCap() { Free(); }

void GlDrawingCap::Free() {
  if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
  if (color_) glDeleteRenderbuffers(1, &color_);
  // Zeroed names make a repeated call harmless, and the zeroed size makes Begin build a new
  // target.
  framebuffer_ = color_ = 0;
  width_ = height_ = 0;
}

GlDrawingCap::Size GlDrawingCap::Begin(int windowWidth, int windowHeight, int capWidth, int capHeight) {
  windowWidth_ = windowWidth;
  windowHeight_ = windowHeight;
  active_ = false;
  Size size{windowWidth, windowHeight, 1};
  if (capWidth <= 0 || capHeight <= 0 || windowWidth <= 0 || windowHeight <= 0) return size;
  // The smaller ratio wins so that both sides fit: a 3840x2160 window under a 1920x1200 cap gives
  // min(0.5, 0.556) = 0.5, a 1920x1080 target.
  const float scale = std::min(static_cast<float>(capWidth) / static_cast<float>(windowWidth),
                               static_cast<float>(capHeight) / static_cast<float>(windowHeight));
  if (scale >= 1) {
    if (framebuffer_) Free();  // the window shrank within the cap: give the memory back
    return size;
  }
  size.width = std::max(1, static_cast<int>(std::lround(static_cast<float>(windowWidth) * scale)));
  size.height = std::max(1, static_cast<int>(std::lround(static_cast<float>(windowHeight) * scale)));
  size.scale = scale;
  if (size.width != width_ || size.height != height_) {
    Free();
    glGenFramebuffers(1, &framebuffer_);
    glGenRenderbuffers(1, &color_);
    glBindRenderbuffer(GL_RENDERBUFFER, color_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.width, size.height);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
      // A driver that cannot make the target draws at full size.
      glBindFramebuffer(GL_FRAMEBUFFER, 0);
      // With the stored size back at zero, the next capped frame tries again.
      Free();
      return {windowWidth, windowHeight, 1};
    }
    width_ = size.width;
    height_ = size.height;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  active_ = true;
  return size;
}

void GlDrawingCap::End() {
  if (!active_) return;
  active_ = false;
  // The scissor box also cuts blits, so a test left on could keep part of the window from being
  // painted.
  glDisable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glBlitFramebuffer(0, 0, width_, height_, 0, 0, windowWidth_, windowHeight_, GL_COLOR_BUFFER_BIT, GL_LINEAR);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace engine
