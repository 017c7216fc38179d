#include "objects/globos.h"

#include "flight/game_manager.h"
#include "level/object_polling_so.h"

const FondosSo& Globos::Tipo() const {
  return GameManager::gameManager->objectPollingSO->contenedorTiposGlobos.at(
      static_cast<std::size_t>(tipoDeGlobo));
}

void Globos::Entrada() {
  capsuleCollider2D->SetEnabled(true);
  Object().SetLocalScale({1, 1, 1});
  spriteRenderer->SetColor(color);
  spriteRenderer->SetSprite(Tipo().fondos.at(0));
}
