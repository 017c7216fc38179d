// The one way the renderer and the texture atlas make a texture: RGBA8,
// linear filtering, clamped at the edges (so that a sprite's border does not
// bleed in from the opposite side), rows packed with no padding. The texture
// is left bound; the caller owns it and deletes it with glDeleteTextures.
#pragma once

#include "engine/sdl/gl_api.h"

namespace engine {

// `rgba` holds width * height pixels, or is null for a texture whose
// contents are undefined until they are written.
GLuint MakeRgbaTexture(int width, int height, const void* rgba);

}  // namespace engine
