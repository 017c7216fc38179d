// Two-dimensional rigid-body physics: bodies (Rigidbody), colliders (circle,
// box, polygon, capsule, edge), radial force fields, contact and trigger
// notifications, gravity and the choice of stepping.
//
// Stepping. In the fixed mode the world advances in steps of 1/60 s taken
// from scaled game time (a time scale of 0 holds it), at most 5 steps per
// frame; time beyond that is dropped so a slow frame does not snowball. In
// the per-frame mode it takes one step a frame, of the frame's scaled time
// (at most 1/20 s). In the script mode the world stands still: nothing
// moves, nothing is reported, and the game never steps it.
//
// One step, in this order:
//   1. bodies follow their objects where game code moved them (position,
//      rotation, parent, scale) since the last step;
//   2. force fields push the bodies inside their colliders;
//   3. the world is integrated; contacts that begin are recorded;
//   4. objects follow the bodies that moved;
//   5. trigger overlaps that begin are found and recorded;
//   6. the recorded events are delivered, contacts first, each kind in the
//      order recorded.
//
// Notifications (Component::OnContactBegin, Component::OnTriggerBegin) run in
// step 6, when the world is unlocked: everything is safe inside them,
// including disabling colliders, changing body types, resizing, moving,
// deactivating or destroying objects. Each goes to the components of the
// collider's object and, when the collider sits on a child of its body's
// object, to the components of the body's object as well. An event is
// skipped when either of its colliders was disabled, or its object
// deactivated or destroyed, by an earlier delivery of the same step; a side
// whose object went inactive is not told.
//
// Ownership: components own their settings; the physics facility owns the
// world's bodies and shapes. The colliders and objects named in a Contact or
// passed to OnTriggerBegin stay valid until the end of the frame; do not keep
// them longer than their objects live.
//
// A contact begins once per pair of colliders while they keep touching
// (whatever number of parts a collider has); only solid colliders make
// contacts, and only where at least one body is dynamic. A trigger overlap
// begins once per pair of colliders of which at least one is a trigger and at
// least one body is not static, kinematic against kinematic included;
// colliders of the same body never meet. Both sides are told, each with the
// other collider. Overlaps are tested where the bodies stand after each step,
// not along their paths: a body crossing more than a trigger's thickness in
// one step can pass it unseen, so level bounds and water are made thick.
//
// Layers. Every collider is on a collision layer, 0 to 31 (0 unless set;
// the layer is the collider's own, not its object's). A table says which
// pairs of layers meet, all of them unless told otherwise. Colliders whose
// layers do not meet make no contact, no trigger overlap, and a force field's
// collider does not push a body through them; every other rule above still
// applies to the pairs that do meet. A change of a collider's layer or of the
// table counts from the next step: contacts and overlaps of pairs that no
// longer meet end there, and a pair that meets again while touching begins
// anew, as if it had just come together.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/math.h"

class Collider;
class Rigidbody;
class SceneObject;

// Fixed: steps of 1/60 s from scaled time. PerFrame: one step per frame, of
// the frame's scaled length (at most 1/20 s). Script: the world stands still.
enum class SimulationMode { Fixed, PerFrame, Script };

// One side's view of a contact that began.
struct Contact {
  Collider* collider = nullptr;  // this side's collider
  Collider* otherCollider = nullptr;
  SceneObject* otherObject = nullptr;   // the other collider's object
  Rigidbody* otherRigidbody = nullptr;  // the other collider's body, if any
  // The other side's velocity minus this side's, at the contact point, as the
  // bodies had it at the moment of impact (before the collision response).
  Vec2 relativeVelocity;
  Vec2 point;   // world position of a contact point
  Vec2 normal;  // unit normal pointing from the other collider toward this one
};

namespace Physics {
constexpr float kFixedStep = 1.f / 60.f;
constexpr int kMaxStepsPerFrame = 5;
constexpr float kMaxPerFrameStep = 1.f / 20.f;

Vec2 Gravity();
void SetGravity(Vec2 gravity);  // (0, -9.81) unless set

SimulationMode GetSimulationMode();
void SetSimulationMode(SimulationMode mode);

constexpr int kLayerCount = 32;
constexpr std::uint32_t kAllLayers = 0xffffffffu;
// The mask bit of a layer; 0 for a number outside 0..31.
constexpr std::uint32_t LayerBit(int layer) {
  return layer >= 0 && layer < kLayerCount ? std::uint32_t{1} << layer : 0;
}

// Whether colliders of layers a and b meet (the table is symmetric). Layers
// outside 0..31 meet nothing, and setting them does nothing.
void SetLayerCollision(int a, int b, bool collide);
bool LayersCollide(int a, int b);

// The enabled colliders of active objects (triggers included, edges never)
// on a layer of `layerMask` (bit i for layer i, see LayerBit) that contain
// the world point, in the order the colliders were created; the caller picks
// the topmost by its own drawing order. The layer table plays no part here.
// Bodies are brought up to date with their objects first, so a move made
// this frame counts.
std::vector<Collider*> OverlapPoint(Vec2 world, std::uint32_t layerMask = kAllLayers);
}  // namespace Physics

#include "platform/collider.h"
#include "platform/force_field.h"
#include "platform/rigidbody.h"
