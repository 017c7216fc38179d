#include "hud/templates/tutorial_layout.h"

#include "core/draw_orders.h"

#include "hud/templates/widgets.h"
#include "hud/tutorial.h"
#include "platform/assets.h"
#include "platform/sprite.h"
#include "platform/ui.h"

namespace {
using Widgets::AddImage;
using Widgets::AddLabel;
using Widgets::Element;

constexpr Vec2 kTop{0.5f, 1}, kBottomLeft{0, 0};
constexpr ColorF kWhite{1, 1, 1, 1};
constexpr ColorF kPanel{1, 0.97f, 0.9f, 0.96f};
constexpr ColorF kInk{0.24f, 0.15f, 0.1f, 1};
// Under the top bar's panels (centred 125 below the edge, 110 high).
constexpr float kBubbleY = -270;
constexpr Vec2 kBubbleSize{860, 128};
// The hand's drawing is 160 x 216 with its fingertip at (63, 34) from the
// top-left.
constexpr Vec2 kHandSize{160, 216};
constexpr Vec2 kHandTip{63.f / 160, 1 - 34.f / 216};
}  // namespace

Tutorial& BuildTutorial(SceneObject& canvas, ContenedorDatos& contenedorDatos) {
  Scene& scene = canvas.GetScene();
  const AssetRegistry& assets = AssetRegistry::Get();
  // Over the whole canvas, so that its parts hang from the canvas's edges.
  RectTransform& root = Element(canvas, "Tutorial", {0.5f, 0.5f}, {0, 0}, {0, 0});
  root.SetAnchors({0, 0}, {1, 1});
  Tutorial& t = root.Object().AddComponent<Tutorial>();
  t.contenedorDatos = &contenedorDatos;

  RectTransform& pista = Element(root.Object(), "PistaTutorial", kTop, kBubbleSize, {0, kBubbleY});
  t.pistaGrupo = &pista.Object().AddComponent<CanvasGroup>();
  AddImage(pista, "panel_redondeado", kPanel).SetRaycastTarget(false);
  RectTransform& icono = Element(pista.Object(), "Icono", {0, 0.5f}, {96, 96}, {76, 0});
  t.pistaIcono = &AddImage(icono, "", kWhite);
  t.pistaIcono->SetRaycastTarget(false);
  t.pistaTexto = &AddLabel(pista.Object(), "Texto", {60, 0}, {700, 116}, "", 40, kInk);
  t.pista = &pista;

  RectTransform& mano = Element(root.Object(), "ManoTutorial", kBottomLeft, kHandSize, {0, 0});
  mano.SetPivot(kHandTip);
  t.manoImagen = &AddImage(mano, "tutorial_mano", kWhite);
  t.manoImagen->SetRaycastTarget(false);
  t.mano = &mano;
  t.spriteMano = assets.Sprite("tutorial_mano");
  t.spriteManoPulsa = assets.Sprite("tutorial_mano_pulsa");

  SceneObject& objetivo = scene.CreateObject("ObjetivoTutorial");
  auto& ring = objetivo.AddComponent<SpriteRenderer>();
  ring.SetSprite(assets.Sprite("tutorial_objetivo"));
  ring.SetSortingOrder(DrawOrder::kTutorialObjetivo);
  t.objetivo = &objetivo;
  return t;
}
