// The match of level 1 as tirachinas-sim runs it, with the player's card
// counts and level set before the match's first frame deals the deck.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/datos.h"
#include "flight/game_manager.h"
#include "hud/boton_personaje.h"
#include "hud/game_manager_cartas.h"
#include "platform/ui.h"
#include "runner/match_sim.h"
#include "temp_folder.h"

class DeckTest : public ::testing::Test {
 protected:
  // The camera's opening glide (1.5 s) and the bar's slide in (0.2 s).
  static constexpr double kBarShown = 1.8;

  // `owned[k]`: the player's cards of type k (the rest 0); `events` in the
  // events file's format.
  void Open(std::vector<int> owned, int nivel, const std::string& events = "", double seconds = 30) {
    SimOptions o;
    o.dataDir = folder.Path();
    o.contentDir = contentDir;
    o.seconds = seconds;
    SimEventsResult parsed = ParseEvents(events, "ev");
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    o.events = parsed.events;
    o.eventsSource = "ev";
    std::string error;
    sim.reset();  // one match at a time
    sim = MatchSim::Open(o, error);
    ASSERT_TRUE(sim) << error;
    DatosManager& progress = Progress();
    owned.resize(progress.cantidadCartas.size(), 0);
    progress.cantidadCartas = owned;
    progress.nivel = nivel;
  }

  DatosManager& Progress() { return sim->Game().datosSO.datosManager; }
  // The content Open loads: the game's unless a test points it elsewhere.
  std::string contentDir = TIRACHINAS_CONTENT_DIR;
  GameManagerCartas& Deck() { return *GameManagerCartas::gameManagerCartas; }
  BotonPersonaje& Slot(int i) { return *Deck().botonesPersonajes[static_cast<std::size_t>(i)]; }
  bool Pressable(int i) { return Slot(i).Object().ActiveInHierarchy() && Slot(i).boton->IsUsable(); }
  float SlotY(int i) { return Slot(i).rectTransform->AnchoredPosition().y; }
  int Remaining() { return GameManager::gameManager->cantidadRestantePersonajes; }
  // Sounds asked for by clip name.
  int Played(const std::string& clip) {
    int n = 0;
    for (const auto& s : sim->Headless().Sounds()) n += s.clip == clip;
    return n;
  }

  TempFolder folder;
  std::unique_ptr<MatchSim> sim;
};
