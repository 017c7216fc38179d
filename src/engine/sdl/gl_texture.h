// The one way the renderer's textures are made: the atlas's pages, an array
// texture of RGBA8 layers, linear filtering, clamped at the edges (so that a
// sprite's border does not bleed in from the opposite side), rows packed with
// no padding. The texture is left bound; the caller owns it and deletes it
// with glDeleteTextures.
#pragma once

#include "engine/sdl/gl_api.h"

namespace engine {

// `layers` square layers of `size` pixels, whose contents are undefined until
// they are written.
GLuint MakeRgbaArrayTexture(int size, int layers);

}  // namespace engine
