#include "hud/tutorial.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "data/contenedor_datos.h"
#include "flight/ball.h"
#include "flight/camara.h"
#include "flight/game_manager.h"
#include "flight/honda.h"
#include "hud/boton_personaje.h"
#include "hud/game_manager_cartas.h"
#include "level/object_polling_so.h"
#include "menu/level_manager.h"
#include "objects/globos.h"
#include "objects/tanque_explosivo.h"
#include "platform/camera.h"
#include "platform/settings.h"
#include "platform/time.h"
#include "platform/trail.h"
#include "platform/ui.h"

namespace {

// What a tap in flight does, by character type.
constexpr std::array<const char*, Tutorial::kTiposConHabilidad> kHabilidadTexto = {
    "Tap it while it flies:\na burst of speed!", "Tap it while it flies:\nit drops a bomb and dives!",
    "Tap it while it flies:\nit bursts into a fan of fruit!", "Tap it while it flies:\nit grows and spins through all!",
    "Tap it while it flies:\nit explodes!"};
constexpr const char* kTanqueTexto = "Hit a tank hard\nand it blows up!";
constexpr const char* kGlobosTexto = "Pop the balloons\nto drop what they hold!";
constexpr const char* kAguaTexto = "What falls in the water\nis gone: enemies too!";

// The hand's cycles, in seconds. The pick and the point tap in place; the
// pull fades in on the pouch, presses, draws back, holds, lets go and
// fades out on the ring.
constexpr float kTapCycle = 1.2f;
constexpr float kFlightTapCycle = 0.6f;
// The pull, from the start of its cycle: in on the pouch by 0.3 s, pressing
// it until 0.9 s, drawn to the ring by 2 s, held there until 2.6 s, out by
// 2.9 s, and again at 3.3 s.
constexpr float kPullCycle = 3.3f;
constexpr float kPullPress = 0.3f, kPullMove = 0.9f, kPullHold = 2.0f, kPullLetGo = 2.6f, kPullFade = 0.3f;
// Canvas units the fingertip lifts off between taps.
constexpr Vec2 kLift{14, -22};
// A character is armed 0.15 s after its throw.
constexpr float kArming = 0.3f;
constexpr float kFadeSeconds = 0.25f;
// The hand upside down and leaning a little, fingertip first onto a card.
constexpr float kDownOntoCards = 160;

float Smooth(float t) {
  t = Clamp(t, 0.f, 1.f);
  return t * t * (3 - 2 * t);
}

std::optional<Vec2> ToScreen(Vec2 world) {
  const Camera* camera = Camera::Main();
  if (!camera) return std::nullopt;
  const Vec3 s = camera->WorldToScreenPoint({world.x, world.y, 0});
  return Vec2{s.x, s.y};
}

bool OnScreen(Vec2 s) {
  return s.x >= 0 && s.y >= 0 && s.x <= static_cast<float>(Screen::Width()) &&
         s.y <= static_cast<float>(Screen::Height());
}

template <class T>
const T* FirstActive(const std::vector<T*>& pool) {
  for (const T* item : pool)
    if (item->Object().ActiveInHierarchy()) return item;
  return nullptr;
}

}  // namespace

void Tutorial::OnCreate() { tutorial = this; }

void Tutorial::OnDestroy() {
  if (tutorial == this) tutorial = nullptr;
}

std::vector<const char*> Tutorial::Keys() {
  std::vector<const char*> keys = {kCarta, kHonda};
  keys.insert(keys.end(), kHabilidad.begin(), kHabilidad.end());
  keys.insert(keys.end(), {kTanque, kGlobos, kAgua});
  return keys;
}

bool Tutorial::Done(std::string_view key) const { return std::find(done_.begin(), done_.end(), key) != done_.end(); }

void Tutorial::Mark(const char* key) {
  if (Done(key)) return;
  done_.emplace_back(key);
  Settings::SetFloat(key, 1);
}

