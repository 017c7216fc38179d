#include "menu/templates/menu_widgets.h"

namespace MenuWidgets {

// `position` runs from the anchor point to the pivot: anchor {0, 1} with {85, -75} puts a centred
// pivot 85 units right of and 75 below the parent's top left corner.
RectTransform& Place(SceneObject& parent, std::string name, Vec2 anchor, Vec2 size, Vec2 position, Vec2 pivot) {
  SceneObject& o = parent.GetScene().CreateObject(std::move(name), &parent);
  RectTransform& rect = o.AddComponent<RectTransform>();
  rect.SetAnchors(anchor, anchor);
  rect.SetPivot(pivot);
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(position);
  return rect;
}

RectTransform& Fill(SceneObject& parent, std::string name, float inset) {
  SceneObject& o = parent.GetScene().CreateObject(std::move(name), &parent);
  RectTransform& rect = o.AddComponent<RectTransform>();
  rect.SetAnchors({0, 0}, {1, 1});
  // With stretched anchors the size is relative to the parent, so an inset of 10 gives -20 on each
  // axis, 10 per edge.
  rect.SetSizeDelta({-2 * inset, -2 * inset});
  rect.SetAnchoredPosition({0, 0});
  return rect;
}

Image& AddImage(RectTransform& rect, ColorF color, SpriteRef sprite) {
  Image& image = ShopWidgets::AddImage(rect, color, sprite);
  // The shop builder has just turned this off.
  image.SetRaycastTarget(true);
  return image;
}

Text& Label(SceneObject& parent, std::string name, std::string text, Vec2 anchor, Vec2 size, Vec2 position,
            float fontSize, ColorF color, TextAlign align) {
  return AddText(Place(parent, std::move(name), anchor, size, position), std::move(text), fontSize, color, align);
}

Button& AddButton(SceneObject& parent, std::string name, Vec2 anchor, Vec2 size, Vec2 position, ColorF color,
                  std::string caption, float fontSize, SpriteRef sprite) {
  RectTransform& rect = Place(parent, std::move(name), anchor, size, position);
  Image& image = AddImage(rect, color, sprite);
  Button& button = rect.Object().AddComponent<Button>();
  button.SetTargetGraphic(&image);
  // The caption keeps clear of the control's rim.
  if (!caption.empty()) AddText(Fill(rect.Object(), "Texto", kCaptionInset), std::move(caption), fontSize);
  return button;
}

SpriteRef RoundShape() { return AssetRegistry::Get().Sprite("mapa_numero"); }
SpriteRef SquareShape() { return AssetRegistry::Get().Sprite("nivel_abierto"); }

}  // namespace MenuWidgets
