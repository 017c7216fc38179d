#include "hud/templates/boton_personaje_template.h"

#include <string>

#include "hud/boton_personaje.h"
#include "platform/assets.h"
#include "platform/ui.h"

namespace {
constexpr Vec2 kCardSize{130, 170};
constexpr Vec2 kFaceSize{120, 156};
constexpr ColorF kInk{0.15f, 0.1f, 0.08f, 1};
constexpr ColorF kGold{0.96f, 0.77f, 0.25f, 1};

// A child element centred on the card at `position`, of `size`.
SceneObject& Element(SceneObject& parent, const char* name, Vec2 position, Vec2 size) {
  SceneObject& obj = parent.GetScene().CreateObject(name, &parent);
  auto& rect = obj.AddComponent<RectTransform>();
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(position);
  return obj;
}

// An image of a sprite ("" draws a plain box of its colour).
Image& AddImage(SceneObject& obj, const char* sprite, ColorF color = {1, 1, 1, 1}) {
  auto& image = obj.AddComponent<Image>();
  if (*sprite != '\0') image.SetSprite(AssetRegistry::Get().Sprite(sprite));
  image.SetColor(color);
  image.SetRaycastTarget(false);
  return image;
}

Text& AddText(SceneObject& obj, std::string text, float fontSize, ColorF color) {
  auto& label = obj.AddComponent<Text>();
  label.SetText(std::move(text));
  label.SetFontSize(fontSize);
  label.SetColor(color);
  return label;
}

// The lock overlay: a shade over the face, a small padlock (a ring for the
// shackle, half hidden by the body), the words "Player level" and the level
// needed in the star the match's top bar shows the player's level in, so
// that it cannot be taken for a map's level.
RectTransform& AddBlock(SceneObject& root, Text*& nivelRequerido) {
  SceneObject& block = Element(root, "Block", {0, 0}, kFaceSize);
  AddImage(block, "carta_fondo_rect", {0.1f, 0.1f, 0.12f, 0.7f});
  SceneObject& candado = Element(block, "Candado", {0, 48}, {40, 46});
  AddImage(Element(candado, "Arco", {0, 9}, {28, 28}), "carta_marco_circulo", kGold);
  AddImage(Element(candado, "Cuerpo", {0, -7}, {38, 28}), "", kGold);
  AddImage(Element(candado, "Cerradura", {0, -8}, {6, 12}), "", {0.35f, 0.25f, 0.05f, 1});
  AddText(Element(block, "PalabrasNivel", {0, 0}, {116, 50}), "Player\nlevel", 21, {1, 1, 1, 1});
  SceneObject& estrella = Element(block, "Estrella", {0, -50}, {58, 58});
  AddImage(estrella, "estrella");
  nivelRequerido = &AddText(Element(estrella, "NivelRequerido", {0, -3}, {56, 40}), "", 26, kInk);
  block.SetActive(false);
  return *block.GetComponent<RectTransform>();
}
}  // namespace

ObjectTemplate BotonPersonajeTemplate() {
  return ObjectTemplate(kBotonPersonajeTemplateName, [](SceneObject& root) {
    root.SetName(kBotonPersonajeTemplateName);
    auto& rect = root.AddComponent<RectTransform>();
    rect.SetSizeDelta(kCardSize);
    auto& group = root.AddComponent<CanvasGroup>();
    auto& boton = root.AddComponent<Button>();
    // A card that cannot be pressed (none left, or the one picked, raised)
    // only dims a little: its count and its place say the rest.
    boton.SetDisabledColor({0.8f, 0.8f, 0.8f, 1});

    Image& fondo = AddImage(Element(root, "FondoRect", {0, 0}, kFaceSize), "carta_fondo_rect");
    fondo.SetRaycastTarget(true);
    Image& marco = AddImage(Element(root, "MarcoRect", {0, 0}, kFaceSize), "carta_marco_rect");
    Image& fondoCirculo = AddImage(Element(root, "FondoCirculo", {0, 18}, {92, 92}), "carta_fondo_circulo");
    Image& marcoCirculo = AddImage(Element(root, "MarcoCirculo", {0, 18}, {92, 92}), "carta_marco_circulo");
    Image& personaje = AddImage(Element(root, "Personaje", {0, 18}, {72, 72}), "personaje_00_ui");
    Text& cantidad = AddText(Element(root, "Cantidad", {0, -52}, {110, 40}), "0", 34, kInk);
    boton.SetTargetGraphic(&fondo);

    auto& card = root.AddComponent<BotonPersonaje>();
    card.imagePersonaje = &personaje;
    card.imagenFondoUI = &fondo;
    card.imagenMarcoUI = &marco;
    card.imagenFondoUICirculo = &fondoCirculo;
    card.imagenMarcoUICirculo = &marcoCirculo;
    card.textoCantidad = &cantidad;
    card.canvasGroup = &group;
    card.boton = &boton;
    card.rectTransform = &rect;
    card.block = &AddBlock(root, card.textoNivelRequerido);
  });
}
