// The screen size the interface lays out on: the drawing facility's screen
// when the runtime has one, else the size set here (1920 x 1080 at first).
#pragma once

#include "platform/math.h"

namespace engine {
Vec2 UiScreenSize();
void SetUiFallbackScreenSize(Vec2 size);
}  // namespace engine
