#include "engine/sdl/image_cache.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace engine {
namespace {

namespace fs = std::filesystem;

// The first bytes of a cache file; a new layout gets a new one.
constexpr char kMagic[8] = {'T', 'I', 'R', 'I', 'M', 'G', '1', '\n'};

bool EndsWith(const std::string& s, const char* tail) {
  const std::size_t n = std::strlen(tail);
  return s.size() >= n && s.compare(s.size() - n, n, tail) == 0;
}

// FNV-1a over the bytes.
std::uint64_t Digest(const std::vector<char>& bytes, std::uint64_t h = 14695981039346656037ull) {
  for (char c : bytes) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  return h;
}

// Only a regular file of the size its header gives is read: a pipe or a
// device in its place is passed over without being opened.
bool ReadBack(const std::string& file, RgbaImage& out) {
  struct stat info {};
  if (::stat(file.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
  std::FILE* f = std::fopen(file.c_str(), "rb");
  if (!f) return false;
  char magic[8];
  std::int32_t size[2] = {};
  bool ok = std::fread(magic, 1, sizeof magic, f) == sizeof magic && std::memcmp(magic, kMagic, sizeof magic) == 0 &&
            std::fread(size, sizeof size[0], 2, f) == 2 && size[0] > 0 && size[1] > 0 && size[0] <= 16384 &&
            size[1] <= 16384 &&
            static_cast<std::uintmax_t>(info.st_size) ==
                sizeof magic + sizeof size +
                    static_cast<std::uintmax_t>(size[0]) * static_cast<std::uintmax_t>(size[1]) * 4;
  if (ok) {
    out.width = size[0];
    out.height = size[1];
    out.pixels.resize(static_cast<std::size_t>(size[0]) * static_cast<std::size_t>(size[1]) * 4);
    ok = std::fread(out.pixels.data(), 1, out.pixels.size(), f) == out.pixels.size() && std::fgetc(f) == EOF;
  }
  std::fclose(f);
  return ok;
}

// Written under a name of its own, then renamed, so that a reader never
// meets a file half written, even from another run at the same time.
void Keep(const std::string& file, const RgbaImage& image) {
  std::error_code ec;
  fs::create_directories(fs::path(file).parent_path(), ec);
  const std::string part = file + "." + std::to_string(getpid()) + ".part";
  std::FILE* f = std::fopen(part.c_str(), "wb");
  if (!f) return;
  const std::int32_t size[2] = {image.width, image.height};
  bool ok = std::fwrite(kMagic, 1, sizeof kMagic, f) == sizeof kMagic && std::fwrite(size, sizeof size[0], 2, f) == 2 &&
            std::fwrite(image.pixels.data(), 1, image.pixels.size(), f) == image.pixels.size();
  ok = std::fclose(f) == 0 && ok;
  if (ok) fs::rename(part, file, ec);
  if (!ok || ec) fs::remove(part, ec);
}

}  // namespace

std::string ImageCache::DefaultFolder() {
#ifdef __EMSCRIPTEN__
  return "";  // a page's files are in memory: a cache there would only cost
#endif
  if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg) return std::string(xdg) + "/Tirachinas/images";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.cache/Tirachinas/images";
  return "";
}

bool ImageCache::Load(const std::string& path, int svgWidth, RgbaImage& out, std::string& error, bool& fromCache) {
  fromCache = false;
  if (folder_.empty() || !EndsWith(path, ".svg")) return LoadImageRgba(path, svgWidth, out, error);
  std::ifstream in(path, std::ios::binary);
  if (!in.is_open()) return LoadImageRgba(path, svgWidth, out, error);  // which says why
  const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  char name[64];
  std::snprintf(name, sizeof name, "%016llx-%d.rgba", static_cast<unsigned long long>(Digest(bytes)), svgWidth);
  const std::string file = folder_ + "/" + name;
  if (ReadBack(file, out)) {
    fromCache = true;
    return true;
  }
  if (!LoadImageRgba(path, svgWidth, out, error)) return false;
  Keep(file, out);
  return true;
}

}  // namespace engine
