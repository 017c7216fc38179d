// The match of a test level (tests/data/match/levels) in a hidden test window
// through the real OpenGL renderer: the content copied, the game loaded, the
// scenes registered and the level's match opened. The window goes first when
// it is destroyed, then the game its scenes point into, then the folder.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/sdl/frame_pixels.h"
#include "engine/sdl/gl_renderer.h"
#include "engine/sdl/windowed_runtime.h"
#include "hud/tutorial.h"
#include "match_test_folder.h"
#include "platform/material.h"
#include "runner/open_match.h"
#include "scenes/game_setup.h"

struct MatchWindow {
  MatchTestFolder folder;
  std::unique_ptr<LoadedGame> game;
  engine::WindowedRuntime wr;

  MatchWindow() = default;
  MatchWindow(const MatchWindow&) = delete;
  MatchWindow& operator=(const MatchWindow&) = delete;
  ~MatchWindow() { wr.runtime.reset(); }

  // Opens the match of `level`; false with the reason in `error`.
  bool Open(int width, int height, std::string& error, int level = 1) {
    Material::ResetAll();
    GameResult loaded = LoadGame(folder.Content());
    if (!loaded.ok()) {
      error = loaded.error;
      return false;
    }
    game = std::move(loaded.game);
    engine::WindowedOptions options = testing_frames::TestWindowOptions(width, height);
    options.contentDir = folder.Content();
    options.dataDir = folder.Data();
    wr = engine::MakeWindowedRuntime(options, error);
    if (!wr.runtime) return false;
    RegisterScenes(*game);
    OpenMatch(*wr.runtime, level);
    return true;
  }

  // A player who has been shown every hint of the tutorial (called before
  // Open): nothing is drawn over the level but what the level holds.
  void SeenEveryHint() {
    std::filesystem::create_directories(folder.Data());
    std::ofstream settings(std::filesystem::path(folder.Data()) / "settings.json");
    settings << '{';
    const char* sep = "";
    for (const char* key : Tutorial::Keys()) {
      settings << sep << '"' << key << "\": 1";
      sep = ", ";
    }
    settings << '}';
  }

  // TIRACHINAS_KEEP_SCREENSHOT=<file.png> keeps the frame for a person to look at.
  static void Keep(const engine::RgbaImage& img) {
    std::string error;
    if (const char* keep = std::getenv("TIRACHINAS_KEEP_SCREENSHOT")) {
      EXPECT_TRUE(engine::WritePng(img, keep, error)) << error;
    }
  }
};
