// The match's state as JSON: what tirachinas-sim --dump, the game's --dump
// and the dump verb write (the README lists every field). Sections: the
// level build (match_dump.cpp), the card deck and the camera
// (card_camera_dump.cpp), the launch and flight (flight_dump.cpp), these
// three only while a match is shown, then the match interface and the
// player's files (outcome_dump.cpp), what the match destroyed
// (ledger_dump.cpp), the scene and the menu (session_dump.cpp). Figures are
// rounded to a millionth so that float noise does not show; the same run
// gives the same text.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/audio/audio_driver.h"

namespace engine {
class Runtime;
}
struct LoadedGame;
class MatchLedger;

struct DumpInput {
  const LoadedGame& game;
  engine::Runtime& runtime;
  double start = 0;  // the runtime's unscaled time when the match scene was loaded
  // Every sound asked for since the start, or null where none are kept.
  const std::vector<engine::SoundRecord>* sounds = nullptr;
  // What the match destroyed, or null where no ledger is kept.
  const MatchLedger* ledger = nullptr;
};

nlohmann::ordered_json MatchDump(const DumpInput& in);
// "cartas": cantidadCartasPersonajes (cards left by type), cantidadCartasMazo
// (the page: 0 or 3), barY (the card bar's anchored y: 107.5 shown, -150
// hidden), slots (each card slot's tipo, shown, y and whether a tap would
// press it) and botonSiguienteCartas (the page control's x and whether it
// can be pressed); null before the deck's first frame. "camara": x, y,
// fieldOfView, activador, activador2, activador3.
void AddCardCameraDump(nlohmann::ordered_json& out);
// The roster, the launch counts, the slingshot, the abilities' objects, the
// feedback and the sounds, added to a dump that has the level build.
void AddFlightDump(nlohmann::ordered_json& out, const DumpInput& in);
// "feedback" (feedback_dump.cpp): popups (each points pop-up alive: its
// text, kind block, enemy or lastEnemy, the world x and y it stands over,
// age and alpha), shake (the camera shake's amplitude, world units), and
// how many effects of the pools 6 to 8 play: dust, blasts, flashes.
void AddFeedbackDump(nlohmann::ordered_json& out, const DumpInput& in);
// "tutorial": shown (the settings keys of what the first-time player has
// done or been shown), hand ("pick", "pull", "tap", "point" or null),
// handScreen (its fingertip in screen pixels, origin bottom-left), target
// (where the hand's pull ends, on the play plane, while its ring shows),
// hint (the key of the hint on the screen) and text (its words); null before the
// match interface is built. tutorial_dump.cpp.
void AddTutorialDump(nlohmann::ordered_json& out);
// "outcome": juegoEstado, timeScale, the panels (shown, anchored x and y),
// the controls by name (shown, anchored x, y, onScreen, pressable: a tap at
// its centre would press it, and screen: that centre in screen pixels,
// origin bottom-left), the stars and coins the last win screen paid and the
// filled stars shown, the labels (score, winScore, coins, level name) and
// the experience bar (fill, levelShown, expTemporal); null with no match
// interface. "files": progress and levels, what the two files in the data
// folder hold, as tirachinas-save reads them, or null for a file that is
// missing or cannot be read.
void AddOutcomeDump(nlohmann::ordered_json& out);
// "ledger" (match_ledger.h): launches (of the current attempt), expTemporal,
// winRoutinesStarted, kills (time, enemy, launch) and blocksBroken (time,
// block, launch); left out when the input has no ledger.
void AddLedgerDump(nlohmann::ordered_json& out, const DumpInput& in);
// "settings" among the "files" (settings.json in the data folder, or null),
// then "scene" (the scene shown), "skins" (the chosen character and
// slingshot skins: the index in the catalogue's list and the sprite it
// puts on, null for none) and "menu" while the menu is shown (its panels,
// balances, totals, maps, the level grid's buttons, the two sliders, the
// skin buttons that show their mark). session_dump.cpp.
void AddSessionDump(nlohmann::ordered_json& out, const DumpInput& in);

double DumpRound(double v);
// Writes the dump to `path` ("-": standard output); false with `error` set
// when the file cannot be written.
bool WriteDump(const std::string& path, const nlohmann::ordered_json& dump, std::string& error);
