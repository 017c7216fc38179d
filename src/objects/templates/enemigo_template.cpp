#include "content/content_loader.h"
#include "core/draw_orders.h"
#include "objects/enemy.h"
#include "objects/layers.h"
#include "objects/templates/object_templates.h"

namespace ObjectTemplates {

// A dynamic body: a placed enemy drops onto the structure under it. The
// eyes sit on a child a little above the body's centre, where the body art
// leaves room for them.
ObjectTemplate Enemigo(Content& content) {
  Content* c = &content;
  return ObjectTemplate(kEnemigo, [c](SceneObject& root) {
    MaterialRef dissolve = c->objectPollingSO.shadersSo.materialSpriteDesaparecer;
    const auto& tipos = c->objectPollingSO.contenedorTipoEnemigos;
    auto& rb = root.AddComponent<Rigidbody>();
    rb.SetMass(1);
    auto& body = root.AddComponent<SpriteRenderer>();
    body.SetSortingOrder(DrawOrder::kEnemigo);
    body.SetMaterial(dissolve);
    auto& box = root.AddComponent<BoxCollider>(tipos.empty() ? Vec2{0.7f, 0.7f} : tipos.front().sizeBoxCollider2D);
    box.SetFriction(0.8f);
    box.SetLayer(kLevelObjectLayer);
    box.SetEnabled(false);

    SceneObject& ojos = root.GetScene().CreateObject("Ojos", &root);
    ojos.SetLocalPosition({0, 0.05f, 0});
    auto& eyes = ojos.AddComponent<SpriteRenderer>();
    eyes.SetSortingOrder(DrawOrder::kOjos);
    eyes.SetMaterial(dissolve);
    if (!tipos.empty() && tipos.front().spriteEnemigos.size() >= 2) {
      body.SetSprite(tipos.front().spriteEnemigos[0]);
      eyes.SetSprite(tipos.front().spriteEnemigos[1]);
    }

    auto& e = root.AddComponent<Enemy>();
    e.rb = &rb;
    e.spriteRenderer = &body;
    e.spriteRendererOjos = &eyes;
    e.boxCollider2D = &box;
  });
}

}  // namespace ObjectTemplates
