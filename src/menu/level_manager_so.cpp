#include "menu/level_manager_so.h"

#include <cstdlib>

#include "data/datos.h"
#include "menu/boton_mapas.h"
#include "menu/level_manager.h"
#include "menu/level_pages.h"
#include "platform/ui.h"

namespace {

// Goes through Datos::datos at each call, so progress is never cached here and Datos::datos must
// be set before any star or unlock query.
const NivelesCargados& Registro() { return Datos::datos->datosSO->nivelesCargados; }

}  // namespace

// The thresholds are tested from the top down: 45000 fails the first, passes the second and gives
// 2. Zero and negative scores give 0.
int LevelManagerSO::Estrellas(std::int32_t score) {
  if (score >= 50000) return 3;
  if (score >= 40000) return 2;
  if (score >= 1) return 1;
  return 0;
}

int LevelManagerSO::NivelesGuardados() { return static_cast<int>(Registro().score.size()); }

int LevelManagerSO::EstrellasDelNivel(int g) {
  // The range is checked before the cast, since a negative g would turn into a huge index.
  if (g < 0 || g >= NivelesGuardados()) return 0;
  return Estrellas(Registro().score[static_cast<std::size_t>(g)]);
}

bool LevelManagerSO::Desbloqueado(int g) {
  // The flags are a separate list from the scores, so g is checked against their own length.
  const std::vector<bool>& flags = Registro().nivelesDesbloqueado;
  return g >= 0 && static_cast<std::size_t>(g) < flags.size() && flags[static_cast<std::size_t>(g)];
}

void LevelManagerSO::IniciarStart(SceneObject& menuMisionesBotones, SceneObject& menuMisionesTransform) {
  num = 0;
  count = 0;
  startCount = 0;
  startTotal = 0;
  listaBotonesNivelesSo.clear();
  botonesMapas.assign(static_cast<std::size_t>(cantidadMapas), nullptr);

  for (int i = 0; i < kBotonesNiveles; ++i) {
    SceneObject& o = prefaps[1].Get().Instantiate(&menuMisionesBotones);
    BotonesNivelesSo b;
    b.boton = o.GetComponent<Button>();
    b.spriteBoton = o.GetComponent<Image>();
    b.spriteEstrellas = o.Child(0)->GetComponent<Image>();
    b.textoNivel = o.Child(1)->GetComponent<Text>();
    // The number is read when the button is pressed: the page may have
    // changed it since.
    b.boton->AddListener([this, texto = b.textoNivel] { BotonAccion(texto->String()); });
    b.cerrado = o.Child(2)->GetComponent<Button>();
    b.cerrado->AddListener([this, i] { NivelCerrado(i); });
    listaBotonesNivelesSo.push_back(b);
  }

  // Two map buttons, whatever the asset lists: a further map would have none.
  for (std::size_t i = 0; i < 2 && i < botonesMapas.size(); ++i) {
    SceneObject& o = prefaps[0].Get().Instantiate(&menuMisionesTransform);
    BotonMapas* b = o.GetComponent<BotonMapas>();
    botonesMapas[i] = b;
    const BotonesMenuNiveles& m = botonesMenuNiveles[i];
    b->imageMarco->SetColor(m.colorMarco);
    b->imageMarcoNumero->SetColor(m.colorMarco);
    b->imageFondo->SetSprite(m.spriteFondo);
    b->imageFondo->SetColor(m.spriteFondo.IsValid() ? ColorF{1, 1, 1, 1} : m.colorMarco);
    b->imageUIEnemigo->SetSprite(m.spriteUIEnemigo);
    b->imageUIEnemigoOjos->SetSprite(m.spriteUIEnemigoOjos);
    b->imageUIEnemigo->Rect()->SetAnchoredPosition(m.posicionUIEnemigo);
    b->imageUIEnemigoOjos->Rect()->SetAnchoredPosition(m.posicionUIEnemigoOjos);
  }
}

