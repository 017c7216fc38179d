#include "menu/clima_dia_y_noche.h"

namespace {

// Night, dawn, noon, dusk and night again, each gradient in its own light.
GradienteColor Dia(ColorF noche, ColorF alba, ColorF mediodia, ColorF ocaso) {
  // Night sits at both 0 and 1, so the end of one day matches the start of the next.
  return {{{0, noche}, {0.25f, alba}, {0.5f, mediodia}, {0.75f, ocaso}, {1, noche}}};
}

}  // namespace

ClimaDiaYNoche& AddClimaDiaYNoche(SceneObject& backdrop, SpriteRenderer* fondo, SceneObject* sol, SceneObject* luna,
                                  TerrainRenderer* terreno) {
  ClimaDiaYNoche& clima = backdrop.AddComponent<ClimaDiaYNoche>();
  clima.diaYnocheColor = Dia({0.16f, 0.2f, 0.42f, 1}, {1, 0.78f, 0.62f, 1}, {1, 1, 1, 1}, {1, 0.64f, 0.45f, 1});
  clima.diaYNocheColorNieve = Dia({0.22f, 0.26f, 0.45f, 1}, {0.9f, 0.86f, 0.92f, 1}, {0.95f, 0.97f, 1, 1},
                                  {0.85f, 0.72f, 0.8f, 1});
  clima.diaYnocheColorLluvia = Dia({0.12f, 0.14f, 0.26f, 1}, {0.62f, 0.64f, 0.7f, 1}, {0.74f, 0.77f, 0.82f, 1},
                                   {0.6f, 0.56f, 0.6f, 1});
  clima.duracionDiaYNoche = 240;
  clima.horaInicialDiaYNoche = 9;
  clima.fondo = fondo;
  clima.sol = sol;
  clima.luna = luna;
  clima.spriteShapeRenderer = terreno;
  return clima;
}
