// Letters for the interface from a TrueType font through SDL2_ttf, one font
// size opened per pixel size asked for. The default font is DejaVu Sans from
// the Debian package fonts-dejavu-core.
#pragma once

#include <memory>
#include <string>

#include "engine/ui/glyph_source.h"

namespace engine {

inline constexpr const char* kDefaultFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// nullptr (with one line on stderr naming the font and the reason) when the
// font cannot be opened; the interface then draws no letters.
std::unique_ptr<GlyphSource> MakeTtfGlyphSource(const std::string& fontPath = kDefaultFontPath);

}  // namespace engine
