// The menu controller: the level select, the balances and totals, the
// audio settings' sliders, the menu's entrance and the start of a match.
//
// LevelManager::nivel is the current level, 1-based: 1 when the
// application starts, set by CargarNivel, raised by the next-level step, 0
// after leaving a match. Readers look the layout up anew as
// contenedorDatos.niveles[nivel - 1].
//
// Creation step, in this order: LevelManager::levelManager = this (no
// duplicate check); the runtime configuration (ConfiguracionSo::
// IniciarAwake); the level select is built (LevelManagerSO::IniciarStart);
// the stars are counted. The live progress must have been read before
// (Datos's creation step, in the start scene).
// First frame, in this order: the entrance animation; the sliders take the
// stored "Musica" and "Sonidos" (the icons show whether each is muted); the
// balances; the map buttons; the star total "N/252"; the candy total; both map paging
// controls hidden.
//
// A rewarded video's coins change the balances behind the shops' backs: once
// the reward is paid, the buy controls of the upgrades and the card shop are
// evaluated again (a control stays usable only while its step is possible).
//
// CargarNivel(n), in this order: the menu's main group stops taking input;
// every tween but those with the identifiers 0 and 1 is completed and
// killed; every timed routine is stopped; nivel = n; the next scene in build
// order (the match) is loaded behind the curtain (TransicionEscenas).
//
// Every field is authored with the scene (scenes/menu_scene.h) and must be set
// before the object becomes active. The assets belong to the loaded game. A
// controller with no level select (levelManagerSO unset) keeps only the
// balances: the screens that show them can be tried in a scene of their own
// with just the four balance fields.
#pragma once

#include <cstdint>

#include "platform/scene.h"

class CanvasGroup;
class Image;
class RectTransform;
class Slider;
class Text;
struct AudioManagerSO;
struct ConfiguracionSo;
struct ContenedorDatos;
struct LevelManagerSO;

class LevelManager : public Component {
 public:
  static inline LevelManager* levelManager = nullptr;
  static inline std::int32_t nivel = 1;
  // The muted position of the volume sliders, in decibels.
  static constexpr float kSilencio = -60;

  SceneObject* menuMisionesTransform = nullptr;  // parent of the map buttons; its parent is the map panel
  SceneObject* menuMisionesBotones = nullptr;    // parent of the level buttons; its parent is the level panel
  SceneObject* botonAtras = nullptr;
  SceneObject* botonAdelante = nullptr;
  const ContenedorDatos* contenedorInformacion = nullptr;
  RectTransform* salir = nullptr;
  RectTransform* musicaYsonido = nullptr;
  RectTransform* titulo = nullptr;
  RectTransform* monedasYDiamantes = nullptr;
  RectTransform* imagenCoins = nullptr;
  RectTransform* imagenDiamante = nullptr;
  RectTransform* nivelRect = nullptr;
  CanvasGroup* botonPrincipal = nullptr;  // not read
  CanvasGroup* canvasGroupMenuPrincipal = nullptr;
  Text* textoCoins = nullptr;
  Text* textoDiamantes = nullptr;
  Slider* sliderMusica = nullptr;
  Slider* sliderSonidos = nullptr;
  Image* imageMusica = nullptr;
  Image* imageSonido = nullptr;
  Text* textoEstrellasTotales = nullptr;
  Text* textoCaramelosTotales = nullptr;
  LevelManagerSO* levelManagerSO = nullptr;
  AudioManagerSO* audioManagerSO = nullptr;
  ConfiguracionSo* configuracionSo = nullptr;

  // The balances as decimal text.
  void ActualizarTextos();
  // A short pulse of the coin (diamond) icon and its balance text.
  void AnimacionCoins();
  void AnimacionDiamantes();
  void CargarNivel(int numero);
  void ContarEstrellas();
  void ActualizarBotonesNiveles(int min);
  void BotonAnteriorYSiguiente(int a);
  void ActualizarBotonesAtrasYAdelante();
  // Scale 1 shrinks to 0.8 over 0.1 s; any other scale goes back to 1.
  void ZoomBoton(SceneObject& obj);
  // The answer to a press on something closed: the control wobbles 6
  // degrees either way over 0.25 s, and the control sound plays.
  void SacudirBoton(SceneObject& obj);
  void BotoneSalir();
  void BotonReward();
  // The sliders' listeners: the mixer level follows the slider, then the
  // value is stored and the icon shows whether it is muted (-60).
  void ActivadorMusica();
  void ActivadorSonidoEfectos();
  void AudioUI(int tipo);
  void ContarCaramelos();
  void AnimacionesMenu();

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroy() override;

 private:
  void GuardarVolumenMusica();
  void GuardarVolumenSonidos();
  void MostrarIconos();
  void Pulso(RectTransform* icono, Text* texto);

  int rewardKey_ = 0;  // the reward subscription, for Unsubscribe
};
