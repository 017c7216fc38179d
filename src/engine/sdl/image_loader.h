// Loads our own images for drawing: an SVG rasterised at the width asked for
// (the height keeps the file's proportions), or a PNG at its own size.
// Pixels come out as RGBA bytes with alpha premultiplied, rows bottom-up as
// OpenGL wants them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct RgbaImage {
  int width = 0, height = 0;
  std::vector<std::uint8_t> pixels;
};

// False with `error` naming the file and SDL_image's message on failure.
bool LoadImageRgba(const std::string& path, int svgWidth, RgbaImage& out, std::string& error);

// Writes RGBA pixels (rows bottom-up, as read back from the screen) as a
// PNG file; false with `error` naming the file on failure.
bool WritePng(const RgbaImage& image, const std::string& path, std::string& error);

}  // namespace engine
