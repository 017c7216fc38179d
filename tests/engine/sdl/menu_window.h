// The whole game in a hidden test window through the real OpenGL renderer,
// from its start scene to the menu, on a copy of the authored content and a
// fresh folder for the player's files (a level file may be written there
// first). Taps go through the input facility as a finger's would. The
// window goes first when it is destroyed, then the game, then the folders.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "content_copy.h"
#include "engine/input/input_system.h"
#include "engine/sdl/frame_pixels.h"
#include "engine/sdl/gl_renderer.h"
#include "engine/sdl/windowed_runtime.h"
#include "menu/level_manager.h"
#include "menu/transicion_escenas.h"
#include "platform/material.h"
#include "platform/ui.h"
#include "runner/open_match.h"
#include "scenes/game_setup.h"
#include "temp_folder.h"

struct MenuWindow {
  TempFolder folder;
  std::unique_ptr<LoadedGame> game;
  engine::WindowedRuntime wr;

  MenuWindow() { CopyAuthoredContent(folder.FsPath() / "content", true); }
  MenuWindow(const MenuWindow&) = delete;
  MenuWindow& operator=(const MenuWindow&) = delete;
  ~MenuWindow() {
    wr.runtime.reset();
    LevelManager::nivel = 1;
  }

  std::string Content() const { return folder / "content"; }
  std::string Data() const { return folder / "data"; }

  // The level file as a player would leave it; `text` is its JSON.
  void WriteLevelFile(const std::string& text) const {
    std::filesystem::create_directories(Data());
    std::ofstream(Data() + "/Datos.json") << text;
  }

  // Opens the game and runs until the menu has come in whole.
  bool Open(int width, int height, std::string& error) {
    Material::ResetAll();
    GameResult loaded = LoadGame(Content());
    if (!loaded.ok()) {
      error = loaded.error;
      return false;
    }
    game = std::move(loaded.game);
    engine::WindowedOptions options = testing_frames::TestWindowOptions(width, height);
    options.contentDir = Content();
    options.dataDir = Data();
    wr = engine::MakeWindowedRuntime(options, error);
    if (!wr.runtime) return false;
    RegisterScenes(*game);
    OpenGame(*wr.runtime);
    const bool settled = wr.runtime->RunUntil(
        [] {
          const LevelManager* m = LevelManager::levelManager;
          return m != nullptr && !TransicionEscenas::transicionEscenas->canvas->ActiveSelf() &&
                 m->nivelRect->AnchoredPosition().x == 0 && m->salir->AnchoredPosition().x == 75;
        },
        600);
    if (!settled) error = "the menu never came in whole";
    return settled;
  }

  // The element called `name`; "a/b" is the child b of the element a.
  RectTransform& Rect(const std::string& name) const {
    const std::size_t slash = name.find('/');
    SceneObject* o = SceneManager::ActiveScene().Find(name.substr(0, slash));
    if (o != nullptr && slash != std::string::npos) o = o->Find(name.substr(slash + 1));
    EXPECT_NE(o, nullptr) << name;
    return *o->GetComponent<RectTransform>();
  }

  // A point of an element on the screen, as fractions of its rectangle.
  Vec2 Inside(const std::string& name, float fx, float fy) const {
    const auto c = Rect(name).ScreenCorners();
    return {Lerp(c[0].x, c[2].x, fx), Lerp(c[0].y, c[2].y, fy)};
  }

  // A finger's tap at the centre of the element (or at a screen point), and
  // the frames after it.
  void Tap(const std::string& name, int framesAfter = 20) { TapAt(Inside(name, 0.5f, 0.5f), framesAfter); }
  void TapAt(Vec2 at, int framesAfter = 20) {
    engine::InputSystem& input = *engine::InputSystem::Find();
    input.Queue(engine::InputEvent::TouchDown(0, at));
    wr.runtime->RunFrame();
    input.Queue(engine::InputEvent::TouchUp(0, at));
    wr.runtime->RunFrames(framesAfter);
  }

  // TIRACHINAS_KEEP_SCREENSHOTS=<folder> keeps each frame there as <name>.png
  // for a person to look at.
  static void Keep(const engine::RgbaImage& img, const std::string& name) {
    std::string error;
    if (const char* keep = std::getenv("TIRACHINAS_KEEP_SCREENSHOTS")) {
      EXPECT_TRUE(engine::WritePng(img, std::string(keep) + "/" + name + ".png", error)) << error;
    }
  }
};
