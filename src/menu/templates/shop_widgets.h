// Builders shared by the upgrades, card shop, skins and reward widgets, and
// their palette. Every builder makes a new object under `parent` in the
// parent's scene and returns its new part. Sizes and positions are canvas
// units of the menu's 1920 x 1080 reference canvas; elements are placed by
// their centre from the centre of the parent unless an anchor is given.
//
// Controls are plain coloured boxes with a darker lower edge; a control that
// cannot be pressed turns grey (kApagado), so that the player sees at once
// what can be bought. Only a control's own box catches the pointer: icons,
// labels and overlays let presses through to it.
#pragma once

#include <string>

#include "platform/assets.h"
#include "platform/math.h"
#include "platform/ui.h"

namespace ShopWidgets {

inline constexpr ColorF kBlanco{1, 1, 1, 1};
inline constexpr ColorF kTinta{0.10f, 0.12f, 0.22f, 1};
inline constexpr ColorF kTarjeta{0.18f, 0.27f, 0.50f, 0.96f};  // a section's card
inline constexpr ColorF kHundido{0.05f, 0.08f, 0.18f, 1};      // tracks and frames
inline constexpr ColorF kOro{1, 0.83f, 0.22f, 1};
inline constexpr ColorF kNaranja{0.98f, 0.58f, 0.14f, 1};  // coin purchases
inline constexpr ColorF kAzul{0.20f, 0.62f, 0.92f, 1};     // diamond purchases
inline constexpr ColorF kVerde{0.28f, 0.70f, 0.30f, 1};
inline constexpr ColorF kApagado{0.42f, 0.44f, 0.50f, 1};  // a control that cannot be pressed
inline constexpr ColorF kVelo{0.04f, 0.05f, 0.10f, 1};     // the lock overlay: hides what it locks
inline constexpr Vec2 kCentro{0.5f, 0.5f};

RectTransform& Place(SceneObject& parent, std::string name, Vec2 position, Vec2 size, Vec2 anchor = kCentro);
// An element that fills its parent.
RectTransform& Fill(SceneObject& parent, std::string name);
// An image that lets presses through (a control's box catches them).
Image& AddImage(RectTransform& rect, ColorF color, SpriteRef sprite = {});
// A label filling `rect`.
Text& AddText(RectTransform& rect, std::string text, float size, ColorF color = kBlanco,
              TextAlign align = TextAlign::kMiddleCenter);
// A section's card: a dark frame with the lighter card inside it.
RectTransform& Tarjeta(SceneObject& parent, std::string name, Vec2 position, Vec2 size);
// A coloured control; its box is the child "Caja", which catches the press.
Button& Boton(SceneObject& parent, std::string name, Vec2 position, Vec2 size, ColorF color);
// The same on an element that exists (a template's root).
Button& HacerBoton(RectTransform& root, ColorF color);
// A buy control: the currency's icon at its left and the price beside it
// (the returned label).
Text& BotonPrecio(SceneObject& parent, std::string name, Vec2 position, SpriteRef icon, ColorF color, Button*& boton);
// A round control with an arrow pointing back (-1) or forward (+1).
Button& BotonFlecha(SceneObject& parent, std::string name, Vec2 position, int direction);
// A level bar of `width`: the sunk track, the fill (the returned image,
// filled from the left) with marks between the four levels, and the level
// numbers 1 to 4 under it.
Image& BarraNivel(SceneObject& parent, std::string name, Vec2 position, float width);
// Sizes `image`'s element to the largest rectangle inside `box` with the
// proportions its sprite is authored with (square when it has none), so
// that a picture is never stretched.
void Encajar(Image& image, Vec2 box);
// The lock overlay over `size`: a veil, the padlock, `caption` and the
// requirement label (the returned text). It starts hidden.
Text& Bloqueo(SceneObject& parent, std::string name, Vec2 position, Vec2 size, const std::string& caption,
              SceneObject*& overlay);

}  // namespace ShopWidgets
