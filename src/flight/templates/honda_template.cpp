#include "flight/templates/honda_template.h"

#include "core/draw_orders.h"
#include "flight/game_manager.h"
#include "flight/honda.h"
#include "flight/previous_path.h"
#include "flight/slingshot_look.h"
#include "platform/assets.h"
#include "platform/collider.h"
#include "platform/rigidbody.h"
#include "platform/sprite.h"

namespace {
// The last throw's path, faint.
constexpr ColorF kPreviousPathColor{1, 1, 1, 0.6f};
constexpr float kPreviousPathScale = 0.9f;

// The frame's sprite is 1.2 x 3.6 with its pivot at the foot; the prongs'
// tips are about 3.3 up, 0.45 either side.
constexpr Vec3 kAnchor{0, 3.0f, 0};
constexpr Vec3 kProngLeft{-0.45f, 3.3f, 0};
constexpr Vec3 kProngRight{0.45f, 3.3f, 0};
// The pouch rests at (1.4, 0.3) under its parent; the parent sits so that
// this rest point is the anchor.
constexpr Vec3 kPouchParent{kAnchor.x - 1.4f, kAnchor.y - 0.3f, 0};
// The elastic sounds when the pouch is drawn back more than about 1.4 units
// (its collider has radius 0.6): the zone covers the back half of the pull
// circle, clear of the pouch at rest.
constexpr float kZoneNear = 2.0f;
constexpr float kZoneFar = 4.2f;
constexpr float kZoneHalfHeight = 3.6f;

SlingshotLook::Band MakeBand(Scene& scene, SceneObject& band, const char* name, int sorting) {
  const SpriteRef sprite = AssetRegistry::Get().Sprite("honda_banda");
  SceneObject& drawn = scene.CreateObject(name, &band);
  auto& renderer = drawn.AddComponent<SpriteRenderer>();
  renderer.SetSprite(sprite);
  renderer.SetSortingOrder(sorting);
  return {&drawn, SpriteMetricsOf(sprite).size.x};
}
}  // namespace

ObjectTemplate TrajectoryDotTemplate() {
  return ObjectTemplate("PuntoTrayectoria", [](SceneObject& root) {
    root.SetName("PuntoTrayectoria");
    auto& sprite = root.AddComponent<SpriteRenderer>();
    sprite.SetSprite(AssetRegistry::Get().Sprite("honda_punto"));
    sprite.SetSortingOrder(DrawOrder::kHondaPunto);
  });
}

ObjectTemplate PreviousPathDotTemplate() {
  return ObjectTemplate("PuntoTrayectoriaAnterior", [](SceneObject& root) {
    root.SetName("PuntoTrayectoriaAnterior");
    root.SetLocalScale({kPreviousPathScale, kPreviousPathScale, 1});
    auto& sprite = root.AddComponent<SpriteRenderer>();
    sprite.SetSprite(AssetRegistry::Get().Sprite("honda_punto"));
    sprite.SetColor(kPreviousPathColor);
    sprite.SetSortingOrder(DrawOrder::kTrayectoriaAnterior);
  });
}

ObjectTemplate HondaTemplate() {
  return ObjectTemplate(kHondaTemplateName, [](SceneObject& root) {
    const AssetRegistry& assets = AssetRegistry::Get();
    Scene& scene = root.GetScene();
    root.SetName(kHondaTemplateName);

    SceneObject& marco = scene.CreateObject("Marco", &root);
    auto& marcoSprite = marco.AddComponent<SpriteRenderer>();
    marcoSprite.SetSprite(assets.Sprite("honda_madera"));
    marcoSprite.SetSortingOrder(DrawOrder::kHondaMarco);

    SceneObject& anchor = scene.CreateObject("Anchor", &marco);
    anchor.SetLocalPosition(kAnchor);

    SceneObject& izquierda = scene.CreateObject("BandaIzquierda", &marco);
    izquierda.SetLocalPosition(kProngLeft);
    SceneObject& derecha = scene.CreateObject("BandaDerecha", &marco);
    derecha.SetLocalPosition(kProngRight);

    // Laid out before the pouch: where both lie under a press, the pouch
    // (later in the tree) is the one picked.
    SceneObject& zona = scene.CreateObject("SonidoElastic", &root);
    zona.SetTag(GameManager::tagSonidoElastico);
    zona.SetLocalPosition({kAnchor.x - (kZoneNear + kZoneFar) / 2, kAnchor.y, 0});
    // Kinematic, so that the pouch's collider (which has no body) meets it.
    zona.AddComponent<Rigidbody>().SetBodyType(BodyType::Kinematic);
    auto& zonaBox = zona.AddComponent<BoxCollider>(Vec2{kZoneFar - kZoneNear, 2 * kZoneHalfHeight});
    zonaBox.SetTrigger(true);

    SceneObject& soporte = scene.CreateObject("SoporteCuero", &root);
    soporte.SetLocalPosition(kPouchParent);

    SceneObject& cuero = scene.CreateObject("Cuero", &soporte);
    cuero.SetLocalPosition({1.4f, 0.3f, 0});
    cuero.SetLocalRotation(-90);  // the pouch's rest angle
    auto& honda = cuero.AddComponent<Honda>();
    // A finger finds the pouch however far the camera stands.
    auto& agarre = cuero.AddComponent<CircleCollider>(0.6f);
    agarre.SetTrigger(true);
    agarre.SetFingerSized(true);

    // The pouch's art is drawn upright; its object rests at -90.
    SceneObject& cueroDibujo = scene.CreateObject("CueroSprite", &cuero);
    cueroDibujo.SetLocalRotation(90);
    auto& cueroSprite = cueroDibujo.AddComponent<SpriteRenderer>();
    cueroSprite.SetSprite(assets.Sprite("honda_bolsa"));
    cueroSprite.SetSortingOrder(DrawOrder::kHondaCuero);

    SceneObject& respawn = scene.CreateObject("Respawn", &cuero);
    respawn.SetLocalPosition({0, 0, 0});

    // The zone where a release cancels, shown while the pull is in it; the
    // drawing's ring has the zone's radius. On the root, so that it keeps
    // still while the frame tilts.
    SceneObject& cancelar = scene.CreateObject("Cancelar", &root);
    cancelar.SetLocalPosition(kAnchor);
    auto& cancelarSprite = cancelar.AddComponent<SpriteRenderer>();
    cancelarSprite.SetSprite(assets.Sprite("honda_cancelar"));
    cancelarSprite.SetSortingOrder(DrawOrder::kHondaPunto);
    cancelar.SetActive(false);

    auto& trayectoria = root.AddComponent<PreviousPath>();
    trayectoria.prefapPunto = PreviousPathDotTemplate();

    auto& look = root.AddComponent<SlingshotLook>();
    look.cuero = &cuero;
    look.asiento = &respawn;
    look.izquierda = MakeBand(scene, izquierda, "BandaIzquierdaSprite", DrawOrder::kHondaBandaTrasera);
    look.derecha = MakeBand(scene, derecha, "BandaDerechaSprite", DrawOrder::kHondaBandaDelantera);

    honda.posicionAnchor = &anchor;
    honda.posicionRespawn = &respawn;
    honda.rotacionHonda = &marco;
    honda.rotacionIzquierda = &izquierda;
    honda.rotacionDerecha = &derecha;
    honda.prefapDots = TrajectoryDotTemplate();
    honda.marcaCancelar = &cancelar;
    honda.trayectoria = &trayectoria;
  });
}
