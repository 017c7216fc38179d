// UIManager: the experience of an attempt, banked when the win screen opens,
// and the experience bar that counts up the player levels gained.
#include <string>

#include "data/datos.h"
#include "hud/ui_manager.h"
#include "menu/audio_manager.h"
#include "platform/tween.h"
#include "platform/ui.h"

namespace {
constexpr int kNivelMaximo = 15;
constexpr float kExpPorNivel = 100;  // what the next level costs more than the last

DatosManager& Progreso() { return Datos::datos->datosSO->datosManager; }
}  // namespace

void UIManager::SumarExp(int sumarExp) {
  if (Progreso().nivel <= kNivelMaximo - 1) expTemporal += static_cast<float>(sumarExp);
}

void UIManager::ActualizarDatosExp() {
  const DatosManager& d = Progreso();
  expTemporal = 0;
  expSiguienteNivel = d.expSiguienteNivel;
  shownLevel = d.nivel;
  textoNivel->SetText(std::to_string(d.nivel));
  fillNivel->SetFillAmount(d.nivel <= kNivelMaximo - 1 ? d.expActual / expSiguienteNivel : 1.f);
}

// The stored level is raised at once; the bar only shows it afterwards. At
// level 15 nothing is banked: expTemporal stays and nothing is written.
void UIManager::ActualizarFillImage() {
  DatosManager& d = Progreso();
  if (d.nivel > kNivelMaximo - 1) return;
  const int nivelInicial = d.nivel;
  float total = d.expActual + expTemporal;
  float siguiente = expSiguienteNivel;
  while (total >= siguiente && d.nivel <= kNivelMaximo - 1) {
    d.nivel += 1;
    total -= siguiente;
    siguiente += kExpPorNivel;
  }
  expSiguienteNivel = siguiente;
  shownLevel = nivelInicial;
  AnimarBarra(d.nivel - nivelInicial, total / siguiente);
  d.expActual = total;
  d.expSiguienteNivel = siguiente;
  Datos::datos->GuardarDatos();
  expTemporal = 0;
}

// One level: up to full in 1 s, the level-up, then from empty to `fill` in
// 1 s (or full again at level 15). Several: each pass to full takes
// 2 / (levels + 3) s, the first from where the bar stands, then levels - 1
// passes from empty, each ending in a level-up, and the last to `fill`.
void UIManager::AnimarBarra(int levels, float fill) {
  if (levels == 0) {
    Tween::Fill(*fillNivel, fill, 1);
    return;
  }
  const float t = levels == 1 ? 1.f : 2.f / static_cast<float>(levels + 3);
  Tween::Fill(*fillNivel, 1, t).OnComplete([this, levels, fill, t] {
    SubirNivelMostrado();
    if (levels == 1) {
      if (shownLevel > kNivelMaximo - 1) {
        Tween::Fill(*fillNivel, 1, t);
      } else {
        fillNivel->SetFillAmount(0);
        Tween::Fill(*fillNivel, fill, t);
      }
      return;
    }
    fillNivel->SetFillAmount(0);
    Tween::Fill(*fillNivel, 1, t)
        .SetLoops(levels - 1, LoopType::kRestart)
        .OnStepComplete([this] {
          SubirNivelMostrado();
          if (shownLevel <= kNivelMaximo - 1) fillNivel->SetFillAmount(0);
        })
        .OnComplete([this, fill, t] {
          if (shownLevel <= kNivelMaximo - 1) Tween::Fill(*fillNivel, fill, t);
        });
  });
}

void UIManager::SubirNivelMostrado() {
  shownLevel += 1;
  textoNivel->SetText(std::to_string(shownLevel));
  Tween::Scale(textoNivel->Object(), Vec3{1.2f, 1.2f, 1.2f}, 0.15f).SetLoops(2, LoopType::kYoyo);
  AudioManager::UI(7);
}
