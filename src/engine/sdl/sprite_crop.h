// Less to shade for images with transparent borders: a sprite's quad is cut
// down to the part of its image that is not wholly transparent, so that the
// rasteriser never runs the pixels that would draw nothing (a backdrop layer's
// empty sky, a cloud's corners).
//
// The part is found once, when the image is loaded (OpaqueBounds), and kept
// one texel wider than its last visible texel on each side, so every pixel
// that filtering could give any colour stays inside; outside it the image's
// texels are all transparent and the pixels there were never drawn. A quad is
// cut only when it maps its image affinely (a rectangle, turned, scaled or
// sheared) with its coordinates within the image and one colour, so that the
// pixels inside keep exactly what they showed.
#pragma once

#include <cstddef>

#include "engine/render/draw_list.h"
#include "engine/sdl/image_loader.h"
#include "platform/camera.h"

namespace engine {

// The image's part (0..1 of its own coordinates, with the half-texel inset
// the atlas samples it with) outside which every texel is transparent, one
// texel wider; the whole image when nothing can be cut, and an empty
// rectangle (width 0) when it is transparent all over.
RectF OpaqueBounds(const RgbaImage& image);

// Cuts the quad of six vertices (two triangles) to `bounds`, in place; false,
// leaving them as they were, when the quad does not qualify.
bool CropQuad(DrawVertex* quad, std::size_t count, const RectF& bounds);

}  // namespace engine
