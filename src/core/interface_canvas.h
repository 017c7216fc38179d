// The canvas every screen of the game lays out on: the menu, the match's
// interface and the curtain between them.
//
// Each layout is made within a 4:3 rectangle of 1440 x 1080 units, and that
// rectangle is fitted whole inside the window: a window wider than 4:3 is
// 1080 units high (2520 wide at 21:9), a narrower one (a phone held
// upright) 1440 units wide and taller. Parts anchored to an edge stand at
// that edge, so every control shows whole and apart on a window of any
// shape, and nothing is cut at the sides.
#pragma once

#include "platform/math.h"
#include "platform/ui_rect.h"

inline constexpr Vec2 kInterfaceReference{1440, 1080};

inline void FitInterfaceCanvas(Canvas& canvas) {
  canvas.SetReferenceResolution(kInterfaceReference);
  canvas.SetFitInside(true);
}
