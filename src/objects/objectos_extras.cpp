#include "objects/objectos_extras.h"

#include "flight/game_manager.h"
#include "level/object_polling_so.h"
#include "menu/audio_manager.h"
#include "objects/layers.h"
#include "platform/physics.h"

const ObjectosExtrasSo& ObjectosExtras::Tipo() const {
  // The cast turns a negative index into a huge one, so at() throws for it as for one past the
  // end.
  return GameManager::gameManager->objectPollingSO->contenedorObjectosExtras.at(
      static_cast<std::size_t>(tipoDeObjectosExtras));
}

// A pulse or a collection still running would fight the new pulse (or
// deactivate the candy when its fade ends), so they end first.
void ObjectosExtras::Entrada() {
  Tween::KillTarget(Object());
  // Comes before the pulse, which starts from the current scale: a collected candy was left at 1.3
  // and would swing between 1.3 and 1.2.
  Object().SetLocalScale({1, 1, 1});
  spriteRenderer->SetColor(color);
  spriteRenderer->SetSprite(Tipo().spriteBase);
  TipoDeColider();
  pulse_ = Tween::Scale(Object(), 1.2f, 1).SetLoops(-1, LoopType::kYoyo);
}

void ObjectosExtras::TipoDeColider() {
  const ObjectosExtrasSo& tipo = Tipo();
  circleCollider->SetEnabled(tipo.circleColider);
  circleCollider->SetRadius(tipo.circleColiderSize);
  boxCollider->SetEnabled(tipo.boxColider);
  boxCollider->SetSize(tipo.boxColiderSize);
}

// The setting belongs to the pair of layers, not to one candy, so repeating it for each changes
// nothing.
void ObjectosExtras::OnCreate() { Physics::SetLayerCollision(kCollectibleLayer, kLevelObjectLayer, false); }

void ObjectosExtras::OnTriggerBegin(Collider&) { Explosion(); }

void ObjectosExtras::Explosion() {
  pulse_.Kill();
  circleCollider->SetEnabled(false);
  boxCollider->SetEnabled(false);
  GameManager::gameManager->CaramelosColeccion(carameloColeccion);
  AudioManager::Efecto(22);
  Tween::Scale(Object(), 1.3f, 0.5f);
  Tween::Alpha(*spriteRenderer, 0, 0.5f).OnComplete([this] { Object().SetActive(false); });
}
