// The dump's sections for the match interface and the player's files
// (tirachinas-sim --dump; the README lists the fields):
//   "outcome"  juegoEstado, timeScale, the panels (shown, anchored x and y),
//              the controls by name (shown, anchored x, y, onScreen,
//              pressable: a tap at its centre would press it, and screen:
//              that centre in screen pixels, origin bottom-left), the stars and coins the
//              last win screen paid and the filled stars shown, the labels
//              (score, winScore, coins, level name) and the experience bar
//              (fill, levelShown, expTemporal); null with no match interface;
//   "files"    progress and levels: what the two files in the data folder
//              hold at the end of the run, as tirachinas-save reads them,
//              or null for a file that is missing or cannot be read.
#pragma once

#include <nlohmann/json.hpp>

// Adds both sections to `out`; `round` rounds the figures as the rest of the
// dump does.
void AddOutcomeDump(nlohmann::ordered_json& out, double (*round)(double));
