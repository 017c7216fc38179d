#include "engine/sdl/image_loader.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

namespace engine {

bool LoadImageRgba(const std::string& path, int svgWidth, RgbaImage& out, std::string& error) {
  SDL_Surface* loaded = nullptr;
  bool svg = path.size() > 4 && path.compare(path.size() - 4, 4, ".svg") == 0;
  if (svg) {
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (!rw) {
      error = path + ": cannot open: " + SDL_GetError();
      return false;
    }
    // IMG_LoadSizedSVG_RW leaves the stream open.
    loaded = IMG_LoadSizedSVG_RW(rw, svgWidth > 0 ? svgWidth : 0, 0);
    SDL_RWclose(rw);
  } else {
    loaded = IMG_Load(path.c_str());
  }
  if (!loaded) {
    error = path + ": cannot read the image: " + IMG_GetError();
    return false;
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) {
    error = path + ": cannot convert the image: " + SDL_GetError();
    return false;
  }
  out.width = rgba->w;
  out.height = rgba->h;
  out.pixels.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height) * 4);
  SDL_LockSurface(rgba);
  const auto* src = static_cast<const std::uint8_t*>(rgba->pixels);
  for (int y = 0; y < out.height; ++y) {
    const std::uint8_t* row = src + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
    std::uint8_t* dst = out.pixels.data() +
                        static_cast<std::size_t>(out.height - 1 - y) * static_cast<std::size_t>(out.width) * 4;
    for (int x = 0; x < out.width; ++x) {
      std::uint8_t a = row[x * 4 + 3];
      for (int k = 0; k < 3; ++k) dst[x * 4 + k] = static_cast<std::uint8_t>((row[x * 4 + k] * a + 127) / 255);
      dst[x * 4 + 3] = a;
    }
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return true;
}

bool WritePng(const RgbaImage& image, const std::string& path, std::string& error) {
  if (image.width <= 0 || image.height <= 0) {
    error = path + ": no frame was drawn to write";
    return false;
  }
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, image.width, image.height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    error = path + ": " + SDL_GetError();
    return false;
  }
  SDL_LockSurface(surface);
  auto* dst = static_cast<std::uint8_t*>(surface->pixels);
  const std::size_t rowBytes = static_cast<std::size_t>(image.width) * 4;
  // Rows are copied singly because the order reverses and the surface's pitch may exceed rowBytes.
  for (int y = 0; y < image.height; ++y)
    std::memcpy(dst + static_cast<std::ptrdiff_t>(y) * surface->pitch,
                image.pixels.data() + static_cast<std::size_t>(image.height - 1 - y) * rowBytes, rowBytes);
  SDL_UnlockSurface(surface);
  int rc = IMG_SavePNG(surface, path.c_str());
  SDL_FreeSurface(surface);
  if (rc != 0) {
    error = path + ": cannot write the PNG: " + IMG_GetError();
    return false;
  }
  return true;
}

}  // namespace engine
