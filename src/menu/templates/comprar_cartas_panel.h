// The card shop, laid out for the menu's 1920 x 1080 canvas in a window
// content of 1400 x 740 canvas units (it fills `parent`, centred):
//   "CardShopPanel"             fills the parent
//     "CardShopBack"            the stepping controls either side of the
//     "CardShopNext"            card (back off at type 1)
//     "Carta"                   the card panel (canvasGroup): the type's
//                               card in its colours (rectangle and circle,
//                               background and frame), its picture and the
//                               cards owned ("CantidadCartas", hidden while
//                               locked)
//     "BloqueoCartas"           the lock overlay over the card, hidden: a
//                               padlock, "Unlocks at" and the requirement
//     "NivelJugador"            "Player level" and the player level
//     "CardShopBuyCoins"        "+1 card" for the coin price
//     "CardShopBuyDiamonds"     "+10 cards" for the diamond price
// and, at the top level of the scene, the object "ComprarCartas" with the
// component, wired to all of it, so that its first frame runs with the
// menu's first frame even while the panel's window is closed. Build it before
// the upgrades screen, which refreshes its buy controls.
#pragma once

class ComprarCartas;
class Scene;
class SceneObject;
struct ContenedorDatos;

ComprarCartas& BuildCardShopPanel(Scene& scene, SceneObject& parent, const ContenedorDatos& contenedor);