void Tutorial::OnFirstFrame() {
  // Read once: the per-frame step asks every frame.
  done_.clear();
  for (const char* key : Keys())
    if (Settings::GetFloat(key) != 0) done_.emplace_back(key);
  mano->Object().SetActive(false);
  pista->Object().SetActive(false);
  objetivo->SetActive(false);
}

void Tutorial::NivelNuevo() {
  if (nivel_ == LevelManager::nivel) return;
  nivel_ = LevelManager::nivel;
  cola_.clear();
  pistaActual_.reset();
  toque_ = nullptr;
  nudge_ = 0;
  const NivelesSo& n = contenedorDatos->niveles[static_cast<std::size_t>(nivel_ - 1)];
  const AssetRegistry& assets = AssetRegistry::Get();
  if (!n.posicionesTanques.empty() && !Done(kTanque))
    cola_.push_back({kTanque, kTanqueTexto, assets.Sprite("tanque_reposo")});
  if (!n.posicionesGlobos.empty() && !Done(kGlobos))
    cola_.push_back({kGlobos, kGlobosTexto, assets.Sprite("globo_rojo")});
  const ShapeProfileRef agua = assets.ShapeProfile(kPerfilAgua);
  const bool hasWater = std::any_of(n.posicionesSpriteShapes.begin(), n.posicionesSpriteShapes.end(),
                                    [&](const PosicionesSpriteShapes& s) { return s.spriteShapeRender == agua; });
  if (hasWater && agua.IsValid() && !Done(kAgua)) cola_.push_back({kAgua, kAguaTexto, assets.Sprite("pista_agua")});
}

void Tutorial::CartaElegida(int tipo) {
  Mark(kCarta);
  nudge_ = 0;
  // A hint of another type's ability no longer fits what is in the slingshot.
  if (pistaActual_ && pistaActual_->tipo >= 0 && pistaActual_->tipo != tipo) pistaActual_.reset();
  if (!Done(kHonda) || tipo < 0 || tipo >= kTiposConHabilidad || pistaActual_) return;
  const char* key = kHabilidad[static_cast<std::size_t>(tipo)];
  if (Done(key)) return;
  const Personajes& p = contenedorDatos->personajes[static_cast<std::size_t>(tipo)];
  StartHint({key, kHabilidadTexto[static_cast<std::size_t>(tipo)], p.spritePersonajesUI, tipo});
}

void Tutorial::Lanzado(const Ball& ball) {
  Mark(kHonda);
  if (!pistaActual_) return;
  pistaActual_->thrown = true;
  if (pistaActual_->tipo == ball.tipoDePersonaje) {
    toque_ = &ball;
    toqueDesde_ = Time::TimeSinceStart();
  }
}

void Tutorial::HondaVacia() {
  if (!Loaded()) nudge_ = kNudgeSeconds;
}

void Tutorial::StartHint(Hint hint) {
  Mark(hint.key);
  pistaTexto->SetText(hint.text);
  pistaIcono->SetSprite(hint.icon);
  pistaActual_ = std::move(hint);
}

bool Tutorial::Gate() const {
  const GameManager* gm = GameManager::gameManager;
  return gm && GameManager::juegoEstado && gm->enemigos && gm->enemigos->ChildCount() > 0 && Camara::camara &&
         Camara::camara->activador3 && Honda::honda && Time::TimeScale() > 0;
}

bool Tutorial::Loaded() const {
  const GameManager* gm = GameManager::gameManager;
  if (!gm || !Honda::honda || gm->pelotas.empty()) return false;
  const Ball* b = gm->pelotas[static_cast<std::size_t>(gm->contadorPersonajes)];
  return b && b->Object().ActiveSelf() && b->Object().Parent() == Honda::honda->posicionRespawn;
}

