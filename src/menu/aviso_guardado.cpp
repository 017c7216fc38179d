#include "menu/aviso_guardado.h"

#include <algorithm>
#include <cerrno>

#include "data/datos_so.h"
#include "menu/templates/shop_widgets.h"
#include "platform/settings.h"
#include "platform/time.h"
#include "platform/ui.h"

namespace {
using ShopWidgets::kNaranja;
using ShopWidgets::kVerde;
}  // namespace

void AvisoGuardado::OnCreate() {
  if (avisoGuardado) {
    Destroy(Object());
    return;
  }
  avisoGuardado = this;
  DontDestroyOnLoad(Object());
}

void AvisoGuardado::OnDestroy() {
  if (avisoGuardado == this) avisoGuardado = nullptr;
}

std::string AvisoGuardado::MotivoDe(const SavingState& saving) {
  if (saving.leftAlone) return "An unreadable save is left untouched.";
  switch (saving.errorNumber) {
    case ENOSPC:
    case EDQUOT: return "The disk is full.";
    case EROFS: return "The disk is read-only.";
    case EACCES:
    case EPERM: return "The game may not write its files.";
    case ENOENT:
    case ENOTDIR: return "The data folder cannot be made.";
    case EIO: return "The disk reported an error.";
    default: return "The files could not be written.";
  }
}

void AvisoGuardado::Mostrar(bool falla, const SavingState& causa) {
  fallaMostrada_ = falla;
  borde->SetColor(falla ? kNaranja : kVerde);
  titulo->SetText(falla ? "Progress not saved" : "Progress saved again");
  motivo->SetText(falla ? MotivoDe(causa) : "What you earn is kept again.");
  restante_ = kMostrado;
  grupo->SetAlpha(0);
  panel->SetActive(true);
}

void AvisoGuardado::OnFrame() {
  const SavingState settings = Settings::Saving();
  const SavingState* fallando = nullptr;
  if (datosSO) {
    for (const SavingState* s : {&datosSO->progressSaving, &datosSO->levelsSaving})
      if (!fallando && s->failing) fallando = s;
  }
  if (!fallando && settings.failing) fallando = &settings;
  const bool falla = fallando != nullptr;
  if (falla != fallaMostrada_) Mostrar(falla, falla ? *fallando : SavingState{});

  if (!panel->ActiveSelf()) return;
  restante_ -= Time::UnscaledDeltaTime();
  if (restante_ <= 0) {
    panel->SetActive(false);
    return;
  }
  const float dentro = kMostrado - restante_;
  grupo->SetAlpha(std::min({1.f, dentro / kFundido, restante_ / kFundido}));
}

bool AvisoGuardado::Mostrado() const { return panel && panel->ActiveSelf(); }
const std::string& AvisoGuardado::Titulo() const { return titulo->String(); }
const std::string& AvisoGuardado::Motivo() const { return motivo->String(); }
