// The whole game on the headless runtime, from its start scene, on a copy
// of the authored content (optionally grown to more levels by repeating its
// own) and a fresh folder for the player's files.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "content_copy.h"
#include "engine/headless/headless_runtime.h"
#include "menu/level_manager.h"
#include "menu/menu_navigation.h"
#include "menu/transicion_escenas.h"
#include "platform/camera.h"
#include "platform/files.h"
#include "platform/material.h"
#include "platform/time.h"
#include "platform/ui.h"
#include "runner/open_match.h"
#include "scenes/game_setup.h"
#include "temp_folder.h"

class MenuTest : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60;

  MenuTest() {
    content_ = folder_.FsPath() / "content";
    CopyAuthoredContent(content_, true);
  }
  ~MenuTest() override {
    headless_.runtime.reset();
    LevelManager::nivel = 1;
  }

  // Makes the content hold exactly `levels` levels: its own first ones,
  // repeated when it has fewer, the rest removed (the last marked the last,
  // the candy total kept right).
  void UseLevels(int levels) {
    namespace fs = std::filesystem;
    std::vector<fs::path> own;
    for (const auto& e : fs::directory_iterator(content_ / "levels")) own.push_back(e.path());
    std::sort(own.begin(), own.end());
    int candies = 0;
    for (int n = 1; n <= levels; ++n) {
      nlohmann::json level = ReadJson(own[static_cast<std::size_t>(n - 1) % own.size()]);
      level["ultimoNivel"] = n == levels;
      candies += static_cast<int>(level["posicionesObjectosExtras"].size());
      char name[32];
      std::snprintf(name, sizeof name, "level_%03d.json", n);
      std::ofstream(content_ / "levels" / name, std::ios::trunc) << level.dump(1);
    }
    for (std::size_t i = static_cast<std::size_t>(levels); i < own.size(); ++i) {
      fs::remove(own[i]);
    }
    EditJson("contenedor_datos.json", [candies](nlohmann::json& j) { j["cantidaCaramelosTotal"] = candies; });
  }

  void EditJson(const std::string& file, const std::function<void(nlohmann::json&)>& edit) {
    nlohmann::json j = ReadJson(content_ / file);
    edit(j);
    std::ofstream(content_ / file, std::ios::trunc) << j.dump(1);
  }

  // Writes the level file for the first `scores.size()` levels: each level
  // with a score above 0 counts as won (the next one opens). `candies[i]`
  // are level i + 1's candy flags (none when left out).
  void WriteLevelFile(const std::vector<int>& scores, int levels, const std::vector<std::vector<bool>>& candies = {}) {
    nlohmann::json j;
    std::vector<bool> open(static_cast<std::size_t>(levels), false);
    std::vector<int> all(static_cast<std::size_t>(levels), 0);
    for (std::size_t i = 0; i < scores.size(); ++i) {
      all[i] = scores[i];
      if (scores[i] > 0 && i + 1 < open.size()) open[i + 1] = true;
    }
    j["nivelesDesbloqueado"] = open;
    j["score"] = all;
    j["caramelo"] = nlohmann::json::array();
    for (std::size_t i = 0; i < static_cast<std::size_t>(levels); ++i)
      j["caramelo"].push_back(
          {{"caramelo", i < candies.size() ? nlohmann::json(candies[i]) : nlohmann::json::array()}});
    std::filesystem::create_directories(Data());
    std::ofstream(Data() + "/Datos.json", std::ios::trunc) << j.dump();
  }

  // Loads the game and starts it at its start scene; with `toMenu`, runs
  // until the menu has come in whole. `author` may change the loaded assets
  // first.
  void Start(bool toMenu = true, const std::function<void(LoadedGame&)>& author = {}) {
    GameResult loaded = LoadGame(content_.string());
    ASSERT_TRUE(loaded.ok()) << loaded.error;
    game_ = std::move(loaded.game);
    if (author) author(*game_);
    Files::SetPersistentDataPath(Data());
    Material::ResetAll();
    engine::HeadlessOptions options;
    options.screenWidth = screenWidth_;
    options.screenHeight = screenHeight_;
    headless_ = engine::MakeHeadlessRuntime(options);
    RegisterScenes(*game_);
    OpenGame(*headless_);
    if (toMenu) {
      ASSERT_TRUE(RunUntilScene(kMenuSceneName)) << "the menu never came";
      ASSERT_TRUE(RunUntilMenuSettled());
    }
  }

  // The application again on the same files: a new runtime and game.
  void Restart() {
    headless_.runtime.reset();
    game_.reset();
    LevelManager::nivel = 1;
    Start();
  }

  // Runs frames until the scene called `name` is shown and has had a frame.
  bool RunUntilScene(const std::string& name, double limit = 10) {
    for (int frames = static_cast<int>(limit / kFrame); frames > 0; --frames) {
      headless_->RunFrame();
      // A scene loads at the end of a frame; its first frame is the next.
      if (SceneManager::ActiveScene().Name() != shown_) {
        shown_ = SceneManager::ActiveScene().Name();
        sceneFrame_ = Time::FrameCount();
      } else if (shown_ == name && Time::FrameCount() > sceneFrame_) {
        return true;
      }
    }
    return false;
  }

  // Runs frames until the curtain has slid away and the menu's entrance
  // has brought every part in.
  bool RunUntilMenuSettled(double limit = 3) {
    return headless_->RunUntil(
        [] {
          const LevelManager* m = LevelManager::levelManager;
          return m != nullptr && !TransicionEscenas::transicionEscenas->canvas->ActiveSelf() &&
                 m->nivelRect->AnchoredPosition().x == 0 && m->monedasYDiamantes->AnchoredPosition().x == 0 &&
                 m->salir->AnchoredPosition().x == 75;
        },
        static_cast<int>(limit * 60));
  }

  void RunSeconds(double seconds) { headless_->RunForSeconds(static_cast<float>(seconds)); }

  SceneObject* Find(const std::string& name) const { return SceneManager::ActiveScene().Find(name); }

  // A finger's tap (or, with `mouse`, a click) at the centre of the element
  // called `name`, then the frames that deliver it.
  void Tap(const std::string& name, bool mouse = false) {
    SceneObject* o = Find(name);
    ASSERT_NE(o, nullptr) << name;
    auto* rect = o->GetComponent<RectTransform>();
    ASSERT_NE(rect, nullptr) << name;
    const auto corners = rect->ScreenCorners();
    const Vec2 at = (corners[0] + corners[2]) * 0.5f;
    ASSERT_TRUE(at.x >= 0 && at.y >= 0 && at.x <= Screen::Width() && at.y <= Screen::Height())
        << name << " is off the screen, at " << at.x << ", " << at.y;
    const int frame = Time::FrameCount() + 1;
    if (mouse) {
      headless_.Script().AtFrame(frame, engine::InputEvent::MouseDown(0, at));
      headless_.Script().AtFrame(frame + 1, engine::InputEvent::MouseUp(0, at));
    } else {
      headless_.Script().Tap(frame, 0, at);
    }
    headless_->RunFrames(3);
  }

  void PressEscape() {
    // A tap: down on one frame, up on the next, as a key is pressed.
    headless_.Script().AtFrame(Time::FrameCount() + 1, engine::InputEvent::KeyDown(Key::kEscape));
    headless_.Script().AtFrame(Time::FrameCount() + 2, engine::InputEvent::KeyUp(Key::kEscape));
    headless_->RunFrames(3);
  }

  LevelManager& Menu() const { return *LevelManager::levelManager; }
  MenuNavigation& Navigation() const { return *LevelManager::levelManager->Object().GetComponent<MenuNavigation>(); }
  LevelManagerSO& Select() const { return game_->levelManagerSO; }
  std::string Data() const { return (folder_.FsPath() / "data").string(); }
  std::string Content() const { return content_.string(); }

  engine::HeadlessRuntime headless_;
  std::unique_ptr<LoadedGame> game_;
  int screenWidth_ = 1920;
  int screenHeight_ = 1080;

 private:
  static nlohmann::json ReadJson(const std::filesystem::path& p) {
    std::ifstream in(p);
    return nlohmann::json::parse(in);
  }

  TempFolder folder_;
  std::filesystem::path content_;
  std::string shown_;
  int sceneFrame_ = 0;
};
