// Draws labels as glyph quads: letters are made once per pixel size by a
// GlyphSource and packed into one run-time texture (an atlas of rows), so
// every label of a frame draws from the same texture. A label that shrinks
// to fit is measured at its size first and drawn at the largest that fits. When the atlas is full
// it is emptied and filled again with the letters still in use.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/ui/glyph_source.h"

class Text;

namespace engine {

class TextRenderer {
 public:
  explicit TextRenderer(std::unique_ptr<GlyphSource> source, int atlasSize = 1024);
  ~TextRenderer();

  // Appends the quads of a label in `color` to the list.
  void Append(DrawList& list, const Text& text, ColorF color);
  // Gives the atlas texture back to the drawing facility.
  void ReleaseTexture();
  int CachedGlyphs() const { return static_cast<int>(glyphs_.size()); }

 private:
  struct Glyph {
    bool present = false;
    int x = 0, y = 0, width = 0, height = 0, advance = 0;
  };
  const Glyph& Find(char32_t c, int pixelSize);
  const FontMetrics& MetricsFor(int pixelSize);
  int LineWidth(const std::vector<char32_t>& line, int pixelSize);
  bool Pack(int w, int h, int& x, int& y);
  void Reset();

  std::unique_ptr<GlyphSource> source_;
  int atlasSize_;
  TextureId texture_;
  std::map<std::pair<char32_t, int>, Glyph> glyphs_;
  std::map<int, FontMetrics> metrics_;
  int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
};

// UTF-8 to code points; a malformed byte becomes U+FFFD.
std::vector<char32_t> DecodeUtf8(std::string_view text);

}  // namespace engine
