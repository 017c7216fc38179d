// The solid objects of a level as its placement puts them, each with the
// outlines of the colliders its template enables, and the rule that no two
// of them overlap. The content loader refuses a level by this rule and the
// level tool checks the levels it builds by it, so the two can never
// disagree about a placement.
//
// Solids, in this order: blocks (each collider its type enables: the box,
// the circle, the wedge of PuntosCuna, objects/bloque_formas.h), enemies (their type's box), tanks
// (the box of the tank's picture) and balloons (a capsule of 0.9 times the
// picture of the first balloon type, as the balloon template makes it).
// Candies and grass tufts are triggers, not solids.
//
// Two solids overlap when one must move more than kOverlapSlack to part
// them (level/collider_outline.h): things that rest on each other share an
// edge, and a centimetre covers the rounding of authored numbers.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/niveles_so.h"
#include "level/collider_outline.h"
#include "level/fondos_so.h"
#include "level/object_polling_so.h"

inline constexpr float kOverlapSlack = 0.01f;

struct LevelSolid {
  std::vector<ColliderOutline> outlines;
  std::string name;  // its record, "posicionesBloques[3]"
};

// The rule for two colliders: they overlap deeper than kOverlapSlack.
bool OutlinesOverlap(const ColliderOutline& a, const ColliderOutline& b);

// The colliders the tank and balloon templates size from pictures, as
// `assets` describes them.
Vec2 TankColliderSize(const FondosSo& tankAnimation, const AssetRegistry& assets = AssetRegistry::Get());
Vec2 BalloonColliderSize(const ObjectPollingSO& catalogue, const AssetRegistry& assets = AssetRegistry::Get());

// The solids of `level`; its records' types must be inside `catalogue`.
std::vector<LevelSolid> SolidsOf(const NivelesSo& level, const ObjectPollingSO& catalogue, Vec2 tankSize,
                                 Vec2 balloonSize);

// The first two solids (a before b) that overlap, or none. Solids far apart
// are passed over by their bounds, so a level of hundreds stays quick.
std::optional<std::pair<std::size_t, std::size_t>> FirstOverlap(const std::vector<LevelSolid>& solids);
