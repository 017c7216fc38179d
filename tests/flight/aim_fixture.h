// The match fixture with the level built and the physics running, and a
// pointer that works the slingshot and taps characters through the input
// facility, as a player's mouse or finger would: world points are turned
// into screen pixels through the game camera, queued, and a frame is run.
#pragma once

#include <functional>
#include <string>

#include "engine/input/input_system.h"
#include "flight/ball.h"
#include "flight/game_manager.h"
#include "flight/honda.h"
#include "match_parts_fixture.h"
#include "platform/camera.h"
#include "platform/rigidbody.h"

namespace flight_test {

class AimTest : public MatchPartsTest {
 protected:
  // The match past its build (physics on, anchor taken), with the launches
  // the card deck dealt a new player: the four of type 0.
  void StartReady() {
    StartMatch();
    RunUntil(0, 2.6);
  }
  // Loads type `tipo` into the current slot and runs its first frame.
  Ball& Load(int tipo) {
    Ball& b = *gm->pelotas[static_cast<std::size_t>(gm->contadorPersonajes)];
    gm->SeleccionarPersonajeBoton(tipo);
    RunFrame();
    return b;
  }

  Honda& honda() { return *Honda::honda; }
  Vec2 Anchor() { return honda().anchorPos; }
  Vec2 Pouch() { return honda().Object().Position().xy(); }

  Vec2 Screen(Vec2 world) {
    const Vec3 s = camera->WorldToScreenPoint({world.x, world.y, 0});
    return {s.x, s.y};
  }
  void Send(const engine::InputEvent& e) { engine::InputSystem::Find()->Queue(e); }

  // The mouse, one event a frame.
  void Press(Vec2 world) {
    Send(engine::InputEvent::MouseMove(Screen(world)));
    Send(engine::InputEvent::MouseDown(0, Screen(world)));
    RunFrame();
    at_ = world;
  }
  void MoveTo(Vec2 world) {
    Send(engine::InputEvent::MouseMove(Screen(world)));
    RunFrame();
    at_ = world;
  }
  void Lift() {
    Send(engine::InputEvent::MouseUp(0, Screen(at_)));
    RunFrame();
  }
  // Presses the pouch and moves to the anchor plus `offset` in `steps` moves.
  void Pull(Vec2 offset, int steps = 6) {
    const Vec2 from = Pouch(), to = Anchor() + offset;
    Press(from);
    for (int i = 1; i <= steps; ++i) MoveTo(Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
  }
  void PullAndRelease(Vec2 offset) {
    Pull(offset);
    Lift();
  }
  // A click on the character where it will stand after the next step.
  void TapOn(const Ball& b) {
    Press(b.Object().Position().xy() + b.rb->Velocity() * kFrame);
    Lift();
  }

  // Frames run until `done` holds (at most `limit`); -1 if it never does.
  int FramesUntil(const std::function<bool()>& done, int limit = 2000) {
    for (int n = 0; n <= limit; ++n) {
      if (done()) return n;
      RunFrame();
    }
    return -1;
  }

  int SoundCount(const std::string& clip) const {
    int n = 0;
    for (const auto& r : runtime().Sounds()) n += r.clip == clip;
    return n;
  }

 private:
  Vec2 at_;
};

}  // namespace flight_test
