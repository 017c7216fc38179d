// The menu scene's interface, built under a root canvas (the game's
// interface canvas, core/interface_canvas.h: 1440 x 1080 fitted inside the
// window) and wired into the menu controller and the navigation.
//
// The canvas on `root`, its CanvasGroup (LevelManager::canvasGroupMenuPrincipal) and,
// in drawing order:
//   "Titulo"            the title, top centre (titulo; comes down to y -80)
//   "Salir"             top left: quits (salir; comes in to x 75)
//   "MusicaYSonido"     top right: opens the settings (musicaYsonido; x -75)
//   "NivelRect"         the middle (nivelRect; comes in to x 0), holding
//     "PanelMapas"        the totals of stars and candies, the map buttons
//                         under "MenuMisiones" and the two map paging
//                         controls "BotonAtras" and "BotonAdelante"
//     "PanelNiveles"      (hidden) "VolverMapas", the heading, the page
//                         controls "Pagina1" (levels 1-21) and "Pagina2"
//                         (22-42) and the 21 level buttons under
//                         "MenuMisionesBotones"
//   "MonedasYDiamantes" the bottom bar (comes in to x 0): the coin and
//                       diamond balances with their icons, the controls
//                       "BotonMejoras", "BotonCartas", "BotonSkins" and the
//                       rewarded video's "RewardVideo"
//   the windows, hidden: "PanelAjustes" (the two sliders "SliderMusica" and
//   "SliderSonidos", -60 to 0 dB in whole decibels, with their icons),
//   "PanelMejoras", "PanelCartas" and "PanelSkins" (the upgrades, the card
//   shop and the skins, built by their own screens into the window's
//   "Contenido"; their components sit on top-level objects of the scene) and
//   "PreguntaSalir" ("SalirSi", "SalirNo"); each window but the question has
//   its close control "Cerrar<Name>" ("CerrarAjustes", ...).
// The windows are drawn over the rest but for the bottom bar, which stays
// in sight and usable over them. The parts that come in start off the
// screen, where the entrance animation takes them from.
#pragma once

class LevelManager;
class MenuNavigation;
class SceneObject;

// `root` is an empty root object of the menu scene; it becomes the canvas.
void BuildMenuCanvas(SceneObject& root, LevelManager& menu, MenuNavigation& navigation);
