// What a drawing backend supplies to the RenderSystem: the hand-over of the
// frame's draw list to the screen, run-time textures and the window's size.
// The windowed backend (engine/sdl) draws with OpenGL; with no backend set
// (headless) the draw list is only kept for inspection.
#pragma once

#include <cstdint>

#include "engine/render/draw_list.h"

namespace engine {

class RenderBackend {
 public:
  virtual ~RenderBackend() = default;
  // Draws the list and presents it. Runs at the end of the drawing phase.
  virtual void Present(const DrawList& list) = 0;
  // A texture of `width` x `height` RGBA pixels, rows bottom-up, or blank
  // (transparent) when `rgba` is null. Alpha is straight (not premultiplied).
  virtual TextureId CreateTexture(int width, int height, const std::uint8_t* rgba) = 0;
  // Replaces a rectangle of a texture's pixels (rows bottom-up).
  virtual void UpdateTexture(TextureId texture, int x, int y, int width, int height, const std::uint8_t* rgba) = 0;
  virtual void DestroyTexture(TextureId texture) = 0;
  // Applies a size or full-screen request (Screen::SetResolution).
  virtual void RequestResolution(int width, int height, bool fullScreen) = 0;
  // Draw calls issued for the last frame presented.
  virtual int LastDrawCalls() const { return 0; }
};

}  // namespace engine
