// Rasterised sprite images kept between runs in the per-user cache folder
// ($XDG_CACHE_HOME/Tirachinas/images, or ~/.cache/Tirachinas/images), as
// desktop programs keep what is dear to make and cheap to read back: an SVG
// image is rasterised once for a given size and read back on later starts.
//
// Each image is one file named by a digest of the source file's bytes and
// the width asked for, so an edited image or another screen size makes a new
// file and the old one is simply not read again. A file that cannot be read
// back whole (cut short, from another version) is made again; a cache that
// cannot be written (no home, a full disk) only means the images are made
// each time. Files of other formats (PNG) are read as they are.
#pragma once

#include <string>

#include "engine/sdl/image_loader.h"

namespace engine {

class ImageCache {
 public:
  // The per-user folder; empty (no cache) when neither $XDG_CACHE_HOME nor
  // $HOME is set, and in a browser, whose files are in memory.
  static std::string DefaultFolder();
  explicit ImageCache(std::string folder) : folder_(std::move(folder)) {}

  // LoadImageRgba through the cache; `fromCache` tells whether the image was
  // read back rather than made.
  bool Load(const std::string& path, int svgWidth, RgbaImage& out, std::string& error, bool& fromCache);

 private:
  std::string folder_;
};

}  // namespace engine
