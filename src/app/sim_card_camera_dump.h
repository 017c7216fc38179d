// The dump's sections for the card deck and the camera (tirachinas-sim
// --dump; the README lists the fields):
//   "cartas"  cantidadCartasPersonajes (cards left by type), cantidadCartasMazo
//             (the page: 0 or 3), barY (the card bar's anchored y: 107.5
//             shown, -150 hidden), slots (each card slot's tipo, shown, y and
//             whether a tap would press it) and botonSiguienteCartas (the
//             page control's x and whether it can be pressed); null before
//             the deck's first frame;
//   "camara"  x, y, fieldOfView, activador, activador2, activador3.
#pragma once

#include <nlohmann/json.hpp>

// Adds both sections to `out`; `round` rounds the figures as the rest of the
// dump does.
void AddCardCameraDump(nlohmann::ordered_json& out, double (*round)(double));
