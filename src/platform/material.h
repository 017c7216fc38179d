// Materials: shared assets with named float parameters.
//
// A material is registered in the asset registry (platform/assets.h) with
// its parameters' default values in `params`. Its values live as long as the
// application and are shared by every drawable that uses the material, so a
// change shows on all of them at once and survives scene changes.
//
// The dissolve: a material whose `source` is "dissolve" dissolves the pixels
// of its drawables by its first parameter whose name begins with
// "_Dissolve" ("_DissolveSpriteDesaparecer", "_DissolveGrassInteractive"):
// 1 shows them fully, 0 dissolves them away, and values between let a
// grainy noise pattern eat the image from its faint spots up, with a bright
// rim at the edge of the eaten part. It is not a fade: a pixel is either
// drawn or not.
//
// Parameters are addressed by name or by the integer id PropertyToID gives
// for that name (the same id for the same name for the whole run).
#pragma once

#include <string_view>

#include "platform/assets.h"

namespace Material {
int PropertyToID(std::string_view name);
// Sets a parameter; a name the material did not declare is added.
void SetFloat(MaterialRef material, std::string_view name, float value);
void SetFloat(MaterialRef material, int propertyId, float value);
// A parameter's value: the last one set, else the declared default, else 0.
float GetFloat(MaterialRef material, std::string_view name);
float GetFloat(MaterialRef material, int propertyId);
bool HasFloat(MaterialRef material, std::string_view name);
// How much of a dissolving material's drawables is shown (0 to 1); 1 for a
// material that does not dissolve or for none.
float DissolveAmount(MaterialRef material);
// Forgets every value set, back to the declared defaults (for tests).
void ResetAll();
}  // namespace Material
