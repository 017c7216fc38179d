#include "engine/ui/text_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/render_system.h"
#include "platform/ui_graphics.h"
#include "platform/ui_rect.h"

namespace engine {

std::vector<char32_t> DecodeUtf8(std::string_view text) {
  std::vector<char32_t> out;
  std::size_t i = 0;
  while (i < text.size()) {
    auto b = static_cast<unsigned char>(text[i]);
    int extra = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : -1;
    if (extra < 0 || i + static_cast<std::size_t>(extra) >= text.size()) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    char32_t c = extra == 0 ? b : (b & (0x3F >> extra));
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      auto n = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
      if ((n & 0xC0) != 0x80) {
        ok = false;
        break;
      }
      c = (c << 6) | (n & 0x3F);
    }
    if (!ok) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    out.push_back(c);
    i += static_cast<std::size_t>(extra) + 1;
  }
  return out;
}

TextRenderer::TextRenderer(std::unique_ptr<GlyphSource> source, int atlasSize)
    : source_(std::move(source)), atlasSize_(atlasSize) {}

// The drawing facility may already be gone when the runtime shuts down, so
// the atlas is given back only by ReleaseTexture, while it is sure to live.
TextRenderer::~TextRenderer() = default;

void TextRenderer::ReleaseTexture() {
  if (texture_.IsValid())
    if (RenderSystem* render = CurrentRenderSystem()) render->DestroyTexture(texture_);
  texture_ = {};
  Reset();
}

void TextRenderer::Reset() {
  glyphs_.clear();
  shelfX_ = shelfY_ = shelfHeight_ = 0;
}

// Fills shelves from left to right. In an atlas of 1024, a glyph 30 wide at shelfX_ 1000 does not
// fit, so a new shelf starts above the tallest glyph of the current one. False means there is no
// room, and x and y are left alone.
bool TextRenderer::Pack(int w, int h, int& x, int& y) {
  if (w > atlasSize_ || h > atlasSize_) return false;
  if (shelfX_ + w > atlasSize_) {
    shelfY_ += shelfHeight_;
    shelfX_ = 0;
    shelfHeight_ = 0;
  }
  if (shelfY_ + h > atlasSize_) return false;
  x = shelfX_;
  y = shelfY_;
  shelfX_ += w;
  if (h > shelfHeight_) shelfHeight_ = h;
  return true;
}

// The reference holds only until the next Find, which may empty the cache to make room.
const TextRenderer::Glyph& TextRenderer::Find(char32_t c, int pixelSize) {
  auto key = std::make_pair(c, pixelSize);
  if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
  Glyph glyph;
  GlyphBitmap bitmap;
  RenderSystem* render = CurrentRenderSystem();
  if (render && source_->Render(c, pixelSize, bitmap) && bitmap.width > 0 && bitmap.height > 0) {
    glyph.advance = bitmap.advance;
    // One transparent pixel of padding on the right and top keeps filtering
    // from bleeding a neighbour in.
    int w = bitmap.width + 1, h = bitmap.height + 1, x = 0, y = 0;
    if (!Pack(w, h, x, y)) {
      Reset();
      Pack(w, h, x, y);
    }
    if (!texture_.IsValid()) texture_ = render->CreateTexture(atlasSize_, atlasSize_, nullptr);
    // Starts at zero, so the padding is transparent and covers whatever the atlas held there
    // before.
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4, 0);
    for (int row = 0; row < bitmap.height; ++row) {
      // The atlas holds rows bottom-up; the bitmap's top row goes highest.
      int dst = bitmap.height - 1 - row;
      for (int col = 0; col < bitmap.width * 4; ++col)
        pixels[static_cast<std::size_t>(dst * w * 4 + col)] =
            bitmap.rgba[static_cast<std::size_t>(row * bitmap.width * 4 + col)];
    }
    render->UpdateTexture(texture_, x, y, w, h, pixels.data());
    // The size is stored without the padding, which keeps the padding out of the quads.
    glyph = {true, x, y, bitmap.width, bitmap.height, bitmap.advance};
  } else if (bitmap.advance > 0) {
    glyph.advance = bitmap.advance;  // a space: no pixels, only a move
  }
  return glyphs_[key] = glyph;
}

