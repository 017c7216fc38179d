// Collision layers of the level objects (platform/physics.h). Every other
// collider of the game stays on layer 0, which meets everything.
//   kLevelObjectLayer  the colliders of blocks, enemies, tanks (the blast
//                      too) and balloons
//   kCollectibleLayer  the candies' triggers. The two layers do not meet
//                      (ObjectosExtras sets it when a candy is created), so
//                      characters and what their abilities throw collect
//                      candies, and a falling block or a tank's blast does
//                      not.
#pragma once

inline constexpr int kLevelObjectLayer = 8;
inline constexpr int kCollectibleLayer = 9;
