#include "engine/sdl/texture_atlas.h"

#include <algorithm>

#include "engine/sdl/gl_api.h"
#include "engine/sdl/gl_texture.h"

namespace engine {

// The pages are packed as if they were 2 * margin wider and taller, each
// image with its margin all round: an image at a page's edge then has its
// margin past the edge, where it takes no room.
ShelfPacker::Place ShelfPacker::Add(int width, int height) {
  const int size = pageSize_ + 2 * margin_;
  int w = width + 2 * margin_, h = height + 2 * margin_;
  if (width > pageSize_ || height > pageSize_ || width <= 0 || height <= 0) return {};
  for (std::size_t p = 0; p < pages_.size(); ++p) {
    Page& page = pages_[p];
    // The first shelf tall enough with room left, not much taller than the
    // image (a tall shelf for a short image wastes its height).
    for (Shelf& s : page.shelves) {
      if (h <= s.height && h * 2 >= s.height && s.usedWidth + w <= size) {
        Place place{static_cast<int>(p), s.usedWidth, s.y};
        s.usedWidth += w;
        return place;
      }
    }
    if (page.usedHeight + h <= size) {
      page.shelves.push_back({page.usedHeight, h, w});
      Place place{static_cast<int>(p), 0, page.usedHeight};
      page.usedHeight += h;
      return place;
    }
  }
  pages_.emplace_back();
  pages_.back().shelves.push_back({0, h, w});
  pages_.back().usedHeight = h;
  return {static_cast<int>(pages_.size()) - 1, 0, 0};
}

TextureAtlas::TextureAtlas(int pageSize) : pageSize_(pageSize), packer_(pageSize, kMargin) {
  RgbaImage white;
  white.width = white.height = 4;
  white.pixels.assign(4 * 4 * 4, 255);
  Add(white, white_);
}

TextureAtlas::~TextureAtlas() {
  if (texture_) glDeleteTextures(1, &texture_);
}

void TextureAtlas::EnsureLayer(int page) {
  if (page < layers_) return;
  const int layers = std::max(page + 1, layers_ * 2);
  GLuint fresh = MakeRgbaArrayTexture(pageSize_, layers);
  if (texture_) {
    // The used rows of the old pages, copied through a framebuffer that
    // reads one layer at a time.
    GLint readBinding = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &readBinding);
    GLuint reader = 0;
    glGenFramebuffers(1, &reader);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, reader);
    for (int l = 0; l < layers_ && l < packer_.PageCount(); ++l) {
      glFramebufferTextureLayer(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, texture_, 0, l);
      const int rows = std::min(pageSize_, packer_.UsedHeight(l));
      if (rows > 0) glCopyTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, 0, 0, l, 0, 0, pageSize_, rows);
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(readBinding));
    glDeleteFramebuffers(1, &reader);
    glDeleteTextures(1, &texture_);
  }
  texture_ = fresh;
  layers_ = layers;
}

void TextureAtlas::Upload(int layer, int x, int y, int w, int h, const std::uint8_t* rgba, bool repeatEdge, int sides) {
  const int x0 = std::max(0, x - (sides & kLeft ? kMargin : 0));
  const int y0 = std::max(0, y - (sides & kBottom ? kMargin : 0));
  const int x1 = std::min(pageSize_, x + w + (sides & kRight ? kMargin : 0));
  const int y1 = std::min(pageSize_, y + h + (sides & kTop ? kMargin : 0));
  const int bw = x1 - x0, bh = y1 - y0;
  const int left = x - x0, right = x1 - (x + w);
  const std::size_t rowBytes = static_cast<std::size_t>(bw) * 4, imageRow = static_cast<std::size_t>(w) * 4;
  std::vector<std::uint8_t> block(rowBytes * static_cast<std::size_t>(bh), 0);
  for (int by = 0; by < bh; ++by) {
    int sy = y0 + by - y;
    if (!rgba || (!repeatEdge && (sy < 0 || sy >= h))) continue;
    sy = std::clamp(sy, 0, h - 1);
    std::uint8_t* row = block.data() + static_cast<std::size_t>(by) * rowBytes;
    const std::uint8_t* src = rgba + static_cast<std::size_t>(sy) * imageRow;
    std::copy_n(src, imageRow, row + static_cast<std::size_t>(left) * 4);
    if (!repeatEdge) continue;
    for (int i = 0; i < left; ++i) std::copy_n(src, 4, row + static_cast<std::size_t>(i) * 4);
    for (int i = 0; i < right; ++i)
      std::copy_n(src + imageRow - 4, 4, row + (static_cast<std::size_t>(left + w + i)) * 4);
  }
  glBindTexture(GL_TEXTURE_2D_ARRAY, texture_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, x0, y0, layer, bw, bh, 1, GL_RGBA, GL_UNSIGNED_BYTE, block.data());
}

bool TextureAtlas::Add(const RgbaImage& image, AtlasEntry& entry) {
  ShelfPacker::Place place = packer_.Add(image.width, image.height);
  if (place.page < 0) return false;
  EnsureLayer(place.page);
  Upload(place.page, place.x, place.y, image.width, image.height, image.pixels.data(), false, kAllSides);
  float s = static_cast<float>(pageSize_);
  entry.layer = place.page;
  entry.uv = {(static_cast<float>(place.x) + 0.5f) / s, (static_cast<float>(place.y) + 0.5f) / s,
              (static_cast<float>(image.width) - 1.f) / s, (static_cast<float>(image.height) - 1.f) / s};
  return true;
}

bool TextureAtlas::AddTexture(int width, int height, const std::uint8_t* rgba, AtlasEntry& entry) {
  auto reuse = std::find_if(freed_.begin(), freed_.end(),
                            [&](const Freed& f) { return f.width == width && f.height == height; });
  if (reuse != freed_.end()) {
    entry = reuse->entry;
    freed_.erase(reuse);
  } else {
    ShelfPacker::Place place = packer_.Add(width, height);
    if (place.page < 0) return false;
    EnsureLayer(place.page);
    float s = static_cast<float>(pageSize_);
    entry.layer = place.page;
    entry.uv = {static_cast<float>(place.x) / s, static_cast<float>(place.y) / s, static_cast<float>(width) / s,
                static_cast<float>(height) / s};
  }
  const int x = static_cast<int>(entry.uv.x * static_cast<float>(pageSize_) + 0.5f);
  const int y = static_cast<int>(entry.uv.y * static_cast<float>(pageSize_) + 0.5f);
  Upload(entry.layer, x, y, width, height, rgba, true, kAllSides);
  return true;
}

void TextureAtlas::UpdateTexture(const AtlasEntry& entry, int width, int height, int x, int y, int w, int h,
                                 const std::uint8_t* rgba) {
  const int ox = static_cast<int>(entry.uv.x * static_cast<float>(pageSize_) + 0.5f);
  const int oy = static_cast<int>(entry.uv.y * static_cast<float>(pageSize_) + 0.5f);
  // The part alone, or with the margin beside it where it reaches the
  // texture's edge.
  const int sides = (x == 0 ? kLeft : 0) | (y == 0 ? kBottom : 0) | (x + w == width ? kRight : 0) |
                    (y + h == height ? kTop : 0);
  if (sides == 0) {
    glBindTexture(GL_TEXTURE_2D_ARRAY, texture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, ox + x, oy + y, entry.layer, w, h, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return;
  }
  Upload(entry.layer, ox + x, oy + y, w, h, rgba, true, sides);
}

void TextureAtlas::FreeTexture(const AtlasEntry& entry, int width, int height) {
  freed_.push_back({width, height, entry});
}

}  // namespace engine
