#include "engine/sdl/texture_atlas.h"

#include "engine/sdl/gl_api.h"
#include "engine/sdl/gl_texture.h"

namespace engine {

ShelfPacker::Place ShelfPacker::Add(int width, int height) {
  int w = width + 2 * margin_, h = height + 2 * margin_;
  if (w > pageSize_ || h > pageSize_ || width <= 0 || height <= 0) return {};
  for (std::size_t p = 0; p < pages_.size(); ++p) {
    Page& page = pages_[p];
    // The first shelf tall enough with room left, not much taller than the
    // image (a tall shelf for a short image wastes its height).
    for (Shelf& s : page.shelves) {
      if (h <= s.height && h * 2 >= s.height && s.usedWidth + w <= pageSize_) {
        Place place{static_cast<int>(p), s.usedWidth + margin_, s.y + margin_};
        s.usedWidth += w;
        return place;
      }
    }
    if (page.usedHeight + h <= pageSize_) {
      page.shelves.push_back({page.usedHeight, h, w});
      Place place{static_cast<int>(p), margin_, page.usedHeight + margin_};
      page.usedHeight += h;
      return place;
    }
  }
  pages_.emplace_back();
  pages_.back().shelves.push_back({0, h, w});
  pages_.back().usedHeight = h;
  return {static_cast<int>(pages_.size()) - 1, margin_, margin_};
}

TextureAtlas::TextureAtlas(int pageSize) : pageSize_(pageSize), packer_(pageSize, 2) {
  RgbaImage white;
  white.width = white.height = 4;
  white.pixels.assign(4 * 4 * 4, 255);
  Add(white, white_);
}

TextureAtlas::~TextureAtlas() {
  if (!pages_.empty()) glDeleteTextures(static_cast<GLsizei>(pages_.size()), pages_.data());
}

unsigned TextureAtlas::PageTexture(int page) {
  while (static_cast<int>(pages_.size()) <= page) {
    std::vector<std::uint8_t> clear(static_cast<std::size_t>(pageSize_) * static_cast<std::size_t>(pageSize_) * 4, 0);
    pages_.push_back(MakeRgbaTexture(pageSize_, pageSize_, clear.data()));
  }
  return pages_[static_cast<std::size_t>(page)];
}

bool TextureAtlas::Add(const RgbaImage& image, AtlasEntry& entry) {
  ShelfPacker::Place place = packer_.Add(image.width, image.height);
  if (place.page < 0) return false;
  GLuint tex = PageTexture(place.page);
  glBindTexture(GL_TEXTURE_2D, tex);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, place.x, place.y, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE,
                  image.pixels.data());
  float s = static_cast<float>(pageSize_);
  entry.texture = tex;
  entry.uv = {(static_cast<float>(place.x) + 0.5f) / s, (static_cast<float>(place.y) + 0.5f) / s,
              (static_cast<float>(image.width) - 1.f) / s, (static_cast<float>(image.height) - 1.f) / s};
  return true;
}

}  // namespace engine
