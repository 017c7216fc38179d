// Images packed into the layers (pages) of one OpenGL array texture, so that
// everything drawn samples one texture and many items draw in one call.
// Rows are filled left to right ("shelves"); an image that fits no page opens
// a new one, and the array grows (its pages copied on the GL side) when it
// runs out of layers.
//
// Two kinds of image:
//   - sprites (Add): kept apart by a transparent margin, sampled within their
//     own texels (the rectangle is inset half a texel), so filtering never
//     picks up a neighbour;
//   - run-time textures (AddTexture, UpdateTexture): sampled as a whole
//     texture with its edges clamped, which the margin gives by repeating
//     the edge texels.
// Margins are written with each image: a page is never cleared as a whole,
// and between images it is left as the driver made it. They are kept only
// between images, not along a page's edges, which clamp anyway.
//
// The array lives in the GL context current when it is made; the atlas must
// go before the context.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/sdl/image_loader.h"
#include "platform/camera.h"

namespace engine {

// Packing only, no GL: where each rectangle goes in pages of a fixed size,
// `margin` pixels free around each but along the pages' edges.
class ShelfPacker {
 public:
  explicit ShelfPacker(int pageSize, int margin) : pageSize_(pageSize), margin_(margin) {}
  struct Place {
    int page = -1, x = 0, y = 0;
  };
  // Finds room for a width x height image; a larger one than a page is
  // refused (page -1).
  Place Add(int width, int height);
  int PageCount() const { return static_cast<int>(pages_.size()); }
  // The rows of `page` used so far.
  int UsedHeight(int page) const { return pages_[static_cast<std::size_t>(page)].usedHeight; }

 private:
  struct Shelf {
    int y, height, usedWidth;
  };
  struct Page {
    std::vector<Shelf> shelves;
    int usedHeight = 0;
  };
  int pageSize_, margin_;
  std::vector<Page> pages_;
};

struct AtlasEntry {
  int layer = 0;  // page of the array texture
  RectF uv;       // the image in the page, 0..1 (a sprite's inset half a texel)
  // The part of the image outside which it is transparent, in its own 0..1
  // (engine/sdl/sprite_crop.h); the whole image unless the renderer cuts it.
  RectF opaque{0, 0, 1, 1};
};

class TextureAtlas {
 public:
  // The margin kept between images, in pixels.
  static constexpr int kMargin = 2;
  // The longest side of a sprite such that four fit a page.
  static constexpr int LargestForFour(int pageSize) { return (pageSize + 2 * kMargin) / 2 - 2 * kMargin; }

  explicit TextureAtlas(int pageSize = 2048);
  ~TextureAtlas();
  TextureAtlas(const TextureAtlas&) = delete;
  TextureAtlas& operator=(const TextureAtlas&) = delete;

  // Places a sprite image (premultiplied RGBA, rows bottom-up); false if it is
  // larger than a page.
  bool Add(const RgbaImage& image, AtlasEntry& entry);
  // Places a run-time texture of premultiplied RGBA (null: transparent);
  // false if it is larger than a page. A freed one of the same size is
  // reused.
  bool AddTexture(int width, int height, const std::uint8_t* rgba, AtlasEntry& entry);
  // Replaces a part of a run-time texture placed at `entry` of `width` x
  // `height` pixels.
  void UpdateTexture(const AtlasEntry& entry, int width, int height, int x, int y, int w, int h,
                     const std::uint8_t* rgba);
  // Gives a run-time texture's room back for a later one of its size.
  void FreeTexture(const AtlasEntry& entry, int width, int height);

  // A small opaque white patch, for untextured drawing without a texture
  // switch.
  const AtlasEntry& White() const { return white_; }
  // The GL name of the array texture (0 before the first image).
  unsigned Texture() const { return texture_; }
  int PageCount() const { return packer_.PageCount(); }
  int PageSize() const { return pageSize_; }

 private:
  struct Freed {
    int width, height;
    AtlasEntry entry;
  };
  // Makes sure layer `page` exists; the array grows by half again.
  void EnsureLayer(int page);
  // Uploads `rgba` (w x h) at (x, y) of a layer with kMargin texels beside
  // it on the given sides, transparent or repeating its edge, cut at the
  // page's edges.
  enum Side { kLeft = 1, kRight = 2, kBottom = 4, kTop = 8, kAllSides = 15 };
  void Upload(int layer, int x, int y, int w, int h, const std::uint8_t* rgba, bool repeatEdge, int sides);
  int pageSize_;
  ShelfPacker packer_;
  unsigned texture_ = 0;
  int layers_ = 0;
  std::vector<Freed> freed_;
  AtlasEntry white_;
};

}  // namespace engine
