// The shop screens in their stand-in menu (shops_host.h) on a headless
// 1920 x 1080 runtime, with the authored content and a fresh data folder.
//
// Open() loads the menu stand-in (Datos reads the folder's files), lets the
// test set the player's progress, then runs the first frame, on which the
// screens evaluate their controls. Press(name) taps the centre of the named
// element as a finger would and runs the frames that deliver the tap.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "data/progress_file.h"
#include "engine/ads/ads_system.h"
#include "engine/ads/scripted_ads_driver.h"
#include "engine/headless/headless_runtime.h"
#include "platform/assets.h"
#include "platform/files.h"
#include "platform/template_registry.h"
#include "platform/time.h"
#include "shops_host.h"
#include "temp_folder.h"

class ShopsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AssetRegistry::Get().Clear();
    TemplateRegistry::Get().Clear();
    Files::SetPersistentDataPath(folder.Path());
    GameResult loaded = LoadGame(TIRACHINAS_CONTENT_DIR);
    ASSERT_TRUE(loaded.ok()) << loaded.error;
    game = std::move(loaded.game);
  }
  void TearDown() override {
    rt.runtime.reset();
    Files::SetPersistentDataPath("");
  }

  // `progress` may change the player's record before the first frame.
  void Open(const std::function<void(DatosManager&)>& progress = {}, engine::HeadlessOptions options = {}) {
    rt = engine::MakeHeadlessRuntime(std::move(options));
    host.Register(*game);
    rt->Scenes().LoadNow(ShopsHost::kSceneIndex);
    if (progress) progress(Progress());
    rt->RunFrame();
  }

  DatosManager& Progress() { return game->datosSO.datosManager; }
  const PreciosPersonajes& Prices(int tipo) { return game->datosSO.preciosPersonajes[static_cast<std::size_t>(tipo)]; }
  const PreciosMejorasHonda& SlingshotPrices() { return game->datosSO.preciosMejorasHonda; }
  engine::ScriptedAdsDriver& AdDriver() { return static_cast<engine::ScriptedAdsDriver&>(rt.ads->Driver()); }

  SceneObject& Find(const std::string& name) {
    SceneObject* o = SceneManager::ActiveScene().Find(name);
    EXPECT_NE(o, nullptr) << name;
    return *o;
  }
  Button& ButtonOf(const std::string& name) { return *Find(name).GetComponent<Button>(); }
  Text& TextOf(const std::string& name) { return *Find(name).GetComponent<Text>(); }
  bool Usable(const std::string& name) { return ButtonOf(name).IsUsable(); }

  // A tap at the centre of `name` on the next frame, lifted on the one
  // after, then one more frame.
  void Press(const std::string& name) {
    const auto corners = Find(name).GetComponent<RectTransform>()->ScreenCorners();
    const int frame = Time::FrameCount() + 1;
    rt.Script().Tap(frame, kFinger, (corners[0] + corners[2]) / 2);
    rt->RunFrames(3);
  }
  void RunSeconds(float seconds) { rt->RunForSeconds(seconds); }

  // The progress file as the game would read it back; a missing file leaves
  // the new-player record.
  DatosManager Stored() {
    DatosManager stored;
    auto bytes = Files::ReadAllBytes(folder / "12122222.json");
    if (!bytes.missing) {
      EXPECT_TRUE(bytes.Ok()) << bytes.error;
      EXPECT_EQ(ProgressFile::Decode(bytes.data, stored), "");
    }
    return stored;
  }

  int Played(const std::string& clip) const {
    int n = 0;
    for (const auto& s : rt.Sounds()) n += s.clip == clip;
    return n;
  }

  static constexpr int kFinger = 3;
  TempFolder folder;
  std::unique_ptr<LoadedGame> game;
  engine::HeadlessRuntime rt;
  ShopsHost host;
};
