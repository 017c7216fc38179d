#include "objects/objectos_extras.h"

#include "flight/game_manager.h"
#include "level/object_polling_so.h"

const ObjectosExtrasSo& ObjectosExtras::Tipo() const {
  return GameManager::gameManager->objectPollingSO->contenedorObjectosExtras.at(
      static_cast<std::size_t>(tipoDeObjectosExtras));
}

void ObjectosExtras::Entrada() {
  Object().SetLocalScale({1, 1, 1});
  spriteRenderer->SetColor(color);
  spriteRenderer->SetSprite(Tipo().spriteBase);
  TipoDeColider();
  // Two pulses of one scale would fight; the newer one alone stays.
  pulse_.Kill();
  pulse_ = Tween::Scale(Object(), 1.2f, 1).SetLoops(-1, LoopType::kYoyo);
}

void ObjectosExtras::TipoDeColider() {
  const ObjectosExtrasSo& tipo = Tipo();
  circleCollider->SetEnabled(tipo.circleColider);
  circleCollider->SetRadius(tipo.circleColiderSize);
  boxCollider->SetEnabled(tipo.boxColider);
  boxCollider->SetSize(tipo.boxColiderSize);
}
