// Templates of the level objects that the level builder pools: its prefaps
// slots 0 to 5, and the objects of effect pools 3 and 4, under the names
// content/object_polling.json gives them.
//
//   "Bloque"            Bloques: dynamic body, sprite, polygon, circle and
//                       box colliders (the type enables some)
//   "Enemigo"           Enemy: dynamic body, body sprite, eye sprite on a
//                       child, solid box collider
//   "TanqueExplosivo"   TanqueExplosivo: dynamic body, box collider, sprite;
//                       a child "Explosion" tagged "Explosiones" with the
//                       blast circle (a trigger), the flash overlay on a
//                       child "Destello"; the radial force field on the root
//   "Globo"             Globos: kinematic body, capsule collider, sprite
//   "ObjectoExtra"      ObjectosExtras: trigger circle and box, sprite
//   "GrassInteractive"  GrassInteractive: trigger box, sprite, tagged
//                       "GrassInteractive"
//   "ExplosionHabilidad2"  pool 3, the split fragment: bullet body, circle
//                       collider, radial force field and trail on a root
//                       tagged "Explosiones", its sprite and the overlay on
//                       children
//   "Objectos"          pool 4, a scatter object: bullet body, sprite,
//                       circle collider, trail and flight sparks
//
// The level objects' colliders are on their own layers (objects/layers.h).
//
// The level's sprites draw with the shared dissolving material
// (shadersSo.materialSpriteDesaparecer) and the grass with the grass
// material, so the level builder's dissolve hides and shows them all.
// Colliders start disabled: the entry steps (or the placement, for grass)
// switch on what the type asks for.
//
// The templates keep a pointer to `content`, which must outlive them
// (the loaded content lives as long as the application).
#pragma once

#include <string>

#include "level/fondos_so.h"
#include "platform/scene.h"
#include "platform/template_registry.h"

struct Content;

namespace ObjectTemplates {

inline constexpr const char* kBloque = "Bloque";
inline constexpr const char* kEnemigo = "Enemigo";
inline constexpr const char* kTanqueExplosivo = "TanqueExplosivo";
inline constexpr const char* kGlobo = "Globo";
inline constexpr const char* kObjectoExtra = "ObjectoExtra";
inline constexpr const char* kGrassInteractive = "GrassInteractive";
inline constexpr const char* kExplosionHabilidad2 = "ExplosionHabilidad2";
inline constexpr const char* kObjectos = "Objectos";

// The split fragment's frame animation; its spriteDefault is the flying
// sprite.
inline constexpr const char* kFondosExplosionHabilidad2 = "explosionHabilidad2";

ObjectTemplate Bloque(Content& content);
ObjectTemplate Enemigo(Content& content);
ObjectTemplate TanqueExplosivo(Content& content);
ObjectTemplate Globo(Content& content);
ObjectTemplate ObjectoExtra(Content& content);
ObjectTemplate GrassInteractive(Content& content);
ObjectTemplate ExplosionHabilidad2(Content& content);
ObjectTemplate Objectos(Content& content);

// Registers the eight under their names. Returns "" or a message naming the
// content file and what is missing from it (the tank's or the fragment's
// frame animation).
std::string Register(Content& content, TemplateRegistry& registry = TemplateRegistry::Get());

}  // namespace ObjectTemplates
