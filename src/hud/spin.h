// Turns its object about z at a steady rate of game time while active: the
// glow behind a star on the win screen. Plain decoration; nothing reads it.
#pragma once

#include "platform/scene.h"
#include "platform/time.h"

class Spin : public Component {
 public:
  float degreesPerSecond = 30;

 protected:
  void OnFrame() override {
    Object().SetLocalRotation(Object().LocalRotation() + degreesPerSecond * Time::DeltaTime());
  }
};