const FontMetrics& TextRenderer::MetricsFor(int pixelSize) {
  auto m = metrics_.find(pixelSize);
  if (m == metrics_.end()) m = metrics_.emplace(pixelSize, source_->Metrics(pixelSize)).first;
  return m->second;
}

int TextRenderer::LineWidth(const std::vector<char32_t>& line, int pixelSize) {
  int width = 0;
  for (char32_t c : line) width += Find(c, pixelSize).advance;
  return width;
}

void TextRenderer::Append(DrawList& list, const Text& text, ColorF color) {
  RectTransform* rect = text.Rect();
  if (!rect || text.String().empty()) return;
  rect->ScreenCorners();  // brings the transform chain up to date
  const SceneObject& object = text.Object();
  float scale = std::fabs(object.LossyScale().y);
  int pixelSize = static_cast<int>(std::lround(text.FontSize() * scale));
  if (pixelSize < 1) return;
  float k = 1.f / scale;  // local units per pixel

  std::vector<std::vector<char32_t>> lines(1);
  for (char32_t c : DecodeUtf8(text.String())) {
    if (c == U'\n')
      lines.emplace_back();
    else
      lines.back().push_back(c);
  }
  const RectF r = rect->LocalRect();
  const int lineCount = static_cast<int>(lines.size());
  auto heightOf = [lineCount](const FontMetrics& m) { return m.lineSkip * (lineCount - 1) + m.height; };
  if (text.ShrinksToFit()) {
    // Letters do not scale exactly with their size: from the size the
    // proportion gives, down a pixel at a time until everything fits.
    auto widest = [&](int size) {
      int w = 0;
      for (const auto& line : lines) w = std::max(w, LineWidth(line, size));
      return w;
    };
    const float room = std::min(r.width / k, r.height / k);
    const int w = widest(pixelSize), h = heightOf(MetricsFor(pixelSize));
    if (room > 0 && (static_cast<float>(w) > r.width / k || static_cast<float>(h) > r.height / k)) {
      const float fit = std::min(r.width / k / static_cast<float>(std::max(w, 1)),
                                 r.height / k / static_cast<float>(std::max(h, 1)));
      pixelSize = std::max(1, static_cast<int>(static_cast<float>(pixelSize) * fit));
      while (pixelSize > 1 && (static_cast<float>(widest(pixelSize)) > r.width / k ||
                               static_cast<float>(heightOf(MetricsFor(pixelSize))) > r.height / k))
        --pixelSize;
    }
  }
  const FontMetrics& metrics = MetricsFor(pixelSize);

  float totalHeight = static_cast<float>(heightOf(metrics)) * k;
  int align = static_cast<int>(text.Alignment());
  int column = align % 3, row = align / 3;
  float top = row == 0 ? r.y + r.height : row == 1 ? r.y + (r.height + totalHeight) / 2 : r.y + totalHeight;
  float a = static_cast<float>(atlasSize_);
  for (const auto& line : lines) {
    float width = static_cast<float>(LineWidth(line, pixelSize)) * k;
    float pen = column == 0 ? r.x : column == 1 ? r.x + (r.width - width) / 2 : r.x + r.width - width;
    for (char32_t c : line) {
      const Glyph& g = Find(c, pixelSize);
      if (g.present) {
        float w = static_cast<float>(g.width) * k, h = static_cast<float>(g.height) * k;
        OverlayQuad quad;
        quad.corners[0] = object.TransformPoint({pen, top - h, 0}).xy();
        quad.corners[1] = object.TransformPoint({pen + w, top - h, 0}).xy();
        quad.corners[2] = object.TransformPoint({pen + w, top, 0}).xy();
        quad.corners[3] = object.TransformPoint({pen, top, 0}).xy();
        float u0 = static_cast<float>(g.x) / a, v0 = static_cast<float>(g.y) / a;
        float u1 = static_cast<float>(g.x + g.width) / a, v1 = static_cast<float>(g.y + g.height) / a;
        quad.uvs[0] = {u0, v0};
        quad.uvs[1] = {u1, v0};
        quad.uvs[2] = {u1, v1};
        quad.uvs[3] = {u0, v1};
        quad.texture = texture_;
        quad.color = color;
        quad.source = &text;
        list.AddOverlayQuad(quad);
      }
      pen += static_cast<float>(g.advance) * k;
    }
    top -= static_cast<float>(metrics.lineSkip) * k;
  }
}

}  // namespace engine
