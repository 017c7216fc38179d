// UIManager: the win and loss sequences, the win screen's reward and the
// next-level step.
#include <cstddef>
#include <string>

#include "core/tween_sweep.h"
#include "data/contenedor_datos.h"
#include "data/datos.h"
#include "flight/game_manager.h"
#include "hud/game_manager_cartas.h"
#include "hud/ui_manager.h"
#include "level/object_polling_so.h"
#include "menu/audio_manager.h"
#include "menu/level_manager.h"
#include "platform/routine.h"
#include "platform/tween.h"
#include "platform/ui.h"

namespace {
constexpr float kMove = 0.5f;
constexpr float kCardBarHidden = -150;
constexpr ColorF kOpaqueWhite{1, 1, 1, 1};

// Stars and coins by the match score.
struct Reward {
  int estrellas;
  int coins;
};
Reward RewardFor(int score) {
  if (score >= 50000) return {3, 6};
  if (score >= 40000) return {2, 3};
  return {1, 1};
}

const NivelesSo& NivelActual(const ContenedorDatos& c) {
  return c.niveles[static_cast<std::size_t>(LevelManager::nivel - 1)];
}
}  // namespace

void UIManager::Ganar() {
  GameManager& gm = *GameManager::gameManager;
  if (gm.enemigos->ChildCount() != 0) return;
  ++winRoutinesStarted;
  gm.partidaGanada = true;
  if (GameManagerCartas::gameManagerCartas) GameManagerCartas::gameManagerCartas->CerrarMazo();
  StartRoutine(Ganaste());
}

// The game keeps running after the last death (the characters in flight may
// still fire their abilities), but no card is picked and nothing is thrown
// (Ganar closed the deck). If it stopped (the loss panel came, or the win
// screen is open), nothing.
TimedRoutine UIManager::Ganaste() {
  co_await Wait(1);
  if (GameManager::juegoEstado) {
    Button& pausa = *botonActivables[1];
    pausa.SetInteractable(false);
    Tween::AnchorPosY(Control(1), 100, kMove).OnComplete([&pausa] { pausa.SetInteractable(true); });
    Button& continuar = *botonActivables[2];
    continuar.Object().SetActive(true);
    continuar.SetInteractable(false);
    Tween::AnchorPosX(Control(2), -170, kMove).OnComplete([&continuar] { continuar.SetInteractable(true); });
  }
}

// The controls that leave the win screen stay not interactable until the
// star routine has written the cards and the coins.
void UIManager::BotonSiguiente() {
  if (!GameManager::juegoEstado) return;
  GameManager::juegoEstado = false;
  GameManager::gameManager->activadorBloquesPuntos = false;
  for (std::size_t j = 0; j < coinsRect.size(); ++j) {
    RectTransform& coin = *coinsRect[j];
    coin.Object().SetParent(estrellas, false);
    coin.SetAnchoredPosition(contenedorDatos->posicionesCoinsIniciales[j]);
    coin.Object().GetComponent<Image>()->SetColor(kOpaqueWhite);
  }
  SetLeavingControlsInteractable(false);
  Tween::AnchorPosX(Control(0), -180, kMove);
  Button& continuar = *botonActivables[2];
  Tween::AnchorPosX(Control(2), 180, kMove).OnComplete([&continuar] { continuar.Object().SetActive(false); });
  Tween::AnchorPosX(Control(3), 130, kMove);
  if (NivelActual(*contenedorDatos).ultimoNivel) botonActivables[0]->Object().SetActive(false);
  Tween::AnchorPosX(*hud, -hudVector.x, kMove);
  GameManagerCartas::gameManagerCartas->AnimacionHudPersonaje(kCardBarHidden, 0);
  estrellas->SetActive(true);
  Tween::AnchorPosX(*hudScore, kHudScoreWinX, kMove);
  hudScoreMenuGanaste->Object().SetActive(true);
  textoScoreMenuGanaste->SetText(std::to_string(GameManager::gameManager->score));
  Puntuacion();
  ActualizarFillImage();
  AudioManager::UI(1);
}

void UIManager::SetLeavingControlsInteractable(bool on) {
  for (int i : {0, 1, 3}) botonActivables[static_cast<std::size_t>(i)]->SetInteractable(on);
  winExit->SetInteractable(on);
}

void UIManager::Puntuacion() {
  for (RectTransform* coin : coinsRect) coin->Object().SetActive(false);
  coinsRectCoins->Object().SetActive(true);
  Tween::AnchorPosY(*coinsRectCoins, kCoinsShownY, 0.2f).OnComplete([this] { SetParentCoins(); });
}

void UIManager::SetParentCoins() {
  const Reward r = RewardFor(GameManager::gameManager->score);
  AnimacionesCoins(r.coins, r.estrellas);
  GuardadoStart();
  AudioManager::UI(3);
}

