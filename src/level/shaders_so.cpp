/*
 * Looks up each dissolve parameter's handle by name, then writes 0 through it, so the lookups must
 * come first.
 */
#include "level/shaders_so.h"

#include "platform/material.h"

void ShadersSo::IniciarStart() {
  spriteDesaparecerID = Material::PropertyToID("_DissolveSpriteDesaparecer");
  dissolveGrassInteractiveID = Material::PropertyToID("_DissolveGrassInteractive");
  Material::SetFloat(materialSpriteDesaparecer, spriteDesaparecerID, 0);
  Material::SetFloat(materialGrassInteractive, dissolveGrassInteractiveID, 0);
}
