// The match's card bar as the scene lays it out, under the canvas:
//   "HudPersonajes"          the card bar, anchored bottom-centre, 620 x 190,
//                            hidden at y -150 (the deck's card slots go
//                            under it on its first frame)
//     "BotonSiguienteCartas" the page control: a round button with an arrow,
//                            76 x 76, right of the last card shown
// and wires the deck to it: hudPersonajes, botonSiguienteCartas (its press
// runs SiguienteCartas) and posicionesBotonSiguiente, the page control's
// places for a page of 1, 2 and 3 cards (cards stand at x -160, 0, 160).
#pragma once

class GameManagerCartas;
class RectTransform;
class SceneObject;

RectTransform& BuildHudPersonajes(SceneObject& canvas, GameManagerCartas& cartas);
