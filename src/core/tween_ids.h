// Tween identifiers that the match gives special meaning.
//
// The sweep of restart, next level and exit (TweenSweep, core/tween_sweep.h)
// completes and kills every running tween except those carrying one of the
// protected identifiers. 3 marks the card bar's slide and 4 the slingshot's
// wobble after a throw; 0 and 1 are protected too, and no tween of the game
// carries them.
#pragma once

#include <array>

namespace TweenIds {
inline constexpr int kReserved0 = 0;
inline constexpr int kReserved1 = 1;
inline constexpr int kCardBarSlide = 3;
inline constexpr int kSlingshotWobble = 4;
inline constexpr std::array<int, 4> kProtected = {kReserved0, kReserved1, kCardBarSlide, kSlingshotWobble};
}  // namespace TweenIds
