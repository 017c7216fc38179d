// A headless runtime with the authored content and every template
// registered, and the match controller's neighbours laid out as the match
// scene has them: the camera with Camara, the match interface with UIManager,
// the card bar with GameManagerCartas, the audio player, and GameManager
// itself. The progress asset is the game's own; Datos::datos points at it
// without reading any file.
//
// StartMatch() activates the controller (its creation step runs) and runs
// the first frame, so the level build, the slingshot and the roster exist.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "data/datos.h"
#include "engine/headless/headless_runtime.h"
#include "flight/ball.h"
#include "flight/camara.h"
#include "flight/game_manager.h"
#include "flight/honda.h"
#include "hud/game_manager_cartas.h"
#include "hud/templates/match_interface.h"
#include "hud/ui_manager.h"
#include "menu/audio_manager.h"
#include "menu/level_manager.h"
#include "menu/templates/audio_manager_template.h"
#include "platform/assets.h"
#include "platform/camera.h"
#include "platform/material.h"
#include "platform/physics.h"
#include "platform/scene.h"
#include "platform/template_registry.h"
#include "platform/time.h"
#include "platform/ui.h"
#include "scenes/game_setup.h"

namespace flight_test {

constexpr float kFrame = 1.f / 60.f;

class MatchPartsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AssetRegistry::Get().Clear();
    TemplateRegistry::Get().Clear();
    Material::ResetAll();
    rt_ = engine::MakeHeadlessRuntime();
    GameResult loaded = LoadGame(TIRACHINAS_CONTENT_DIR);
    ASSERT_TRUE(loaded.ok()) << loaded.error;
    game_ = std::move(loaded.game);
    LevelManager::nivel = 1;
    GameManager::juegoEstado = false;
    // Held still until the level's dissolve lets it run, as the game's
    // start-up configuration holds it (else the level falls before its ground
    // is laid).
    Physics::SetSimulationMode(SimulationMode::Script);

    Scene& scene = SceneManager::ActiveScene();
    SceneObject& datosObject = scene.CreateObject("Datos");
    datosObject.SetActive(false);
    Datos::datos = &datosObject.AddComponent<Datos>(&game_->datosSO);

    audio = AudioManagerTemplate(&game_->audioManagerSO).Instantiate(scene).GetComponent<AudioManager>();

    SceneObject& camObject = scene.CreateObject("Camara");
    camObject.SetTag("MainCamera");
    camObject.SetActive(false);
    camera = &camObject.AddComponent<Camera>();
    camara = &camObject.AddComponent<Camara>();
    camara->contenedorDatos = &content().contenedorDatos;

    SceneObject& canvasObject = scene.CreateObject("Canvas");
    canvasObject.SetActive(false);
    canvasObject.AddComponent<Canvas>();
    SceneObject& bar = scene.CreateObject("HudPersonajes", &canvasObject);
    barra = &bar.AddComponent<RectTransform>();
    barra->SetAnchoredPosition({0, -150});
    ui = &canvasObject.AddComponent<UIManager>();
    ui->contenedorDatos = &content().contenedorDatos;
    BuildMatchInterface(canvasObject, *ui);
    textoScore = ui->textoScore;
    cartas = &canvasObject.AddComponent<GameManagerCartas>();
    cartas->hudPersonajes = barra;

    SceneObject& gmObject = scene.CreateObject("GameManager");
    gmObject.SetActive(false);
    gm = &gmObject.AddComponent<GameManager>();
    gm->contenedorDatos = &content().contenedorDatos;
    gm->objectPollingSO = &content().objectPollingSO;
    gm->explosiones = &content().fondos.find(kFondosExplosiones)->second;
    gm->explosioneshabilidad = &content().fondos.find(kFondosExplosionesHabilidad)->second;
  }

  void TearDown() override {
    rt_.runtime.reset();  // the scene goes before the content it points into
    game_.reset();
    GameManager::gameManager = nullptr;
    GameManager::juegoEstado = false;
    Honda::honda = nullptr;
    Camara::camara = nullptr;
    UIManager::uIManager = nullptr;
    GameManagerCartas::gameManagerCartas = nullptr;
    AudioManager::audioManager = nullptr;
    Datos::datos = nullptr;
    LevelManager::nivel = 1;
    AssetRegistry::Get().Clear();
    TemplateRegistry::Get().Clear();
    Material::ResetAll();
  }

  // Activates the camera, the interface and the controller in the scene's
  // order and runs the first frame.
  void StartMatch() {
    camara->Object().SetActive(true);
    ui->Object().SetActive(true);
    gm->Object().SetActive(true);
    RunFrame();
  }

  void RunFrame() { rt_->RunFrame(); }
  void RunFrames(int n) { rt_->RunFrames(n); }
  // Runs frames until `seconds` of game time have passed since `from`.
  void RunUntil(double from, double seconds) {
    while (Time::TimeSinceStart() - from < seconds - 1e-5) rt_->RunFrame();
  }
  double Now() const { return Time::TimeSinceStart(); }

  Content& content() { return *game_->content; }
  LoadedGame& game() { return *game_; }
  const engine::HeadlessRuntime& runtime() const { return rt_; }

  GameManager* gm = nullptr;
  Camara* camara = nullptr;
  Camera* camera = nullptr;
  UIManager* ui = nullptr;
  Text* textoScore = nullptr;
  GameManagerCartas* cartas = nullptr;
  RectTransform* barra = nullptr;
  AudioManager* audio = nullptr;

 private:
  std::unique_ptr<LoadedGame> game_;
  engine::HeadlessRuntime rt_;
};

}  // namespace flight_test