// Filled stars grow from the scale 0 the HUD reset gave them (or from their
// authored scale before the first reset). Each coin leaves the stars for the
// coin panel where it stands on screen and flies into the fixed coin, which
// is drawn over the arriving coins.
void UIManager::AnimacionesCoins(int cantidadCoins, int cantidadEstrellas) {
  awardedStars = cantidadEstrellas;
  awardedCoins = cantidadCoins;
  for (int i = 0; i < cantidadEstrellas; ++i) {
    const std::size_t s = static_cast<std::size_t>(i);
    const float delay = 0.2f * static_cast<float>(i + 1);
    start[s]->Object().SetActive(true);
    Tween::Scale(start[s]->Object(), Vec3{1, 1, 1}, 0.7f).SetDelay(delay);
    Tween::Scale(startVacias[s]->Object(), Vec3{1, 1, 1}, 0.7f).SetDelay(delay);
  }
  canvasParticulasUI->SetActive(true);
  StartRoutine(ActivarParticulas(cantidadEstrellas));
  const Vec3 fija = coinsRectFija->Object().LocalPosition();
  for (int j = 0; j < cantidadCoins; ++j) {
    RectTransform& coin = *coinsRect[static_cast<std::size_t>(j)];
    coin.Object().SetActive(true);
    coin.Object().SetParent(&coinsRectCoins->Object(), true);
    Tween::AnchorPos(coin, Vec2{fija.x, fija.y}, kMove).SetDelay(0.1f * static_cast<float>(j + 1)).OnComplete([this] {
      AnimacionCoinRectFija();
    });
  }
  coinsRectFija->Object().SetAsLastSibling();
}

// The coins reach the live progress one at a time; the star routine writes
// them to the file.
void UIManager::AnimacionCoinRectFija() {
  Tween::Scale(coinsRectFija->Object(), Vec3{1.2f, 1.2f, 1.2f}, 0.05f).SetLoops(2, LoopType::kYoyo);
  DatosManager& d = Datos::datos->datosSO->datosManager;
  d.coins += 1;
  coinsText->SetText(std::to_string(d.coins));
  AudioManager::UI(5);
}

TimedRoutine UIManager::ActivarParticulas(int cantidadEstrellas) {
  co_await Wait(0.6f);
  for (int i = 0; i < cantidadEstrellas; ++i) {
    co_await Wait(0.1f * static_cast<float>(i + 1));
    particulasEstrellasUI[static_cast<std::size_t>(i)]->SetActive(true);
  }
  co_await Wait(0.5f);
  GameManagerCartas::gameManagerCartas->GuardarCartasRestantes();
  Datos::datos->GuardarDatos();
  SetLeavingControlsInteractable(true);
}

// A level won again with a lower score keeps its best; the file is written
// either way.
void UIManager::GuardadoStart() {
  NivelesCargados& niveles = Datos::datos->datosSO->nivelesCargados;
  const std::size_t i = static_cast<std::size_t>(LevelManager::nivel - 1);
  const int score = GameManager::gameManager->score;
  if (niveles.score[i] < score) niveles.score[i] = score;
  Datos::datos->GuardaNivelesDatos(LevelManager::nivel, niveles.score[i], GameManager::gameManager->caramelos);
}

// The terrain routine starts while LevelManager::nivel still names the level
// just won; the attempt reset rebuilds the level a second time in the same
// frame, as the builder allows.
void UIManager::SiguienteNivel() {
  GameManager::juegoEstado = true;
  canvasParticulasUI->SetActive(false);
  for (int i : {0, 1, 3}) botonActivables[static_cast<std::size_t>(i)]->SetInteractable(false);
  Routines::StopAll();
  TweenSweep();
  ObjectPollingSO& builder = *GameManager::gameManager->objectPollingSO;
  builder.AnimacionesSpriteShapeArriba();
  LevelManager::nivel += 1;
  builder.ResetearTodos();
  ResetearScore();
  GameManager::gameManager->ReiniciarPelotas();
  Tween::AnchorPosX(Control(0), 180, kMove);
  MostrarNombreNivel();
  ReiniciarHud();
  AudioManager::UI(1);
  expTemporal = 0;
}

void UIManager::PerdisteCorutina() { StartRoutine(Perdiste2()); }

// The check gives back controls 1 and 3 in either case, except on an open
// win screen: its star routine gives them back once the reward is written,
// and a restart before that would lose the reward.
TimedRoutine UIManager::Perdiste2() {
  co_await Wait(12);
  const GameManager& gm = *GameManager::gameManager;
  if (gm.cantidadRestantePersonajes <= 0 && gm.enemigos->ChildCount() >= 1 && GameManager::juegoEstado) {
    GameManagerCartas::gameManagerCartas->AnimacionHudPersonaje(kCardBarHidden, 0);
    Tween::AnchorPosX(*hud, -hudVector.x, kMove).OnComplete([this] { Perdiste(); });
  }
  co_await Wait(0.8f);
  if (!hudScoreMenuGanaste->Object().ActiveSelf()) {
    botonActivables[1]->SetInteractable(true);
    botonActivables[3]->SetInteractable(true);
  }
}

void UIManager::Perdiste() {
  GameManager::juegoEstado = false;
  Button& pausa = *botonActivables[1];
  pausa.Object().SetActive(true);
  Tween::AnchorPosY(Control(1), 100, kMove);
  Button& reiniciar = *botonActivables[3];
  reiniciar.Object().SetActive(true);
  Tween::AnchorPosX(Control(3), 130, kMove);
  perdiste->Object().SetActive(true);
  Tween::AnchorPosY(*perdiste, kPerdisteShownY, 0.75f).OnComplete([this] { AudioUIPerdiste(); });
}

void UIManager::AudioUIPerdiste() { AudioManager::UI(4); }