std::optional<Vec2> Tutorial::CardScreen() const {
  const GameManagerCartas* deck = GameManagerCartas::gameManagerCartas;
  // Only once the bar has come in: a hand over cards on their way is lost.
  if (!deck || !deck->hudPersonajes || deck->hudPersonajes->AnchoredPosition().y < 100) return std::nullopt;
  const BotonPersonaje* best = nullptr;
  for (const BotonPersonaje* slot : deck->botonesPersonajes) {
    if (!slot || !slot->Object().ActiveInHierarchy() || !slot->boton->Interactable()) continue;
    if (!best || slot->tipo == 0) best = slot;
    if (slot->tipo == 0) break;
  }
  if (!best) return std::nullopt;
  const auto corners = best->rectTransform->ScreenCorners();
  return (corners[0] + corners[2]) * 0.5f;
}

std::optional<Vec2> Tutorial::PointAt() const {
  if (!pistaActual_ || pistaActual_->tipo >= 0) return std::nullopt;
  const ObjectPollingSO& so = *GameManager::gameManager->objectPollingSO;
  std::optional<Vec2> world;
  const std::string_view key = pistaActual_->key;
  if (key == kTanque) {
    if (const TanqueExplosivo* t = FirstActive(so.listaTanques)) world = t->Object().Position().xy();
  } else if (key == kGlobos) {
    if (const Globos* g = FirstActive(so.listaGlobos)) world = g->Object().Position().xy();
  } else if (key == kAgua) {
    // The middle of the water's top.
    const NivelesSo& n = contenedorDatos->niveles[static_cast<std::size_t>(nivel_ - 1)];
    const ShapeProfileRef agua = AssetRegistry::Get().ShapeProfile(kPerfilAgua);
    for (const PosicionesSpriteShapes& s : n.posicionesSpriteShapes) {
      if (s.spriteShapeRender != agua || s.posiciones.empty()) continue;
      float left = s.posiciones[0].x, right = left, top = s.posiciones[0].y;
      for (Vec3 p : s.posiciones) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::max(top, p.y);
      }
      world = Vec2{(left + right) / 2, top};
      break;
    }
  }
  if (!world) return std::nullopt;
  std::optional<Vec2> s = ToScreen(*world);
  if (!s || !OnScreen(*s)) return std::nullopt;
  return s;
}

void Tutorial::OnFrame() {
  if (nivel_ != LevelManager::nivel && LevelManager::nivel >= 1 &&
      static_cast<std::size_t>(LevelManager::nivel) <= contenedorDatos->niveles.size())
    NivelNuevo();
  const float dt = Time::DeltaTime();
  const bool gate = Gate();
  nudge_ = std::max(0.f, nudge_ - dt);
  UpdateHint(gate, dt);

  Mano which = Mano::kNinguna;
  Vec2 at;
  bool pressing = false;
  float alpha = 1;
  bool ring = false;
  if (gate) {
    const NivelesSo& n = contenedorDatos->niveles[static_cast<std::size_t>(nivel_ - 1)];
    const bool handLevel = n.spriteTutorial.IsValid();
    const Honda& honda = *Honda::honda;
    const float scale = mano->RootCanvas() ? mano->RootCanvas()->ScaleFactor() : 1;
    const Vec2 lift = kLift * scale;
    const float cycleT = std::fmod(reloj_, kTapCycle) / kTapCycle;
    const bool tapPressing = cycleT >= 0.3f && cycleT < 0.6f;

    if (toque_) {
      const float since = Time::TimeSinceStart() - toqueDesde_;
      const bool flying = toque_->Object().ActiveInHierarchy() && toque_->trailRenderer->Enabled() &&
                          (toque_->activableHabilidad || since < kArming);
      std::optional<Vec2> s = flying ? ToScreen(toque_->Object().Position().xy()) : std::nullopt;
      if (s) {
        which = Mano::kToque;
        at = *s;
        const float t = std::fmod(reloj_, kFlightTapCycle) / kFlightTapCycle;
        pressing = t >= 0.3f && t < 0.6f;
        if (!pressing) at = at + lift;
      } else {
        toque_ = nullptr;
      }
    }
    if (which == Mano::kNinguna && ((handLevel && !Done(kCarta)) || nudge_ > 0) && !Loaded()) {
      if (std::optional<Vec2> card = CardScreen()) {
        // The cards stand at the bottom edge: the hand comes down onto them.
        which = Mano::kCarta;
        at = tapPressing ? *card : *card - lift;
        pressing = tapPressing;
      }
    }
    if (which == Mano::kNinguna && handLevel && Done(kCarta) && !Done(kHonda) && Loaded() && honda.isPickable) {
      ring = true;
      const Vec2 end = honda.anchorPos + n.posicionTutorial;
      std::optional<Vec2> from = ToScreen(honda.Object().Position().xy()), to = ToScreen(end);
      if (!honda.Apuntando() && from && to) {
        const float t = std::fmod(reloj_, kPullCycle);
        which = Mano::kHonda;
        pressing = t >= kPullPress && t < kPullLetGo;
        // It comes in on the pouch and goes from the ring, where it stood
        // still.
        at = *from + (*to - *from) * Smooth((t - kPullMove) / (kPullHold - kPullMove));
        if (t < kPullPress) alpha = t / kPullPress;
        if (t >= kPullLetGo) alpha = std::max(0.f, 1 - (t - kPullLetGo) / kPullFade);
      }
      objetivo->SetPosition({end.x, end.y, 0});
    }
    if (which == Mano::kNinguna && !honda.Apuntando()) {
      if (std::optional<Vec2> s = PointAt()) {
        which = Mano::kSenala;
        at = tapPressing ? *s : *s + lift;
        pressing = tapPressing;
      }
    }
  }
  objetivo->SetActive(ring);
  if (which != manoAnterior_) reloj_ = 0;
  manoAnterior_ = which;
  reloj_ += dt;
  PlaceHand(which, at, pressing, alpha);
}

