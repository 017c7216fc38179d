#include "menu/templates/shop_widgets.h"

#include <algorithm>
#include <utility>

namespace ShopWidgets {
namespace {

// BotonPrecio's layout depends on this width: the icon spans -127 to -51 from the centre and the
// price label -46 to 134, inside the control's half width of 145.
constexpr Vec2 kPriceSize{290, 112};
constexpr float kArrowSize = 104;
constexpr float kBarHeight = 40;
constexpr ColorF kSombra{0, 0, 0, 0.35f};
constexpr ColorF kMarca{0.05f, 0.08f, 0.18f, 0.9f};

// The tints carry the control's colours: its box is white, so the colour
// drawn is the tint of the state.
void Colorear(Button& boton, ColorF color) {
  // Pressing darkens each channel to 78% and sets alpha to 1, so kVerde's green of 0.70 becomes
  // about 0.55. The disabled tint is the same grey whatever the colour.
  boton.SetNormalColor(color);
  boton.SetPressedColor({color.r * 0.78f, color.g * 0.78f, color.b * 0.78f, 1});
  boton.SetDisabledColor(kApagado);
}

}  // namespace

RectTransform& Place(SceneObject& parent, std::string name, Vec2 position, Vec2 size, Vec2 anchor) {
  SceneObject& o = parent.GetScene().CreateObject(std::move(name), &parent);
  RectTransform& rect = o.AddComponent<RectTransform>();
  rect.SetAnchors(anchor, anchor);
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(position);
  return rect;
}

RectTransform& Fill(SceneObject& parent, std::string name) {
  RectTransform& rect = Place(parent, std::move(name), {0, 0}, {0, 0});
  // Place has set a zero size and offset, so stretching the anchors afterwards makes the element
  // match its parent exactly.
  rect.SetAnchors({0, 0}, {1, 1});
  return rect;
}

Image& AddImage(RectTransform& rect, ColorF color, SpriteRef sprite) {
  Image& image = rect.Object().AddComponent<Image>();
  image.SetColor(color);
  image.SetSprite(sprite);
  image.SetRaycastTarget(false);
  return image;
}

Text& AddText(RectTransform& rect, std::string text, float size, ColorF color, TextAlign align) {
  Text& label = rect.Object().AddComponent<Text>();
  label.SetText(std::move(text));
  label.SetFontSize(size);
  label.SetColor(color);
  label.SetAlignment(align);
  return label;
}

RectTransform& Tarjeta(SceneObject& parent, std::string name, Vec2 position, Vec2 size) {
  RectTransform& frame = Place(parent, std::move(name), position, size);
  AddImage(frame, kHundido);
  // Twelve units smaller in each direction, which leaves 6 units of the dark frame showing on
  // every side. The frame is what is returned, so later content becomes a sibling of this inner
  // card and comes after it.
  AddImage(Place(frame.Object(), "Fondo", {0, 0}, size - Vec2{12, 12}), kTarjeta);
  return frame;
}

Button& Boton(SceneObject& parent, std::string name, Vec2 position, Vec2 size, ColorF color) {
  return HacerBoton(Place(parent, std::move(name), position, size), color);
}

Button& HacerBoton(RectTransform& root, ColorF color) {
  // SizeDelta is the element's real size only while its anchors coincide, so `root` must not be
  // stretched and must be sized before this call. The shadow has the box's size but sits 8 units
  // lower, so only its lower edge shows.
  const Vec2 size = root.SizeDelta();
  AddImage(Place(root.Object(), "Sombra", {0, -8}, size), kSombra);
  Image& caja = AddImage(Place(root.Object(), "Caja", {0, 0}, size), kBlanco);
  caja.SetRaycastTarget(true);
  Button& boton = root.Object().AddComponent<Button>();
  boton.SetTargetGraphic(&caja);
  Colorear(boton, color);
  return boton;
}

Text& BotonPrecio(SceneObject& parent, std::string name, Vec2 position, SpriteRef icon, ColorF color, Button*& boton) {
  boton = &Boton(parent, std::move(name), position, kPriceSize, color);
  SceneObject& root = boton->Object();
  AddImage(Place(root, "Icono", {-kPriceSize.x / 2 + 56, 0}, {76, 76}), kBlanco, icon);
  Text& precio = AddText(Place(root, "Precio", {44, 0}, {kPriceSize.x - 110, kPriceSize.y}), "", 56, kBlanco,
                         TextAlign::kMiddleCenter);
  precio.SetShrinkToFit(true);
  return precio;
}

Button& BotonFlecha(SceneObject& parent, std::string name, Vec2 position, int direction) {
  const AssetRegistry& assets = AssetRegistry::Get();
  RectTransform& root = Place(parent, std::move(name), position, {kArrowSize, kArrowSize});
  // Built by hand instead of through HacerBoton, because shadow and box both need the disc sprite.
  AddImage(Place(root.Object(), "Sombra", {0, -7}, {kArrowSize, kArrowSize}), kSombra,
           assets.Sprite("carta_fondo_circulo"));
  Image& disco = AddImage(Place(root.Object(), "Caja", {0, 0}, {kArrowSize, kArrowSize}), kBlanco,
                          assets.Sprite("carta_fondo_circulo"));
  disco.SetRaycastTarget(true);
  // The triangle's weight sits left of its box's centre; nudged to look centred.
  AddText(Place(root.Object(), "Flecha", {direction < 0 ? -4.f : 5.f, 3}, {kArrowSize, kArrowSize}),
          direction < 0 ? "\u25C0" : "\u25B6", 54);
  Button& boton = root.Object().AddComponent<Button>();
  boton.SetTargetGraphic(&disco);
  Colorear(boton, kVerde);
  return boton;
}

Image& BarraNivel(SceneObject& parent, std::string name, Vec2 position, float width) {
  RectTransform& root = Place(parent, std::move(name), position, {width + 12, kBarHeight + 12});
  AddImage(root, kHundido);
  Image& fill = AddImage(Place(root.Object(), "Relleno", {0, 0}, {width, kBarHeight}), kOro);
  fill.SetFillMethod(FillMethod::kHorizontal);
  fill.SetFillOrigin(FillOrigin::kStart);
  for (int level = 1; level <= 4; ++level) {
    // Spreads four levels over three equal steps: a width of 480 gives -240, -80, 80 and 240.
    // Levels 1 and 4 fall on the bar's ends, so only 2 and 3 get a mark.
    const float x = -width / 2 + width * static_cast<float>(level - 1) / 3;
    if (level == 2 || level == 3)
      AddImage(Place(root.Object(), "Marca" + std::to_string(level), {x, 0}, {6, kBarHeight}), kMarca);
    AddText(Place(root.Object(), "Nivel" + std::to_string(level), {x, -kBarHeight - 6}, {60, 44}),
            std::to_string(level), 40, kBlanco);
  }
  return fill;
}

void Encajar(Image& image, Vec2 box) {
  // The 1 x 1 fallback makes a picture without usable dimensions square. Sizes of zero or less are
  // rejected, which also keeps the division below valid.
  Vec2 authored{1, 1};
  if (image.Sprite().IsValid()) {
    const auto& params = AssetRegistry::Get().Describe(image.Sprite()).params;
    if (auto w = params.find("width"), h = params.find("height");
        w != params.end() && h != params.end() && w->second > 0 && h->second > 0)
      authored = {w->second, h->second};
  }
  // The smaller ratio is the one that fits both ways: a 100 x 200 sprite in a 200 x 210 box scales
  // by 1.05 to 105 x 210.
  const float scale = std::min(box.x / authored.x, box.y / authored.y);
  image.Rect()->SetSizeDelta(authored * scale);
}

Text& Bloqueo(SceneObject& parent, std::string name, Vec2 position, Vec2 size, const std::string& caption,
              SceneObject*& overlay) {
  RectTransform& root = Place(parent, std::move(name), position, size);
  AddImage(root, kVelo);
  Image& candado = AddImage(Place(root.Object(), "Candado", {0, size.y / 2 - 100}, {110, 130}), kBlanco,
                            AssetRegistry::Get().Sprite("candado"));
  Encajar(candado, {110, 130});
  AddText(Place(root.Object(), "Aviso", {0, size.y / 2 - 225}, {size.x - 40, 60}), caption, 44);
  Text& requisito = AddText(Place(root.Object(), "Requisito", {0, size.y / 2 - 295}, {size.x - 40, 80}), "", 64, kOro);
  requisito.SetShrinkToFit(true);
  overlay = &root.Object();
  overlay->SetActive(false);
  return requisito;
}

}  // namespace ShopWidgets
