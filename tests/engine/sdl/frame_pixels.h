// Helpers of the window tests: a hidden test window on SDL's offscreen driver
// (Mesa, no X server) stepping fixed 1/60 s frames, and reading the pixels
// of a captured frame (rows bottom-up, as the screen's y runs).
#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/sdl/gl_renderer.h"
#include "engine/sdl/windowed_runtime.h"
#include "platform/math.h"

namespace testing_frames {

struct Rgb {
  int r, g, b;
};

inline Rgb PixelAt(const engine::RgbaImage& img, int x, int y) {
  const std::uint8_t* p =
      &img.pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(img.width) + static_cast<std::size_t>(x)) *
                  4];
  return {p[0], p[1], p[2]};
}

inline bool Near(Rgb a, Rgb b, int tolerance) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// A colour as the 8-bit channels it is drawn with.
inline Rgb ToRgb(ColorF c) {
  return {static_cast<int>(c.r * 255 + 0.5f), static_cast<int>(c.g * 255 + 0.5f), static_cast<int>(c.b * 255 + 0.5f)};
}

// `face` is `tint` as a light-to-shade gradient of the art draws a tinted
// sprite: the tint's own colour, darkened by at most a fifth.
inline bool ShadedTint(Rgb face, Rgb tint) {
  const float k = static_cast<float>(face.r) / static_cast<float>(tint.r);
  const Rgb expected{static_cast<int>(static_cast<float>(tint.r) * k + 0.5f),
                     static_cast<int>(static_cast<float>(tint.g) * k + 0.5f),
                     static_cast<int>(static_cast<float>(tint.b) * k + 0.5f)};
  return k >= 0.8f && k <= 1.02f && Near(face, expected, 8);
}

inline std::string Show(Rgb c) { return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b); }

// Options for a hidden width x height test window; the caller may change
// them (folders, content) before making the runtime.
inline engine::WindowedOptions TestWindowOptions(int width, int height) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  engine::WindowedOptions options;
  options.window.width = width;
  options.window.height = height;
  options.window.hidden = true;
  options.fixedFrameTime = 1.f / 60.f;
  options.dataDir = (std::filesystem::temp_directory_path() / "tirachinas-sdl-test").string();
  return options;
}

// Runs one frame and returns what it drew.
inline const engine::RgbaImage& Shoot(engine::WindowedRuntime& wr) {
  wr.renderer->CaptureNextFrame();
  wr.runtime->RunFrame();
  return wr.renderer->LastCapture();
}

}  // namespace testing_frames
