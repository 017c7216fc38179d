// The OpenGL 3.3 core drawing backend: draws the frame's draw list
// (engine/render/draw_list.h) into the window and presents it.
//
// Batching: every sprite image is packed into atlas pages at its first use
// (all images registered at start are loaded by PreloadSprites), and a draw
// call binds up to kTextureSlots textures at once, each vertex naming its
// slot. Consecutive items are one draw call as long as they need no more
// than that many distinct textures between them (atlas pages, the glyph
// texture, other run-time textures), whatever their colours, materials or
// dissolve amounts (those travel with the vertices); a call ends only where
// the next item would bring in one texture too many. Items are never
// reordered, so what is drawn later still covers what was drawn before.
// One shader does all of it, the dissolve included; it comes in variants by
// the number of textures a call binds, the smallest that fits being used.
//
// Images: a sprite's `source` (relative to the content folder) is an .svg,
// rasterised at a size that suits the screen (its world size times pixels
// per unit taken from the screen height; the parameter "pixels" fixes its
// longer side instead), or a .png at its own size. An image that cannot be
// read is reported once on stderr and drawn as a plain patch of its colour.
//
// Drawing cap: a frame larger than Screen::SetMaxDrawingSize allows is drawn
// smaller and stretched over the window (engine/sdl/gl_drawing_cap.h).
//
// Read-back: after CaptureNextFrame(), the next Present keeps a copy of the
// frame (RGBA, rows bottom-up) read before the buffers are swapped.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/render_backend.h"
#include "engine/render/render_system.h"
#include "engine/sdl/gl_drawing_cap.h"
#include "engine/sdl/image_loader.h"
#include "engine/sdl/sdl_window.h"
#include "engine/sdl/texture_atlas.h"

namespace engine {

class GlRenderer : public RenderBackend {
 public:
  // Textures one draw call can sample (texture units bound at once).
  static constexpr int kTextureSlots = 8;

  GlRenderer(SdlWindow& window, ScreenState& screen, std::string contentDir);
  ~GlRenderer() override;

  // Compiles the shader and makes the buffers; false with a message on
  // failure.
  bool Init(std::string& error);
  // Loads every sprite registered so far into the atlas.
  void PreloadSprites();

  void Present(const DrawList& list) override;
  TextureId CreateTexture(int width, int height, const std::uint8_t* rgba) override;
  void UpdateTexture(TextureId texture, int x, int y, int width, int height, const std::uint8_t* rgba) override;
  void DestroyTexture(TextureId texture) override;
  void RequestResolution(int width, int height, bool fullScreen) override;
  int LastDrawCalls() const override { return drawCalls_; }

  void CaptureNextFrame() { capture_ = true; }
  const RgbaImage& LastCapture() const { return captured_; }
  int AtlasPages() const { return atlas_ ? atlas_->PageCount() : 0; }

 private:
  struct GpuVertex {
    float x, y, z;
    float u, v;
    float rx, ry, rw, rh;
    std::uint8_t r, g, b, a;
    float dissolve, mode;
    std::int32_t slot;
  };
  struct Batch {
    unsigned textures[kTextureSlots];
    int textureCount;
    std::uint32_t first, count;
  };
  const AtlasEntry& EntryFor(SpriteRef sprite);
  void AppendItem(const DrawList& list, const DrawItem& item, std::vector<Batch>& batches);
  void DrawBatches(const std::vector<Batch>& batches, const float* matrix);
  static int SlotFor(std::vector<Batch>& batches, unsigned texture, std::uint32_t first);

  SdlWindow& window_;
  ScreenState& screen_;
  std::string contentDir_;
  std::unique_ptr<TextureAtlas> atlas_;
  std::vector<std::optional<AtlasEntry>> sprites_;
  std::map<int, unsigned> textures_;
  int nextTexture_ = 0;
  struct Program {
    unsigned id = 0;
    int matrix = -1;
  };
  Program programs_[4];  // by slot count: 1, 2, 4, 8
  unsigned vao_ = 0, vbo_ = 0;
  unsigned bound_[kTextureSlots] = {};  // texture on each unit, 0 unknown
  std::vector<GpuVertex> vertices_;
  std::vector<Batch> worldBatches_, overlayBatches_;
  int drawCalls_ = 0;
  GlDrawingCap cap_;           // Screen::SetMaxDrawingSize
  ColorF margin_{0, 0, 0, 1};  // what the window shows where no camera draws
  bool capture_ = false;
  RgbaImage captured_;
};

}  // namespace engine
