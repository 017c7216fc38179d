#include "content/content_loader.h"
#include "core/draw_orders.h"
#include "objects/bloque_formas.h"
#include "objects/bloques.h"
#include "objects/layers.h"
#include "objects/templates/object_templates.h"

namespace ObjectTemplates {

// The polygon is the wedge (bloque_formas.h) for the types that ask for
// one; the box and the circle are resized by the entry step. The fixing
// and the two chains a locked block may show are children drawn over it,
// hidden until the entry step shows them.
ObjectTemplate Bloque(Content& content) {
  Content* c = &content;
  return ObjectTemplate(kBloque, [c](SceneObject& root) {
    auto& rb = root.AddComponent<Rigidbody>();
    rb.SetMass(1.5f);
    auto& sprite = root.AddComponent<SpriteRenderer>();
    sprite.SetSprite(c->objectPollingSO.contenedorTipoBloques.empty()
                         ? SpriteRef{}
                         : c->objectPollingSO.contenedorTipoBloques.front().spriteBase);
    sprite.SetSortingOrder(DrawOrder::kBloque);
    sprite.SetMaterial(c->objectPollingSO.shadersSo.materialSpriteDesaparecer);
    auto& polygon = root.AddComponent<PolygonCollider>(PuntosCuna());
    auto& circle = root.AddComponent<CircleCollider>(0.5f);
    auto& box = root.AddComponent<BoxCollider>(Vec2{1, 1});
    for (Collider* col :
         {static_cast<Collider*>(&polygon), static_cast<Collider*>(&circle), static_cast<Collider*>(&box)}) {
      col->SetFriction(0.6f);
      col->SetLayer(kLevelObjectLayer);
      col->SetEnabled(false);
    }
    auto& b = root.AddComponent<Bloques>();
    b.spriteRenderer = &sprite;
    b.polygonCollider = &polygon;
    b.circleCollider = &circle;
    b.boxCollider = &box;
    b.spritesDeParticulas = &c->Fondos(kFondosParticulasBloques);
    b.rb = &rb;
    auto child = [&](const char* name, SpriteRef art) -> SpriteRenderer& {
      SceneObject& o = root.GetScene().CreateObject(name, &root);
      auto& r = o.AddComponent<SpriteRenderer>();
      r.SetSprite(art);
      r.SetSortingOrder(DrawOrder::kSujecion);
      r.SetMaterial(c->objectPollingSO.shadersSo.materialSpriteDesaparecer);
      o.SetActive(false);
      return r;
    };
    b.sujecion = &child("Sujecion", SpriteRef{});
    const SpriteRef cadena = AssetRegistry::Get().Sprite("cadena");
    b.cadenas = {&child("Cadena0", cadena), &child("Cadena1", cadena)};
  });
}

}  // namespace ObjectTemplates
