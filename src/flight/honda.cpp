#include "flight/honda.h"

#include "data/datos.h"

void Honda::OnCreate() { honda = this; }

void Honda::OnDestroy() {
  if (honda == this) honda = nullptr;
}

void Honda::OnFirstFrame() {
  // The dots shrink by 0.15 from 1.5 while above 1, so the last six share
  // the smallest size.
  dots.clear();
  dots.reserve(10);
  float s = 1.5f;
  for (int k = 0; k < 10; ++k) {
    SceneObject& dot = prefapDots.Instantiate(Object().GetScene());
    dot.SetActive(false);
    dot.SetLocalScale({s, s, s});
    dots.push_back(&dot);
    if (s > 1) s -= 0.15f;
  }

  cueroInicial = {1.4f, 0.3f};
  Object().SetLocalPosition({cueroInicial.x, cueroInicial.y, 0});

  // Without the persistence component (a tool that builds a match alone)
  // the power keeps its construction value.
  if (Datos::datos != nullptr && Datos::datos->datosSO != nullptr) {
    const DatosSO& so = *Datos::datos->datosSO;
    potenciaHondaMaxima = so.PotenciaHonda.potenciaMaximaHonda[static_cast<std::size_t>(
        so.datosManager.nivelHonda - 1)];
  }
}

void Honda::ActualizarPosicionAnchor() {
  const Vec3 p = posicionAnchor->Position();
  anchorPos = {p.x, p.y};
}
