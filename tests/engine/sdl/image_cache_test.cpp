// The image cache: an SVG image is rasterised once for a size and read back
// after; an edited file or another size is made anew, and a cache file that
// cannot be read back whole is made again, never shown broken.
#include "engine/sdl/image_cache.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "temp_folder.h"

namespace {

namespace fs = std::filesystem;

void WriteSvg(const std::string& path, const char* fill) {
  std::ofstream(path) << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"20\" viewBox=\"0 0 40 20\">"
                      << "<rect x=\"5\" y=\"2\" width=\"30\" height=\"16\" fill=\"" << fill << "\"/></svg>";
}

std::vector<fs::path> CacheFiles(const std::string& folder) {
  std::vector<fs::path> files;
  if (fs::exists(folder))
    for (const auto& e : fs::directory_iterator(folder)) files.push_back(e.path());
  return files;
}

struct Loaded {
  bool ok = false, fromCache = false;
  engine::RgbaImage image;
};

Loaded Load(engine::ImageCache& cache, const std::string& path, int width) {
  Loaded l;
  std::string error;
  l.ok = cache.Load(path, width, l.image, error, l.fromCache);
  EXPECT_TRUE(l.ok) << error;
  return l;
}

TEST(ImageCacheTest, MadeOnceThenReadBackAndMadeAnewWhenTheSourceOrSizeChanges) {
  TempFolder temp;
  const std::string svg = temp / "patch.svg", folder = temp / "cache";
  WriteSvg(svg, "#2080f0");
  engine::ImageCache cache(folder);

  Loaded made = Load(cache, svg, 80);
  EXPECT_FALSE(made.fromCache);
  ASSERT_EQ(CacheFiles(folder).size(), 1u);
  Loaded again = Load(cache, svg, 80);
  EXPECT_TRUE(again.fromCache);
  EXPECT_EQ(again.image.width, made.image.width);
  EXPECT_EQ(again.image.height, made.image.height);
  EXPECT_EQ(again.image.pixels, made.image.pixels);

  EXPECT_FALSE(Load(cache, svg, 60).fromCache) << "another size is another image";
  WriteSvg(svg, "#f02020");
  Loaded edited = Load(cache, svg, 80);
  EXPECT_FALSE(edited.fromCache) << "an edited file must not show its old picture";
  EXPECT_NE(edited.image.pixels, made.image.pixels);
  EXPECT_EQ(CacheFiles(folder).size(), 3u);
}

TEST(ImageCacheTest, AFileThatCannotBeReadBackWholeIsMadeAgain) {
  TempFolder temp;
  const std::string svg = temp / "patch.svg", folder = temp / "cache";
  WriteSvg(svg, "#20c040");
  engine::ImageCache cache(folder);
  const Loaded made = Load(cache, svg, 80);
  const fs::path file = CacheFiles(folder).at(0);
  for (std::uintmax_t size : {fs::file_size(file) - 1, std::uintmax_t{10}, std::uintmax_t{0}}) {
    fs::resize_file(file, size);
    Loaded back = Load(cache, svg, 80);
    EXPECT_FALSE(back.fromCache) << "cut to " << size << " bytes";
    EXPECT_EQ(back.image.pixels, made.image.pixels);
    EXPECT_TRUE(Load(cache, svg, 80).fromCache) << "made again, it is kept again";
  }
}

// A pipe with no writer in a cache file's place would hold the start up for
// ever if it were opened; it is passed over and the image made again.
TEST(ImageCacheTest, APipeInACacheFilesPlaceIsPassedOver) {
  TempFolder temp;
  const std::string svg = temp / "patch.svg", folder = temp / "cache";
  WriteSvg(svg, "#c0c020");
  engine::ImageCache cache(folder);
  const Loaded made = Load(cache, svg, 80);
  const fs::path file = CacheFiles(folder).at(0);
  fs::remove(file);
  ASSERT_EQ(mkfifo(file.c_str(), 0644), 0);
  Loaded back = Load(cache, svg, 80);
  EXPECT_FALSE(back.fromCache);
  EXPECT_EQ(back.image.pixels, made.image.pixels);
}

TEST(ImageCacheTest, NoFolderOrAMissingSourceLoadsAsWithoutACache) {
  TempFolder temp;
  const std::string svg = temp / "patch.svg";
  WriteSvg(svg, "#808080");
  engine::ImageCache none("");
  EXPECT_FALSE(Load(none, svg, 80).fromCache);
  engine::ImageCache cache(temp / "cache");
  engine::RgbaImage image;
  std::string error;
  bool fromCache = true;
  EXPECT_FALSE(cache.Load(temp / "missing.svg", 80, image, error, fromCache));
  EXPECT_NE(error.find("missing.svg"), std::string::npos) << error;
  EXPECT_FALSE(fromCache);
}

}  // namespace
