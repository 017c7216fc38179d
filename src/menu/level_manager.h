// The menu controller. Not built yet: the level select, the entrance, the
// audio controls and the start of a match come with the menu. What is here
// is the part that the upgrades, the card shop and the rewarded video call,
// so that they work before the menu lands:
//   - the static current level number;
//   - LevelManager::levelManager, set by the creation step (no duplicate
//     check), cleared when its object goes;
//   - the balances: textoCoins and textoDiamantes with their icons
//     imagenCoins and imagenDiamante, ActualizarTextos and the two pulses;
//   - BotonReward, the reward control's operation (Ads::MostrarReward).
// The menu's full controller replaces this header.
//
// LevelManager::nivel is 1-based: 1 when the application starts, set by the
// level select, raised by the next-level step, 0 after leaving a match.
// Readers look the layout up anew as contenedorDatos.niveles[nivel - 1].
//
// The texts and icons are authored with the scene; each may be left unset.
#pragma once

#include <cstdint>
#include <string>

#include "data/datos.h"
#include "menu/ads.h"
#include "platform/scene.h"
#include "platform/tween.h"
#include "platform/ui.h"

class LevelManager : public Component {
 public:
  static inline LevelManager* levelManager = nullptr;
  static inline std::int32_t nivel = 1;

  RectTransform* imagenCoins = nullptr;
  RectTransform* imagenDiamante = nullptr;
  Text* textoCoins = nullptr;
  Text* textoDiamantes = nullptr;

  // The balances as decimal text.
  void ActualizarTextos() {
    const DatosManager& progress = Datos::datos->datosSO->datosManager;
    if (textoCoins) textoCoins->SetText(std::to_string(progress.coins));
    if (textoDiamantes) textoDiamantes->SetText(std::to_string(progress.diamantes));
  }
  // The icon and the balance text grow to 1.1 and back over 0.14 s.
  void AnimacionCoins() { Pulso(imagenCoins, textoCoins); }
  void AnimacionDiamantes() { Pulso(imagenDiamante, textoDiamantes); }
  void BotonReward() {
    if (Ads::ads) Ads::ads->MostrarReward();
  }

 protected:
  void OnCreate() override { levelManager = this; }
  void OnDestroy() override {
    if (levelManager == this) levelManager = nullptr;
  }

 private:
  static void Pulso(RectTransform* icono, Text* texto) {
    if (icono) Tween::Scale(icono->Object(), 1.1f, 0.07f).SetLoops(2, LoopType::kYoyo);
    if (texto) Tween::Scale(texto->Object(), 1.1f, 0.07f).SetLoops(2, LoopType::kYoyo);
  }
};
