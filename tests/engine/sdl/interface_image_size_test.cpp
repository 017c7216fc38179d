// An image the interface draws is made near the size it is drawn at (not at
// its largest), and made again, sharp, the first time it is drawn larger.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/render/render_system.h"
#include "engine/sdl/frame_pixels.h"
#include "engine/sdl/gl_renderer.h"
#include "engine/sdl/windowed_runtime.h"
#include "platform/ui.h"

namespace {

using testing_frames::Near;
using testing_frames::Rgb;

TEST(InterfaceImageSizeTest, MadeNearTheSizeDrawnAndAgainWhenDrawnLarger) {
  constexpr int kSide = 400;
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "tirachinas-interface-image-size";
  std::filesystem::create_directories(dir);
  // Red on the left half, blue on the right: one sharp edge down the middle.
  std::ofstream(dir / "halves.svg") << R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">)"
                                    << R"(<rect x="0" y="0" width="50" height="100" fill="#ff0000"/>)"
                                    << R"(<rect x="50" y="0" width="50" height="100" fill="#0000ff"/></svg>)";
  AssetRegistry::Get().Clear();
  // A world size of 20 units would make it at its largest, 1022 pixels.
  const SpriteRef halves = AssetRegistry::Get().AddSprite(
      {"halves", "halves.svg", {{"width", 20}, {"height", 20}}, {}});
  engine::WindowedOptions options = testing_frames::TestWindowOptions(kSide, kSide);
  options.contentDir = dir.string();
  std::string error;
  engine::WindowedRuntime wr = engine::MakeWindowedRuntime(options, error);
  ASSERT_TRUE(wr.runtime) << error;

  SceneObject& canvas = wr.runtime->Scenes().Active().CreateObject("canvas");
  canvas.AddComponent<Canvas>().SetReferenceResolution({kSide, kSide});
  SceneObject& widget = wr.runtime->Scenes().Active().CreateObject("image", &canvas);
  auto& rect = widget.AddComponent<RectTransform>();
  rect.SetAnchors({0, 0}, {0, 0});
  rect.SetPivot({0, 0});
  rect.SetAnchoredPosition({10, 10});
  widget.AddComponent<Image>().SetSprite(halves);

  struct Step {
    float side;
    int imagesMade;  // in all, after the frame
  };
  // Small: made small. Large: made again. Small again: the large one serves.
  for (Step step : {Step{40, 1}, Step{380, 2}, Step{40, 2}}) {
    rect.SetSizeDelta({step.side, step.side});
    testing_frames::Shoot(wr);
    EXPECT_EQ(wr.renderer->SpriteLoadStats().images, step.imagesMade) << "drawn at " << step.side;
  }
  // Drawn at 380 pixels from its image made again larger: the edge shows no
  // pixel of a mixed colour, or one, where the first one (64 pixels)
  // stretched six times over blurs it.
  rect.SetSizeDelta({380, 380});
  const engine::RgbaImage& img = testing_frames::Shoot(wr);
  const Rgb red{255, 0, 0}, blue{0, 0, 255};
  int mixed = 0;
  for (int x = 20; x < 380; ++x) {
    const Rgb c = testing_frames::PixelAt(img, x, 200);
    mixed += !Near(c, red, 24) && !Near(c, blue, 24);
  }
  EXPECT_LE(mixed, 1);
  EXPECT_TRUE(Near(testing_frames::PixelAt(img, 100, 200), red, 4));
  EXPECT_TRUE(Near(testing_frames::PixelAt(img, 300, 200), blue, 4));
  wr.runtime.reset();
  AssetRegistry::Get().Clear();
}

}  // namespace
