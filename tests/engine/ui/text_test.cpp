#include <map>

#include "engine/render/render_system.h"
#include "engine/ui/text_renderer.h"
#include "ui_fixture.h"

namespace {

// Every letter is a 10 x 20 cell with an advance of 10; a space has no cell.
class FakeGlyphs : public engine::GlyphSource {
 public:
  explicit FakeGlyphs(std::map<char32_t, int>& renders) : renders_(renders) {}
  engine::FontMetrics Metrics(int) override { return {16, 20, 24}; }
  bool Render(char32_t c, int, engine::GlyphBitmap& out) override {
    ++renders_[c];
    out.advance = 10;
    if (c == U' ') return true;
    out.width = 10;
    out.height = 20;
    out.rgba.assign(10 * 20 * 4, 255);
    return true;
  }

 private:
  std::map<char32_t, int>& renders_;
};

class TextTest : public UiTest {
 protected:
  TextTest() : render(runtime.AddModule<engine::RenderSystem>()) {
    render.Screen().width = 1920;
    render.Screen().height = 1080;
    ui.SetGlyphSource(std::make_unique<FakeGlyphs>(renders));
    RectTransform& r = Element("label", nullptr, {0, 0}, {200, 50}, false);
    label = &r.Object().AddComponent<Text>();
    label->SetFontSize(20);
  }
  engine::DrawList Draw() {
    engine::DrawList list;
    ui.AppendTo(list);
    return list;
  }
  engine::RenderSystem& render;
  std::map<char32_t, int> renders;
  Text* label;
};

TEST_F(TextTest, LabelsAreKeptAsDataAndDrawnAsCachedGlyphQuads) {
  label->SetText("ab a");
  label->SetColor({1, 0, 0, 1});
  engine::DrawList list = Draw();
  ASSERT_EQ(list.texts.size(), 1u);
  EXPECT_EQ(list.texts[0].text, "ab a");
  EXPECT_EQ(list.texts[0].rect, (RectF{860, 515, 200, 50}));
  ASSERT_EQ(list.overlay.size(), 3u);  // the space has no quad
  EXPECT_EQ(list.overlay[0].color, (ColorF{1, 0, 0, 1}));
  // Centred: 40 px of text in a 200 px rectangle; the cell centred in height.
  const engine::DrawVertex& first = list.vertices[list.overlay[0].firstVertex];
  EXPECT_NEAR(first.position.x, 960 - 20, 1e-3f);
  EXPECT_NEAR(first.position.y, 540 - 10, 1e-3f);

  Draw();
  EXPECT_EQ(renders[U'a'], 1);  // made once, drawn from the cache after
  EXPECT_EQ(renders[U'b'], 1);
}

TEST_F(TextTest, AlignmentAndLines) {
  label->SetText("abc\nd");
  label->SetAlignment(TextAlign::kUpperRight);
  engine::DrawList list = Draw();
  ASSERT_EQ(list.overlay.size(), 4u);
  auto corner = [&](std::size_t quad, int k) {
    return list.vertices[list.overlay[quad].firstVertex + static_cast<std::uint32_t>(k)].position.xy();
  };
  ExpectNear(corner(2, 2), {1060, 565});       // "c": top-right of the rectangle
  ExpectNear(corner(0, 0), {1030, 545});       // "a": bottom-left of its cell
  ExpectNear(corner(3, 2), {1060, 565 - 24});  // "d": the next line, right-aligned

  // On a canvas scaled by 2 the letters are made at twice the pixel size.
  engine::SetUiFallbackScreenSize({3840, 2160});
  render.Screen().width = 3840;
  render.Screen().height = 2160;
  list = Draw();
  ExpectNear(corner(2, 2), {2120, 1130});
}

// Letters in proportion to their size: an advance and a cell width of half
// the size, a cell as high as the size, lines 1.2 sizes apart.
class ScaledGlyphs : public engine::GlyphSource {
 public:
  engine::FontMetrics Metrics(int size) override { return {size * 4 / 5, size, size * 6 / 5}; }
  bool Render(char32_t, int size, engine::GlyphBitmap& out) override {
    out.advance = out.width = size / 2;
    out.height = size;
    out.rgba.assign(static_cast<std::size_t>(out.width * out.height * 4), 255);
    return true;
  }
};

TEST_F(TextTest, ALabelThatShrinksToFitIsDrawnAtASizeThatFitsItsBox) {
  ui.SetGlyphSource(std::make_unique<ScaledGlyphs>());
  auto width = [&](const engine::DrawList& list) {
    float left = 1e9f, right = -1e9f;
    for (const engine::DrawItem& quad : list.overlay)
      for (int k = 0; k < 4; ++k) {
        const float x = list.vertices[quad.firstVertex + static_cast<std::uint32_t>(k)].position.x;
        left = std::min(left, x);
        right = std::max(right, x);
      }
    return right - left;
  };
  struct Case {
    const char* text;
    float fontSize;
    bool shrink;
    float drawnWidth;
  };
  // The box is 200 x 50.
  const Case cases[] = {
      {"abcdefghij", 60, false, 300},  // overruns its box
      {"abcdefghij", 60, true, 200},   // ten letters of 40 px
      {"abc", 40, true, 60},           // fits at its size: drawn at it
      {"abc", 60, true, 75},           // too high for its box: drawn 50 px high
      {"ab\ncd", 60, true, 22},        // two lines 22 px high, 26 apart: 48 of 50
  };
  for (const Case& c : cases) {
    label->SetText(c.text);
    label->SetFontSize(c.fontSize);
    label->SetShrinkToFit(c.shrink);
    EXPECT_NEAR(width(Draw()), c.drawnWidth, 1e-3f) << c.text << (c.shrink ? " shrinking" : "");
  }
}

}  // namespace
