// The menu backdrop's day-night component. It holds the authored look of a
// day: a colour gradient for a clear, a snowy and a rainy day, the length of
// a day and the hour it starts at, and the backdrop parts it would tint and
// move (the backdrop sprite, the sun and the moon, the terrain). It does
// nothing at run time: its first-frame step is empty and nothing else of it
// runs, so the backdrop keeps its authored look.
//
// AddClimaDiaYNoche puts it on a backdrop object with the authored day.
#pragma once

#include <vector>

#include "platform/math.h"
#include "platform/scene.h"

class SpriteRenderer;
class TerrainRenderer;

// A colour along the day, by the fraction of the day (0 to 1).
struct GradienteColor {
  struct Clave {
    float tiempo = 0;
    ColorF color;
  };
  std::vector<Clave> claves;  // sorted by tiempo
};

class ClimaDiaYNoche : public Component {
 public:
  GradienteColor diaYnocheColor;
  GradienteColor diaYNocheColorNieve;
  GradienteColor diaYnocheColorLluvia;
  float duracionDiaYNoche = 0;     // seconds
  float horaInicialDiaYNoche = 0;  // hour of the day, 0 to 24
  SpriteRenderer* fondo = nullptr;
  SceneObject* sol = nullptr;
  SceneObject* luna = nullptr;
  TerrainRenderer* spriteShapeRenderer = nullptr;
};

// The component on `backdrop` with the authored day (a 240 s day from 9
// o'clock, dawn, noon, dusk and night in each gradient) and the given parts,
// any of which may be null.
ClimaDiaYNoche& AddClimaDiaYNoche(SceneObject& backdrop, SpriteRenderer* fondo, SceneObject* sol, SceneObject* luna,
                                  TerrainRenderer* terreno);
