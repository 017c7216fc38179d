#include "hud/templates/boton_personaje_template.h"

#include <string>

#include "platform/assets.h"
#include "platform/ui.h"

namespace {
constexpr Vec2 kCardSize{130, 170};

// A child element centred on the card at `position`, of `size`.
SceneObject& Element(SceneObject& parent, const char* name, Vec2 position, Vec2 size) {
  SceneObject& obj = parent.GetScene().CreateObject(name, &parent);
  auto& rect = obj.AddComponent<RectTransform>();
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(position);
  return obj;
}

Image& AddImage(SceneObject& obj, const char* sprite, bool catches) {
  auto& image = obj.AddComponent<Image>();
  image.SetSprite(AssetRegistry::Get().Sprite(sprite));
  image.SetRaycastTarget(catches);
  return image;
}

Text& AddText(SceneObject& obj, std::string text, float fontSize) {
  auto& label = obj.AddComponent<Text>();
  label.SetText(std::move(text));
  label.SetFontSize(fontSize);
  return label;
}
}  // namespace

ObjectTemplate BotonPersonajeTemplate() {
  return ObjectTemplate(kBotonPersonajeTemplateName, [](SceneObject& root) {
    root.SetName(kBotonPersonajeTemplateName);
    auto& rect = root.AddComponent<RectTransform>();
    rect.SetSizeDelta(kCardSize);
    root.AddComponent<CanvasGroup>();
    auto& boton = root.AddComponent<Button>();

    // Only the background catches the pointer, so a press anywhere on the
    // card reaches the card's control.
    Image& fondo = AddImage(Element(root, "FondoRect", {0, 0}, {120, 156}), "carta_fondo_rect", true);
    AddImage(Element(root, "MarcoRect", {0, 0}, {120, 156}), "carta_marco_rect", false);
    AddImage(Element(root, "FondoCirculo", {0, 18}, {92, 92}), "carta_fondo_circulo", false);
    AddImage(Element(root, "MarcoCirculo", {0, 18}, {92, 92}), "carta_marco_circulo", false);
    AddImage(Element(root, "Personaje", {0, 18}, {72, 72}), "personaje_00_ui", false);
    Text& cantidad = AddText(Element(root, "Cantidad", {0, -56}, {110, 34}), "0", 30);
    cantidad.SetColor({0.15f, 0.1f, 0.08f, 1});

    SceneObject& block = Element(root, "Block", {0, 0}, {120, 156});
    Image& sombra = AddImage(block, "", false);
    sombra.SetColor({0.1f, 0.1f, 0.12f, 0.65f});
    AddText(Element(block, "NivelRequerido", {0, -56}, {110, 34}), "", 24);
    block.SetActive(false);

    boton.SetTargetGraphic(&fondo);
  });
}
