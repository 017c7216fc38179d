#include "runner/match_ledger.h"

#include "data/datos.h"
#include "data/datos_so.h"
#include "flight/game_manager.h"
#include "hud/ui_manager.h"
#include "level/object_polling_so.h"
#include "objects/bloques.h"
#include "objects/enemy.h"
#include "platform/sprite.h"

namespace {

// How an enemy or a block looks between frames.
enum Look : char { kOther = 0, kStanding = 1, kGone = 2 };

constexpr int kBlockPoints = 100;
constexpr double kDeathExp = 20, kBreakExp = 5;
// Above this stored player level an attempt gathers no experience.
constexpr int kLastLevelGaining = 14;

}  // namespace

MatchLedger::Seen MatchLedger::Look() const {
  Seen s;
  const GameManager* gm = GameManager::gameManager;
  if (gm == nullptr || UIManager::uIManager == nullptr) return s;
  s.valid = true;
  for (const Enemy* e : so_.listaEnemigos) {
    const bool active = e->Object().ActiveSelf();
    const bool eyes = e->spriteRendererOjos->Enabled();
    s.eyes.push_back(!active ? kOther : eyes ? kStanding : kGone);
  }
  for (const Bloques* b : so_.listaBloques) {
    const bool active = b->Object().ActiveSelf();
    const bool shown = b->spriteRenderer->Enabled();
    s.blocks.push_back(active && shown ? kStanding : !active && !shown ? kGone : kOther);
  }
  s.restantes = gm->cantidadRestantePersonajes;
  s.spawnScore = gm->spawnScore;
  s.sumarPuntos = gm->sumarPuntos;
  s.blockPoints = gm->activadorBloquesPuntos;
  s.score = gm->score;
  s.exp = UIManager::uIManager->expTemporal;
  // As UIManager::SumarExp decides: a match with no progress record counts
  // as a new player's.
  const Datos* datos = Datos::datos;
  s.gainsExp = datos == nullptr || datos->datosSO == nullptr || datos->datosSO->datosManager.nivel <= kLastLevelGaining;
  return s;
}

void MatchLedger::Rebase(const Seen& now) {
  seen_ = now;
  if (!now.valid) return;
  expectedScore_ = now.score;
  expectedExp_ = now.exp;
}

void MatchLedger::AfterFrame(double clock) {
  Seen now = Look();
  killsLastFrame_ = blocksLastFrame_ = 0;
  const GameManager* gm = GameManager::gameManager;
  groupAfterFrame_ = gm != nullptr && gm->enemigos != nullptr ? static_cast<int>(gm->enemigos->ChildCount()) : -1;
  if (!seen_.valid || !now.valid) {
    Rebase(now);
    return;
  }
  std::int64_t points = 0;
  double exp = 0;
  for (std::size_t i = 0; i < now.eyes.size() && i < seen_.eyes.size(); ++i) {
    if (seen_.eyes[i] != kStanding || now.eyes[i] != kGone) continue;
    const int p = seen_.spawnScore > 0 ? seen_.sumarPuntos : seen_.sumarPuntos / 2;
    kills_.push_back({clock, static_cast<int>(i), launches_, p});
    ++killsLastFrame_;
    points += p;
    exp += kDeathExp;
  }
  for (std::size_t i = 0; i < now.blocks.size() && i < seen_.blocks.size(); ++i) {
    if (seen_.blocks[i] != kStanding || now.blocks[i] != kGone) continue;
    const int p = seen_.blockPoints ? kBlockPoints : 0;
    blocks_.push_back({clock, static_cast<int>(i), launches_, p});
    ++blocksLastFrame_;
    points += p;
    exp += kBreakExp;
  }
  expectedScore_ += points;
  if (seen_.gainsExp) expectedExp_ += exp;
  // The launch runs in the input phase, after this frame's deaths.
  if (now.restantes == seen_.restantes - 1) {
    ++launches_;
    ++launchesInMatch_;
  }
  AfterEvents(now);
}

void MatchLedger::AfterEvents() { AfterEvents(Look()); }

void MatchLedger::AfterEvents(const Seen& now) {
  if (!now.valid) {
    seen_ = now;
    return;
  }
  if (!seen_.valid) {
    Rebase(now);
    return;
  }
  if (now.spawnScore > seen_.spawnScore) {
    launches_ = 0;
    ++resets_;
  }
  if (now.score == 0 && seen_.score != 0) expectedScore_ = 0;
  if (now.exp == 0 && seen_.exp != 0) expectedExp_ = 0;
  seen_ = now;
}
