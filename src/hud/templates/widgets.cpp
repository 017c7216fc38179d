#include "hud/templates/widgets.h"

#include "platform/assets.h"
#include "platform/scene.h"
#include "platform/ui.h"

namespace Widgets {

namespace {
constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr float kIconShare = 0.56f;  // of the control's diameter
constexpr float kRingShade = 0.62f;  // the ring is the control's colour this much darker
}  // namespace

RectTransform& Element(SceneObject& parent, const char* name, Vec2 anchor, Vec2 size, Vec2 at) {
  SceneObject& o = parent.GetScene().CreateObject(name, &parent);
  RectTransform& rect = o.AddComponent<RectTransform>();
  rect.SetAnchors(anchor, anchor);
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(at);
  return rect;
}

Image& AddImage(RectTransform& rect, const char* sprite, ColorF color) {
  Image& image = rect.Object().AddComponent<Image>();
  if (*sprite) image.SetSprite(AssetRegistry::Get().Sprite(sprite));
  image.SetColor(color);
  return image;
}

Text& AddLabel(SceneObject& parent, const char* name, Vec2 at, Vec2 size, std::string text, float fontSize,
               ColorF color) {
  Text& label = Element(parent, name, kCentre, size, at).Object().AddComponent<Text>();
  label.SetText(std::move(text));
  label.SetFontSize(fontSize);
  label.SetColor(color);
  return label;
}

Button& AddIconButton(SceneObject& parent, const char* name, Vec2 anchor, Vec2 at, float diameter, ColorF color,
                      const char* icon, std::function<void()> onPress) {
  RectTransform& rect = Element(parent, name, anchor, {diameter, diameter}, at);
  Image& face = AddImage(rect, "carta_fondo_circulo", color);
  Button& button = rect.Object().AddComponent<Button>();
  button.SetTargetGraphic(&face);
  button.AddListener(std::move(onPress));

  const ColorF ring{color.r * kRingShade, color.g * kRingShade, color.b * kRingShade, 1};
  AddImage(Element(rect.Object(), "Marco", kCentre, {diameter, diameter}, {0, 0}), "carta_marco_circulo", ring)
      .SetRaycastTarget(false);
  const float side = diameter * kIconShare;
  AddImage(Element(rect.Object(), "Icono", kCentre, {side, side}, {0, 0}), icon, {1, 1, 1, 1})
      .SetRaycastTarget(false);
  return button;
}

}  // namespace Widgets
