#include "hud/boton_personaje.h"

#include <string>

#include "data/contenedor_datos.h"
#include "data/datos.h"
#include "flight/game_manager.h"
#include "hud/game_manager_cartas.h"
#include "platform/ui.h"

void BotonPersonaje::OnCreate() {
  // The press reads tipo and botonNumero when it happens, so later changes to them take effect
  // without registering again.
  boton->AddListener([this] { AsignarFuncion(); });
}

void BotonPersonaje::ActualizarSprites(int num) {
  const Personajes& p = GameManager::gameManager->contenedorDatos->personajes[static_cast<std::size_t>(num)];
  imagePersonaje->SetSprite(p.spritePersonajesUI);
  imagenFondoUI->SetColor(p.colorFondoCartaUI);
  imagenFondoUICirculo->SetColor(p.colorFondoCartaUI);
  imagenMarcoUI->SetColor(p.colorMarcoCartaUI);
  imagenMarcoUICirculo->SetColor(p.colorMarcoCartaUI);
}

void BotonPersonaje::ActualizarTextoCantidad(int num) { textoCantidad->SetText(std::to_string(num)); }

void BotonPersonaje::ActualizarNivelRequerido(int num) {
  const DatosManager& progreso = Datos::datos->datosSO->datosManager;
  const auto k = static_cast<std::size_t>(num);
  if (progreso.nivel < progreso.nivelRequisitoPersonaje[k]) {
    textoCantidad->Object().SetActive(false);
    block->Object().SetActive(true);
    // The lock's star says "Player level" beside it: the star holds the number.
    textoNivelRequerido->SetText(std::to_string(progreso.nivelRequisitoPersonaje[k]));
    canvasGroup->SetAlpha(0.7f);
  } else {
    block->Object().SetActive(false);
    textoCantidad->Object().SetActive(true);
    canvasGroup->SetAlpha(1);
  }
}

void BotonPersonaje::AsignarFuncion() { GameManagerCartas::gameManagerCartas->BotonesPersonajes(tipo, botonNumero); }
