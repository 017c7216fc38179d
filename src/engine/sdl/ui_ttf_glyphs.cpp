/*
 * Draws single letters with SDL2_ttf into RGBA bitmaps for the interface. MakeTtfGlyphSource
 * starts the library and tries the font once; the source it returns then opens the font at each
 * pixel size on first use and keeps it open. Metrics and Render both get their font through that
 * cache. The library is stopped when the source is destroyed.
 */
#include "engine/sdl/ui_ttf_glyphs.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <cstring>
#include <map>

namespace engine {
namespace {

class TtfGlyphSource : public GlyphSource {
 public:
  explicit TtfGlyphSource(std::string path) : path_(std::move(path)) {}
  // Fonts must be closed before TTF_Quit, which matches the TTF_Init in MakeTtfGlyphSource. Sizes
  // that failed to open are stored as null and skipped.
  ~TtfGlyphSource() override {
    for (auto& [size, font] : fonts_)
      if (font) TTF_CloseFont(font);
    TTF_Quit();
  }

  TTF_Font* Font(int pixelSize) {
    if (auto it = fonts_.find(pixelSize); it != fonts_.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(path_.c_str(), pixelSize);
    if (!font) std::fprintf(stderr, "TTF: %s at %d px: %s\n", path_.c_str(), pixelSize, TTF_GetError());
    // A failure is stored too, so each bad size is tried and reported once rather than for every
    // letter.
    return fonts_[pixelSize] = font;
  }

  FontMetrics Metrics(int pixelSize) override {
    TTF_Font* font = Font(pixelSize);
    if (!font) return {};
    return {TTF_FontAscent(font), TTF_FontHeight(font), TTF_FontLineSkip(font)};
  }

  bool Render(char32_t codepoint, int pixelSize, GlyphBitmap& out) override {
    TTF_Font* font = Font(pixelSize);
    // False means that the font has no such letter; true with no pixels means an empty one that
    // still has an advance.
    if (!font || !TTF_GlyphIsProvided32(font, static_cast<Uint32>(codepoint))) return false;
    int minX, maxX, minY, maxY, advance;
    if (TTF_GlyphMetrics32(font, static_cast<Uint32>(codepoint), &minX, &maxX, &minY, &maxY, &advance) != 0)
      return false;
    out.advance = advance;
    // White letters carry their shape in the alpha channel, which is not premultiplied here.
    SDL_Surface* glyph = TTF_RenderGlyph32_Blended(font, static_cast<Uint32>(codepoint), {255, 255, 255, 255});
    if (!glyph) return true;  // nothing to draw (a space): the advance still moves the pen
    // On a little-endian machine this format lies in memory as the bytes R, G, B, A.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(glyph, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(glyph);
    if (!rgba) return true;
    out.width = rgba->w;
    out.height = rgba->h;
    out.rgba.resize(static_cast<std::size_t>(rgba->w) * static_cast<std::size_t>(rgba->h) * 4);
    SDL_LockSurface(rgba);
    // A surface row may be padded, so pitch steps through the source while the output stays tight:
    // 10 pixels copy 40 bytes. The top row comes first.
    for (int row = 0; row < rgba->h; ++row)
      std::memcpy(out.rgba.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(rgba->w) * 4,
                  static_cast<const std::uint8_t*>(rgba->pixels) + row * rgba->pitch,
                  static_cast<std::size_t>(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return true;
  }

 private:
  std::string path_;
  std::map<int, TTF_Font*> fonts_;
};

}  // namespace

std::unique_ptr<GlyphSource> MakeTtfGlyphSource(const std::string& fontPath) {
  if (TTF_Init() != 0) {
    std::fprintf(stderr, "TTF: cannot start: %s\n", TTF_GetError());
    return nullptr;
  }
  // Opening one size now reports a missing font at start rather than at
  // the first label.
  TTF_Font* probe = TTF_OpenFont(fontPath.c_str(), 16);
  if (!probe) {
    std::fprintf(stderr, "TTF: %s: %s; labels are not drawn\n", fontPath.c_str(), TTF_GetError());
    // Balances TTF_Init, as no source exists to do it later.
    TTF_Quit();
    return nullptr;
  }
  TTF_CloseFont(probe);
  return std::make_unique<TtfGlyphSource>(fontPath);
}

}  // namespace engine