void Tutorial::UpdateHint(bool gate, float dt) {
  if (!pistaActual_ && gate && !cola_.empty()) {
    Hint next = cola_.front();
    cola_.erase(cola_.begin());
    StartHint(std::move(next));
  }
  if (pistaActual_ && gate) pistaActual_->shown += dt;
  if (pistaActual_ && pistaActual_->shown >= kHintSeconds && pistaActual_->thrown && !toque_) pistaActual_.reset();
  const bool show = pistaActual_ && gate;
  pista->Object().SetActive(show);
  if (show) pistaGrupo->SetAlpha(Clamp(pistaActual_->shown / kFadeSeconds, 0.f, 1.f));
}

void Tutorial::PlaceHand(Mano which, Vec2 screen, bool pressing, float alpha) {
  manoMostrada_ = which;
  mano->Object().SetActive(which != Mano::kNinguna);
  if (which == Mano::kNinguna) return;
  SpriteRef rest = spriteMano;
  if (which == Mano::kCarta || which == Mano::kHonda) {
    const SpriteRef own = contenedorDatos->niveles[static_cast<std::size_t>(nivel_ - 1)].spriteTutorial;
    if (own.IsValid()) rest = own;
  }
  manoImagen->SetSprite(pressing ? spriteManoPulsa : rest);
  manoImagen->SetAlpha(alpha);
  mano->Object().SetPosition({screen.x, screen.y, 0});
  mano->Object().SetRotation(which == Mano::kCarta ? kDownOntoCards : 0);
}

std::optional<Vec2> Tutorial::PuntaMano() const {
  if (manoMostrada_ == Mano::kNinguna) return std::nullopt;
  return mano->Object().Position().xy();
}

const char* Tutorial::PistaMostrada() const {
  return pistaActual_ && pista->Object().ActiveSelf() ? pistaActual_->key : nullptr;
}

std::string Tutorial::TextoPista() const { return PistaMostrada() ? pistaActual_->text : std::string(); }

std::optional<Vec2> Tutorial::Objetivo() const {
  if (!objetivo->ActiveSelf()) return std::nullopt;
  return objetivo->Position().xy();
}
