#include "menu/level_manager.h"

#include <string>

#include "data/datos.h"
#include "menu/ads.h"
#include "menu/audio_manager.h"
#include "menu/audio_manager_so.h"
#include "menu/configuracion_so.h"
#include "menu/level_manager_so.h"
#include "menu/sistema_mejoras.h"
#include "menu/transicion_escenas.h"
#include "platform/ads.h"
#include "platform/audio.h"
#include "platform/routine.h"
#include "platform/settings.h"
#include "platform/time.h"
#include "platform/tween.h"
#include "platform/ui.h"

namespace {

constexpr float kPulso = 1.1f;
constexpr float kPulsoDuracion = 0.07f;
constexpr float kZoom = 0.8f;
constexpr float kZoomDuracion = 0.1f;
constexpr float kSacudida = 6;  // degrees
constexpr float kSacudidaPaso = 0.05f;
constexpr int kSonidoControl = 6;

// Falls back the same way as AudioManagerSO::IniciarAwake, so the sliders adjust the mixer that
// received the stored levels.
AudioMixer& Mezclador(const AudioManagerSO* so) {
  return so != nullptr && so->audioMixer != nullptr ? *so->audioMixer : AudioMixer::Main();
}

}  // namespace

void LevelManager::OnCreate() {
  // Set before the early return, so the shops can still refresh the balances in a scene without a
  // level select.
  levelManager = this;
  if (levelManagerSO == nullptr) return;
  configuracionSo->IniciarAwake();
  levelManagerSO->IniciarStart(*menuMisionesBotones, *menuMisionesTransform);
  ContarEstrellas();
}

void LevelManager::OnDestroy() {
  if (levelManager == this) levelManager = nullptr;
  // The key stays 0 when the first frame never reached the subscription, for example without a
  // level select.
  if (rewardKey_ != 0) RewardedVideo::Shared().RewardEarned().Unsubscribe(rewardKey_);
}

void LevelManager::OnFirstFrame() {
  if (levelManagerSO == nullptr) {
    ActualizarTextos();
    return;
  }
  AnimacionesMenu();
  // Setting the value silently keeps the slider's listener from storing the value that was just
  // loaded.
  sliderMusica->SetValueWithoutNotify(Settings::GetFloat(levelManagerSO->musica));
  sliderSonidos->SetValueWithoutNotify(Settings::GetFloat(levelManagerSO->sonidos));
  // Must follow the two slider assignments, because the icons are chosen from the slider values.
  MostrarIconos();
  ActualizarTextos();
  levelManagerSO->ActualizarBotonesMapas();
  // startTotal was counted in the creation step. Two maps of 126 stars each give the denominator
  // 252.
  textoEstrellasTotales->SetText(std::to_string(levelManagerSO->startTotal) + "/" +
                                 std::to_string(levelManagerSO->cantidadMapas * LevelManagerSO::kEstrellasPorMapa));
  ContarCaramelos();
  ActualizarBotonesAtrasYAdelante();
  // After the Ads component's own handler, which pays the coins.
  rewardKey_ = RewardedVideo::Shared().RewardEarned().Subscribe([](RewardedVideo&, const AdReward&) {
    if (SistemaMejoras* mejoras = SistemaMejoras::sistemaMejoras) {
      mejoras->ActualizarTextosPreciosCoins();
      mejoras->ActualizarTextosPreciosDiamantes();
    }
  });
}

void LevelManager::ActualizarTextos() {
  const DatosManager& d = Datos::datos->datosSO->datosManager;
  // Each text is optional, so a scene may show just one of the balances.
  if (textoCoins != nullptr) textoCoins->SetText(std::to_string(d.coins));
  if (textoDiamantes != nullptr) textoDiamantes->SetText(std::to_string(d.diamantes));
}

void LevelManager::Pulso(RectTransform* icono, Text* texto) {
  // A pulse that comes while one runs starts again from the resting size,
  // or the icon would stay enlarged.
  for (Component* c : {static_cast<Component*>(icono), static_cast<Component*>(texto)}) {
    if (c == nullptr) continue;
    SceneObject& o = c->Object();
    // The running tween goes first, or it could overwrite the scale reset below.
    Tween::KillTarget(o);
    o.SetLocalScale({1, 1, 1});
    // The second loop plays backwards, so the scale ends at 1 after 0.14 s.
    Tween::Scale(o, kPulso, kPulsoDuracion).SetLoops(2, LoopType::kYoyo);
  }
}

void LevelManager::AnimacionCoins() { Pulso(imagenCoins, textoCoins); }

void LevelManager::AnimacionDiamantes() { Pulso(imagenDiamante, textoDiamantes); }

void LevelManager::CargarNivel(int numero) {
  // Comes first, so controls in this group cannot request another level while the transition runs.
  canvasGroupMenuPrincipal->SetInteractable(false);
  // Completing the tweens leaves their targets at the end values instead of part way. This and the
  // routine stops precede the transition, so nothing it starts is cut off by them.
  Tween::CompleteAndKillAllExcept({0, 1});
  StopAllRoutines();
  Routines::StopAll();
  // A static, so the number outlives this component when the scene changes.
  nivel = numero;
  TransicionEscenas::transicionEscenas->TransicionEntrada(1);
}

