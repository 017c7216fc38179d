// A runtime with only the physics facility, a fixed 1/60 s frame and helpers
// to lay out bodies; Listener records what a scene object is told.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/physics/physics_system.h"
#include "engine/scene/runtime.h"
#include "platform/physics.h"

struct Listener : Component {
  struct Touch {
    std::string otherName;
    std::string otherTag;
    float sqrSpeed;
    Vec2 normal;
  };
  std::vector<Touch> contacts;
  std::vector<std::string> triggers;  // other collider's object name + ":" + tag
  std::function<void(const Contact&)> onContact;
  std::function<void(Collider&)> onTrigger;

  void OnContactBegin(const Contact& c) override {
    contacts.push_back({c.otherObject->Name(), c.otherCollider->Tag(), c.relativeVelocity.SqrLength(), c.normal});
    if (onContact) onContact(c);
  }
  void OnTriggerBegin(Collider& other) override {
    triggers.push_back(other.Object().Name() + ":" + other.Tag());
    if (onTrigger) onTrigger(other);
  }
};

class PhysicsTest : public ::testing::Test {
 protected:
  engine::Runtime runtime;
  engine::PhysicsSystem& physics = runtime.AddModule<engine::PhysicsSystem>();
  Scene& scene = runtime.Scenes().Active();

  SceneObject& Object(const std::string& name, Vec2 at, const std::string& tag = "") {
    SceneObject& o = scene.CreateObject(name);
    o.SetPosition({at, 0});
    o.SetTag(tag);
    return o;
  }
  // A flat two-sided ground at y = 0 from x = -50 to 50, laid left to right.
  SceneObject& Ground() {
    SceneObject& g = Object("ground", {0, 0}, "Ground");
    g.AddComponent<EdgeCollider>(std::vector<Vec2>{{-50, 0}, {0, 0}, {50, 0}});
    return g;
  }
  SceneObject& Box(const std::string& name, Vec2 at, BodyType type = BodyType::Dynamic, Vec2 size = {1, 1}) {
    SceneObject& o = Object(name, at);
    o.AddComponent<Rigidbody>().SetBodyType(type);
    o.AddComponent<BoxCollider>(size);
    return o;
  }
  Rigidbody& Body(SceneObject& o) { return *o.GetComponent<Rigidbody>(); }
  void Frames(int n) { runtime.RunFrames(n); }
};