void LevelManagerSO::ActualizarBotonesNiveles(int min) {
  paginaMostrada = min;
  for (int i = 0; i < kBotonesNiveles; ++i) {
    BotonesNivelesSo& b = listaBotonesNivelesSo[static_cast<std::size_t>(i)];
    const int g = num + min + i - 1;
    // The runner and the tests find a button by the number it stands for,
    // shown or not.
    b.boton->Object().SetName("BotonNivel" + std::to_string(min + i));
    // The first button of a map's first page is open by itself, but never
    // for a level the content does not hold.
    const bool abierto = g < NivelesGuardados() && (Desbloqueado(g) || (min == 1 && i == 0));
    b.cerrado->Object().SetActive(!abierto);
    if (!abierto) {
      b.boton->SetInteractable(false);
      b.textoNivel->SetText("");
      b.spriteBoton->SetSprite(spritesBotones[5]);
      b.spriteEstrellas->Object().SetActive(false);
      continue;
    }
    b.boton->SetInteractable(true);
    b.spriteBoton->SetSprite(spritesBotones[0]);
    b.spriteEstrellas->Object().SetActive(true);
    b.spriteEstrellas->SetSprite(spritesBotones[1]);
    b.textoNivel->SetText(numeros[static_cast<std::size_t>(min + i - 1)]);
    const int estrellas = EstrellasDelNivel(g);
    if (estrellas > 0) b.spriteEstrellas->SetSprite(spritesBotones[static_cast<std::size_t>(1 + estrellas)]);
  }
}

void LevelManagerSO::ActualizarBotonesMapas() {
  for (int i = 0; i < cantidadMapas; ++i) {
    BotonMapas* b = botonesMapas[static_cast<std::size_t>(i)];
    if (b == nullptr) continue;
    // With count at 1 the first button shows the second map and the second button, now at m = 2,
    // is hidden.
    const int m = i + count;
    if (m >= 2) {
      b->Object().SetActive(false);
      continue;
    }
    b->Object().SetActive(true);
    // Named after the map it shows, for the runner and the tests.
    b->Object().SetName("Mapa" + numeros[static_cast<std::size_t>(m)]);
    const BotonesMenuNiveles& mapa = botonesMenuNiveles[static_cast<std::size_t>(m)];
    b->textNumero->SetText(numeros[static_cast<std::size_t>(m)]);
    b->textStartsBlock->SetText(std::to_string(mapa.requisitoStarts));
    // For m = 1 this adds levels 42 to 83. startCount must be 0 on entry, hence the reset below
    // before the next button.
    for (int j = 0; j < kNivelesPorMapa; ++j) startCount += EstrellasDelNivel(kNivelesPorMapa * m + j);
    b->textStarts->SetText(std::to_string(startCount) + "/" + std::to_string(kEstrellasPorMapa));
    startCount = 0;
    // Exactly the required number of stars opens the map. The star count and the block are shown
    // in turn, never together.
    const bool cerrado = startTotal < mapa.requisitoStarts;
    b->textStarts->Object().Parent()->SetActive(!cerrado);
    b->block->SetActive(cerrado);
    b->boton->SetInteractable(!cerrado);
  }
}

void LevelManagerSO::NivelCerrado(int i) {
  const BotonesNivelesSo& b = listaBotonesNivelesSo[static_cast<std::size_t>(i)];
  SceneObject& boton = b.boton->Object();
  LevelManager::levelManager->SacudirBoton(boton);
  // The grid's panel holds the heading.
  if (LevelPages* pages = boton.Parent()->Parent()->GetComponent<LevelPages>()) {
    const int nivel = paginaMostrada + i;
    pages->Decir(num + nivel - 1 < NivelesGuardados() ? "Win level " + std::to_string(nivel - 1) + " first"
                                                      : "Level " + std::to_string(nivel) + " is not made yet");
  }
}

void LevelManagerSO::BotonAccion(const std::string& text) {
  // With num 42 and text "5" this loads level 47.
  LevelManager::levelManager->CargarNivel(num + std::atoi(text.c_str()));
}
