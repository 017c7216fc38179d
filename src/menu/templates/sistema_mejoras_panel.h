// The upgrades screen, laid out for the menu's 1920 x 1080 canvas in a
// window content of 1400 x 740 canvas units (it fills `parent`, centred, and
// stays whole in any parent at least that large):
//   "UpgradesPanel"                 fills the parent
//     "MejoraHonda"                 left card: "Slingshot", the slingshot's
//                                   picture (hondaUI), "Power", its level
//                                   bar (1 to 4) and the buy controls
//       "UpgradeSlingshotCoins"     coin icon and price, or "Max"
//       "UpgradeSlingshotDiamonds"  diamond icon and price, or "Max"
//     "MejoraPersonaje"             right card: "Characters", the stepping
//                                   controls either side of the picture
//       "UpgradeCharacterBack"      (off at type 0)
//       "UpgradeCharacterNext"      (off at the last type)
//       "Personaje"                 the character panel (canvasGroup): the
//                                   picture, "Level", the level bar and
//         "UpgradeCharacterCoins"     the buy controls (price or "MAX")
//         "UpgradeCharacterDiamonds"
//       "BloqueoMejora"             the lock overlay over the bar and the
//                                   controls, hidden: a padlock, "Unlocks at"
//                                   and the requirement ("LEVEL 7")
// and, at the top level of the scene, the object "SistemaMejoras" with the
// component, wired to all of it, so that its first frame runs with the
// menu's first frame even while the panel's window is closed (its first
// frame also evaluates the card shop's buy controls).
//
// `comprarCartas` is the card shop whose buy controls are refreshed with
// these (null: none); the catalogue must outlive the scene.
#pragma once

class ComprarCartas;
class Scene;
class SceneObject;
class SistemaMejoras;
struct ContenedorDatos;

SistemaMejoras& BuildUpgradesPanel(Scene& scene, SceneObject& parent, const ContenedorDatos& contenedor,
                                   ComprarCartas* comprarCartas);
