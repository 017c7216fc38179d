// The OpenGL 3.3 core drawing backend: draws the frame's draw list
// (engine/render/draw_list.h) into the window and presents it.
//
// Batching: every image is packed into the pages of one array texture
// (engine/sdl/texture_atlas.h): a sprite's at its first use, a run-time
// texture (the glyphs, CreateTexture) when it is made. Every item samples that
// one texture once a pixel, each vertex naming its page, so consecutive items
// share a draw call whatever their images, colours or materials. A call ends
// only where the items turn from not dissolving to dissolving or back: the
// dissolve is a shader variant of its own, since a software rasteriser runs
// both sides of a branch for every pixel. Items are never reordered, so what
// is drawn later still covers what was drawn before.
//
// Shading less: a sprite's quad is cut to the part of its image that is not
// transparent (engine/sdl/sprite_crop.h), which leaves every pixel as it was.
//
// Clearing: a camera that clears the whole window hides everything drawn
// before it, which is then not drawn at all (nor the window cleared first).
//
// Images: a sprite's `source` (relative to the content folder) is an .svg,
// rasterised at a size that suits the screen (its world size times pixels
// per unit taken from the screen height; the parameter "pixels" fixes its
// longer side instead; an image the interface draws smaller is made near the
// size drawn, and again larger when it is drawn larger), or a .png at its own
// size. A rasterised image is kept in the per-user cache folder for later
// starts (engine/sdl/image_cache.h). An image that cannot be read is reported
// once on stderr and drawn as a plain patch of its colour.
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
#include "engine/sdl/image_cache.h"
#include "engine/sdl/image_loader.h"
#include "engine/sdl/sdl_window.h"
#include "engine/sdl/texture_atlas.h"

namespace engine {

class GlRenderer : public RenderBackend {
 public:
  GlRenderer(SdlWindow& window, ScreenState& screen, std::string contentDir);
  ~GlRenderer() override;

  // Compiles the shader and makes the buffers; false with a message on
  // failure.
  bool Init(std::string& error);

  void Present(const DrawList& list) override;
  TextureId CreateTexture(int width, int height, const std::uint8_t* rgba) override;
  void UpdateTexture(TextureId texture, int x, int y, int width, int height, const std::uint8_t* rgba) override;
  void DestroyTexture(TextureId texture) override;
  void RequestResolution(int width, int height, bool fullScreen) override;
  int LastDrawCalls() const override { return drawCalls_; }

  void CaptureNextFrame() { capture_ = true; }
  const RgbaImage& LastCapture() const { return captured_; }
  int AtlasPages() const { return atlas_ ? atlas_->PageCount() : 0; }
  // The sprite images loaded so far: how many, how many of them were read
  // back from the image cache, and the seconds spent making them (read,
  // rasterised or read back) and putting them in the atlas.
  struct LoadStats {
    int images = 0, fromCache = 0;
    double makeSeconds = 0, uploadSeconds = 0;
  };
  const LoadStats& SpriteLoadStats() const { return loadStats_; }

 private:
  struct GpuVertex {
    float x, y, z;
    float u, v;
    float rx, ry, rw, rh;
    std::uint8_t r, g, b, a;
    float dissolve, mode;
    std::int32_t layer;
  };
  enum { kPlain, kDissolving };
  struct Batch {
    int program;
    std::uint32_t first, count;
  };
  struct RunTimeTexture {
    AtlasEntry entry;
    int width, height;
  };
  // The sprite's image, made at its first use. `drawnLongest`: the longest
  // side it is drawn at in pixels, 0 when unknown (drawn in the world).
  const AtlasEntry& EntryFor(SpriteRef sprite, float drawnLongest);
  static float DrawnLongest(const DrawList& list, const DrawItem& item, float pixelsPerUnit);
  // `overlayScale`: the drawn frame's pixels per interface pixel, 0 for a
  // world item.
  void AppendItem(const DrawList& list, const DrawItem& item, std::vector<Batch>& batches, float overlayScale);
  void DrawBatches(const std::vector<Batch>& batches, const float* matrix);

  SdlWindow& window_;
  ScreenState& screen_;
  std::string contentDir_;
  ImageCache cache_;
  LoadStats loadStats_;
  std::unique_ptr<TextureAtlas> atlas_;
  struct SpriteImage {
    std::optional<AtlasEntry> entry;
    float full = 0;    // the longest side it is made at when drawn in the world (0: not yet known)
    float made = 0;    // the longest side it was made at last
    float aspect = 1;  // width over height
  };
  std::vector<SpriteImage> sprites_;
  std::map<int, RunTimeTexture> textures_;
  int nextTexture_ = 0;
  struct Program {
    unsigned id = 0;
    int matrix = -1;
  };
  Program programs_[2];  // kPlain, kDissolving
  unsigned vao_ = 0, vbo_ = 0;
  std::vector<GpuVertex> vertices_;
  std::vector<Batch> worldBatches_, overlayBatches_;
  struct PlacedPass {
    int vx, vy, vw, vh;  // the viewport, which may reach past the window
    int sx, sy, sw, sh;  // its part of the window
    bool shown, clearsAll;
  };
  std::vector<PlacedPass> placed_;
  int drawCalls_ = 0;
  GlDrawingCap cap_;           // Screen::SetMaxDrawingSize
  ColorF margin_{0, 0, 0, 1};  // what the window shows where no camera draws
  bool capture_ = false;
  RgbaImage captured_;
};

}  // namespace engine
