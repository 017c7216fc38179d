#include "content/content_loader.h"
#include "objects/bloques.h"
#include "objects/layers.h"
#include "objects/templates/draw_orders.h"
#include "objects/templates/object_templates.h"

namespace ObjectTemplates {

// The polygon is a wedge for types that ask for one; the content's types
// use the box or the circle, which the entry step resizes.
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
    auto& polygon = root.AddComponent<PolygonCollider>(std::vector<Vec2>{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}});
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
  });
}

}  // namespace ObjectTemplates
