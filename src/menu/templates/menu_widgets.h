// Small builders for the menu's interface trees: an element placed by one
// anchor point, an element that fills its parent, images, labels and
// buttons with a caption, and the menu's palette. Every builder makes a new
// object under `parent` in the parent's scene and returns the new part.
//
// Sizes and positions are canvas units of the menu's 1920 x 1080 reference
// canvas (scenes/menu_scene.h); captions are at least 40 units high so that
// they stay readable in a phone-sized window.
#pragma once

#include <string>

#include "menu/templates/shop_widgets.h"
#include "platform/assets.h"
#include "platform/math.h"
#include "platform/ui.h"

namespace MenuWidgets {

// The shops' palette and labels (shop_widgets.h), so that the menu and the
// screens in its windows read alike.
using ShopWidgets::AddText;
using ShopWidgets::kBlanco;
using ShopWidgets::kNaranja;
using ShopWidgets::kOro;
using ShopWidgets::kTinta;
using ShopWidgets::kVerde;
inline constexpr ColorF kPanel{0.08f, 0.13f, 0.27f, 0.92f};
inline constexpr ColorF kRojo{0.86f, 0.27f, 0.22f, 1};
inline constexpr ColorF kVelo{0.02f, 0.04f, 0.10f, 0.62f};

// An element whose anchors both sit at `anchor` of the parent.
RectTransform& Place(SceneObject& parent, std::string name, Vec2 anchor, Vec2 size, Vec2 position,
                     Vec2 pivot = {0.5f, 0.5f});
// An element that fills its parent, `inset` units in from every edge.
RectTransform& Fill(SceneObject& parent, std::string name, float inset = 0);
// An image that catches the pointer (unlike the shops' decorations).
Image& AddImage(RectTransform& rect, ColorF color, SpriteRef sprite = {});
// A centred label element of its own.
Text& Label(SceneObject& parent, std::string name, std::string text, Vec2 anchor, Vec2 size, Vec2 position,
            float fontSize, ColorF color = kBlanco, TextAlign align = TextAlign::kMiddleCenter);
// How far a control's caption keeps in from the control's edges.
inline constexpr float kCaptionInset = 18;
// A coloured button with an optional caption filling it but for
// kCaptionInset all round (child "Texto").
Button& AddButton(SceneObject& parent, std::string name, Vec2 anchor, Vec2 size, Vec2 position, ColorF color,
                  std::string caption = "", float fontSize = 48, SpriteRef sprite = {});
// The content's button shapes: a round one ("mapa_numero", a plain disc,
// tinted by `color`) and a rounded square ("nivel_abierto", orange).
SpriteRef RoundShape();
SpriteRef SquareShape();

}  // namespace MenuWidgets
