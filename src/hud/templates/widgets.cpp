#include "hud/templates/widgets.h"

#include "platform/assets.h"
#include "platform/scene.h"
#include "platform/ui.h"

namespace Widgets {

namespace {
constexpr Vec2 kCentre{0.5f, 0.5f};
}  // namespace

RectTransform& Element(SceneObject& parent, const char* name, Vec2 anchor, Vec2 size, Vec2 at) {
  SceneObject& o = parent.GetScene().CreateObject(name, &parent);
  RectTransform& rect = o.AddComponent<RectTransform>();
  // Both anchors are the same point, so the size delta is the element's whole size and does not
  // stretch with the parent.
  rect.SetAnchors(anchor, anchor);
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(at);
  return rect;
}

Image& AddImage(RectTransform& rect, const char* sprite, ColorF color) {
  Image& image = rect.Object().AddComponent<Image>();
  // The name must not be null, as its first character is read; "" skips the registry lookup.
  if (*sprite) image.SetSprite(AssetRegistry::Get().Sprite(sprite));
  image.SetColor(color);
  return image;
}

Text& AddLabel(SceneObject& parent, const char* name, Vec2 at, Vec2 size, std::string text, float fontSize,
               ColorF color) {
  // `at` is an offset from the parent's centre.
  Text& label = Element(parent, name, kCentre, size, at).Object().AddComponent<Text>();
  label.SetText(std::move(text));
  label.SetFontSize(fontSize);
  label.SetColor(color);
  return label;
}

Button& AddRoundButton(SceneObject& parent, const char* name, Vec2 anchor, Vec2 at, float diameter, const char* sprite,
                       std::function<void()> onPress) {
  RectTransform& rect = Element(parent, name, anchor, {diameter, diameter}, at);
  Image& face = AddImage(rect, sprite, {1, 1, 1, 1});
  Button& button = rect.Object().AddComponent<Button>();
  button.SetTargetGraphic(&face);
  button.AddListener(std::move(onPress));
  return button;
}

}  // namespace Widgets
