// The scenery behind a map's levels (content/backdrops.json): sky, distant
// mountains, hills and clouds, each a layer of one sprite repeated side by
// side, drawn by ParallaxBackdrop (level/parallax_backdrop.h).
#pragma once

#include <vector>

#include "platform/assets.h"
#include "platform/math.h"

struct BackdropLayer {
  SpriteRef sprite;
  MaterialRef material;  // none draws plainly
  // How far the layer slides on screen for each unit the camera travels:
  // 1 slides with the level itself, 0 stays put on the screen. Far layers
  // are near 0.
  float scrollX = 0.1f;
  float scrollY = 1;
  // Where the pattern stands while the camera is at x 0, y 0: the world x
  // of one copy's pivot and the world y of every copy's pivot.
  float x = 0;
  float y = 0;
  // Step from one copy to the next; 0 takes the sprite's width less a hair,
  // so that neighbours overlap by a pixel and leave no seam.
  float spacing = 0;
  // Units per second of game time the pattern drifts to the right (clouds).
  float drift = 0;
  // Stretched over the whole view instead (a sky gradient); x, y, spacing,
  // drift and the scrolls are not read.
  bool cover = false;
  int sortingOrder = -100;
};

// One map's backdrop. The camera clears to `sky` where no layer draws.
struct BackdropMap {
  ColorF sky{0.53f, 0.79f, 0.94f, 1};
  std::vector<BackdropLayer> layers;
};
