// The start view of a level and the checks made on a level's placement
// before any physics runs.
//
// The camera's glide ends at x 6 with its height tied to the field of view
// (sizeCamera). The view keeps the width of a 16:9 screen, so the narrowest
// part of it that any common screen shows is that of a 16:10 screen, whose
// sides fall just outside it: every structure must stand whole inside that
// part, below the score display.
#pragma once

#include <optional>
#include <string>

#include "ground.h"
#include "level_layout.h"

namespace levels {

inline constexpr float kStartX = 6;
// The camera's zoom range: the player's zoom keeps the field of view here.
inline constexpr float kLeastFov = 100, kMostFov = 112;

// The part of the start view at `fov` that a 16:10 screen shows.
Box StartView(float fov);

// Everything that must be seen whole at the start: the solids and the
// candies.
Box Structures(const Layout& level);

// Sets sizeCamera (the narrowest field of view, with a little air, that
// shows the structures, unless `fov` is given) and maxX (room to pan a
// little past the rightmost structure, unless given). Returns "" or what
// does not fit.
std::string FitView(Layout& level, std::optional<float> fov, std::optional<float> maxX);

// Placement checks: solids neither overlap nor sink into the ground
// (whether they rest is for the physics to show); candies touch nothing; one to three candies and at
// least one enemy; everything inside the ground's ends; the slingshot
// clear. Returns "" or the first problem.
std::string CheckPlacement(const Layout& level, const Ground& ground);

}  // namespace levels
