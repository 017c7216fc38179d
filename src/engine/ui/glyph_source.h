// Where the interface gets the pixels of its letters from. The windowed
// backend supplies one on a TrueType font (engine/sdl/ui_ttf_glyphs.h); with
// none (headless) texts are kept as data only and no glyph is drawn.
#pragma once

#include <cstdint>
#include <vector>

namespace engine {

struct FontMetrics {
  int ascent = 0;    // pixels above the baseline
  int height = 0;    // pixels of one glyph cell (ascent + descent)
  int lineSkip = 0;  // pixels from one baseline to the next
};

// One letter as a cell `height` pixels high whose top is the line's top
// and whose left is the pen position; the pen then moves by `advance`.
struct GlyphBitmap {
  int width = 0, height = 0;
  int advance = 0;
  std::vector<std::uint8_t> rgba;  // width * height * 4, rows top-down
};

class GlyphSource {
 public:
  virtual ~GlyphSource() = default;
  virtual FontMetrics Metrics(int pixelSize) = 0;
  // False when the font has no such letter or it cannot be made.
  virtual bool Render(char32_t codepoint, int pixelSize, GlyphBitmap& out) = 0;
};

}  // namespace engine
