// The ranges of the authored numbers that reach the physics or the drawing,
// and the most objects a level may hold. The physics keeps its own checks
// on in every build and stops the game on a body placed at 3.4e38, a
// collider of 1e-30 or of 1e30; the drawing makes geometry and pictures of
// the sizes it is given. So the loader refuses, with the file and the
// field, every number outside its range here, and content/README.md lists
// them. The ranges are wide: the game's own content uses a small part of
// each.
#pragma once

#include <cstddef>

#include "data/content_reader.h"

namespace ContentRanges {

// A level: positions (x, y) of its objects, terrain points, edge points, the
// slingshot and the camera's bounds, in world units; z of a position (the
// camera stands 10 in front of the play plane).
inline constexpr ContentRange kWorld{-500, 500};
inline constexpr ContentRange kDepth{-5, 5};
// Rotations, degrees.
inline constexpr ContentRange kRotation{-360, 360};
// A terrain control point's tangents, world units.
inline constexpr ContentRange kTangent{-100, 100};
// The start view's field of view, degrees.
inline constexpr ContentRange kFieldOfView{10, 170};
// A collider's size or a circle's radius, world units.
inline constexpr ContentRange kColliderSize{0.01f, 50};
// A character's size and the reach of its blasts, world units.
inline constexpr ContentRange kCharacterSize{0.01f, 50};
// Masses, kilograms.
inline constexpr ContentRange kMass{0.01f, 1000};
// The slingshot's launch speed and a speed boost's factor.
inline constexpr ContentRange kLaunchSpeed{0.01f, 200};
inline constexpr ContentRange kSpeedFactor{0.01f, 20};
// The scatter's directions (the vertical share of each thrown object).
inline constexpr ContentRange kDirection{-20, 20};
// A sprite's size (world units for the world's sprites, canvas units for
// the interface's) and its pivot (a share of its size).
inline constexpr ContentRange kSpriteSize{0.01f, 4096};
inline constexpr ContentRange kPivot{-4, 4};
// Where a skin's accessory sits on a character's sprite (world units from
// its centre), how wide it is there and its own fitting part's width, and
// what it sits on (0 the head, 1 the eyes).
inline constexpr ContentRange kSkinAnchor{-4, 4};
inline constexpr ContentRange kSkinWidth{0.01f, 16};
inline constexpr ContentRange kSkinSeat{0, 1};
// Positions of interface elements, canvas units (the canvas is 1920 x 1080).
inline constexpr ContentRange kCanvas{-4000, 4000};
// Seconds: frames of an animation, the keys of a curve.
inline constexpr ContentRange kSeconds{0, 60};
// A curve's values and tangents.
inline constexpr ContentRange kCurveValue{-100, 100};
inline constexpr ContentRange kCurveTangent{-1000, 1000};
// A terrain profile: the edge's height and offset, the fill's depth and
// tile, world units; the points a segment is drawn with.
inline constexpr ContentRange kProfileSize{0.01f, 1000};
inline constexpr ContentRange kProfileOffset{-100, 100};
inline constexpr ContentRange kProfileDetail{1, 64};
// A material's parameters.
inline constexpr ContentRange kMaterialParameter{-1000, 1000};
// The pixels a sprite is drawn at, on its longer side.
inline constexpr ContentRange kPixels{1, 4096};

}  // namespace ContentRanges

// The most objects of each kind a level may hold, and the most points of
// its terrain. The pools grow to the largest level of a match; at 200
// blocks and 20 enemies a rebuild and a frame stay well inside their
// budgets (bench_match_build, bench_level_collapse), and beyond it a level
// of overlapping copies took seconds a frame.
namespace LevelLimits {
inline constexpr std::size_t kBlocks = 200;
inline constexpr std::size_t kEnemies = 30;
inline constexpr std::size_t kTanks = 30;
inline constexpr std::size_t kBalloons = 30;
inline constexpr std::size_t kGrass = 60;
inline constexpr std::size_t kTerrainPieces = 16;
inline constexpr std::size_t kControlPoints = 200;  // of one terrain piece
inline constexpr std::size_t kEdgeColliders = 16;
inline constexpr std::size_t kEdgePoints = 2000;  // of one edge collider
}  // namespace LevelLimits
