// Sprite images packed into a few large OpenGL textures (pages), so that
// many sprites draw in one call. Rows are filled left to right ("shelves");
// a sprite that fits no page opens a new one. Each image keeps a transparent
// margin so that filtering never picks up a neighbour.
//
// The pages live in the GL context current when they are made; the atlas
// must go before the context.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/sdl/image_loader.h"
#include "platform/camera.h"

namespace engine {

// Packing only, no GL: where each rectangle goes in pages of a fixed size.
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
  unsigned texture = 0;  // GL texture name of the page
  RectF uv;              // the image in the page, 0..1, inset half a texel
};

class TextureAtlas {
 public:
  explicit TextureAtlas(int pageSize = 2048);
  ~TextureAtlas();
  TextureAtlas(const TextureAtlas&) = delete;
  TextureAtlas& operator=(const TextureAtlas&) = delete;

  // Places an image (premultiplied RGBA, rows bottom-up); false if it is
  // larger than a page.
  bool Add(const RgbaImage& image, AtlasEntry& entry);
  // A small opaque white patch, for untextured drawing without a texture
  // switch.
  const AtlasEntry& White() const { return white_; }
  int PageCount() const { return static_cast<int>(pages_.size()); }

 private:
  unsigned PageTexture(int page);
  int pageSize_;
  ShelfPacker packer_;
  std::vector<unsigned> pages_;
  AtlasEntry white_;
};

}  // namespace engine