void LevelManager::ContarEstrellas() {
  LevelManagerSO& so = *levelManagerSO;
  // The asset outlives the menu scene, so without this reset each return to the menu would add the
  // stars again.
  so.startTotal = 0;
  for (int j = 0; j < so.cantidadMapas; ++j)
    for (int k = 0; k < LevelManagerSO::kNivelesPorMapa; ++k)
      so.startTotal += LevelManagerSO::EstrellasDelNivel(LevelManagerSO::kNivelesPorMapa * j + k);
}

void LevelManager::ActualizarBotonesNiveles(int min) { levelManagerSO->ActualizarBotonesNiveles(min); }

void LevelManager::BotonAnteriorYSiguiente(int a) {
  levelManagerSO->count += a;
  if (levelManagerSO->count <= 0) {
    botonAtras->SetActive(false);
    botonAdelante->SetActive(true);
  }
  levelManagerSO->ActualizarBotonesMapas();
}

void LevelManager::ActualizarBotonesAtrasYAdelante() {
  botonAtras->SetActive(false);
  botonAdelante->SetActive(false);
}

void LevelManager::ZoomBoton(SceneObject& obj) {
  // The comparison is exact, so a button caught mid-zoom at 0.9 heads back to 1.
  const float to = obj.LocalScale().x == 1 ? kZoom : 1;
  Tween::Scale(obj, Vec3{to, to, 0}, kZoomDuracion);
}

void LevelManager::SacudirBoton(SceneObject& obj) {
  Tween::KillTarget(obj);
  obj.SetLocalRotation(0);
  SceneObject* o = &obj;
  SequenceHandle wobble = Tween::Sequence();
  for (float to : {kSacudida, -kSacudida, kSacudida, -kSacudida, 0.f})
    wobble.Append(Tween::LocalRotate(obj, to, kSacudidaPaso));
  wobble.AppendCallback([o] { o->SetLocalRotation(0); });
  AudioUI(kSonidoControl);
}

void LevelManager::BotoneSalir() { Application::Quit(); }

void LevelManager::BotonReward() {
  if (Ads::ads != nullptr) Ads::ads->MostrarReward();
}

void LevelManager::ActivadorMusica() {
  // The mixer is set before the value is stored, and both read the same slider position.
  Mezclador(audioManagerSO).SetFloat(levelManagerSO->musicaVol, sliderMusica->Value());
  GuardarVolumenMusica();
}

void LevelManager::ActivadorSonidoEfectos() {
  Mezclador(audioManagerSO).SetFloat(levelManagerSO->sonidosEfectos, sliderSonidos->Value());
  GuardarVolumenSonidos();
}

void LevelManager::GuardarVolumenMusica() {
  Settings::SetFloat(levelManagerSO->musica, sliderMusica->Value());
  MostrarIconos();
}

void LevelManager::GuardarVolumenSonidos() {
  Settings::SetFloat(levelManagerSO->sonidos, sliderSonidos->Value());
  MostrarIconos();
}

void LevelManager::MostrarIconos() {
  const auto& iconos = audioManagerSO->spritesBotonesAudio;
  // Only exactly -60 counts as muted; -59 still shows the music-on icon.
  imageMusica->SetSprite(sliderMusica->Value() == kSilencio ? iconos[1] : iconos[0]);
  imageSonido->SetSprite(sliderSonidos->Value() == kSilencio ? iconos[3] : iconos[2]);
}

void LevelManager::AudioUI(int tipo) { AudioManager::UI(tipo); }

void LevelManager::ContarCaramelos() {
  // Over every level the record holds: the denominator, the catalogue's
  // candy total, counts the candies of every level too.
  const NivelesCargados& r = Datos::datos->datosSO->nivelesCargados;
  int suma = 0;
  for (const Caramelos& c : r.caramelo)
    for (bool tomado : c.caramelo) suma += tomado ? 1 : 0;
  textoCaramelosTotales->SetText(std::to_string(suma) + "/" +
                                 std::to_string(contenedorInformacion->cantidaCaramelosTotal));
}

void LevelManager::AnimacionesMenu() {
  const AnimationCurve& curva = contenedorInformacion->animacionCurve0;
  // Each tween moves one axis from the authored position to the given value. The balances arrive
  // after 1 s, the other four after 1.5 s, all on the same curve.
  Tween::AnchorPosY(*titulo, -80, 1.5f).SetEase(curva);
  Tween::AnchorPosX(*musicaYsonido, -75, 1.5f).SetEase(curva);
  Tween::AnchorPosX(*salir, 75, 1.5f).SetEase(curva);
  Tween::AnchorPosX(*monedasYDiamantes, 0, 1.f).SetEase(curva);
  Tween::AnchorPosX(*nivelRect, 0, 1.5f).SetEase(curva);
}
