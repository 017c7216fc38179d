// The tutorial's parts as the match scene lays them out:
//   under the canvas (after the card bar, before the match interface):
//     "Tutorial"          the Tutorial component, an element over the
//                         whole canvas
//       "PistaTutorial"   the hint's bubble, hanging from the top centre
//                         under the top bar, 860 x 128: a rounded panel, the
//                         icon of what it is about at its left, two lines of
//                         text; inactive
//       "ManoTutorial"    the hand, 160 x 216, its pivot at the fingertip
//                         (the interface places it by the fingertip);
//                         inactive
//   at the root of the scene:
//     "ObjetivoTutorial"  the ring where the hand's pull ends, a world
//                         sprite over the slingshot; inactive
// Neither the hand nor the bubble catches a pointer. `contenedorDatos` is
// the catalogue (the level records).
#pragma once

class SceneObject;
class Tutorial;
struct ContenedorDatos;

Tutorial& BuildTutorial(SceneObject& canvas, ContenedorDatos& contenedorDatos);
