// The physics facility: owns the Box2D world, steps it, keeps bodies and
// scene objects in agreement and delivers the recorded notifications.
// platform/physics.h gives the order of one step.
//
// Components reach it through Runtime::Current().Find<PhysicsSystem>() when
// they become active; with no PhysicsSystem in the runtime they only keep
// their settings. Nothing here may be called while the world steps (only the
// contact recorder runs then, and it only records).
#pragma once

#include <box2d/box2d.h>

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/physics/contact_recorder.h"
#include "engine/physics/physics_body.h"
#include "engine/scene/runtime.h"
#include "platform/physics.h"

namespace engine {

// Box2D's profiling timer made still (engine/physics/box2d_timer.cpp).
void StillBox2dTimer();

// Told around step 6 of a step (the delivery of its recorded events to the
// components' hooks) when the step has events to deliver, so that a tool can
// tell the game's reactions from the physics itself. Runs on the main
// thread; it must not touch the world or the scene.
class DeliveryObserver {
 public:
  virtual ~DeliveryObserver() = default;
  virtual void DeliveryBegins() = 0;
  virtual void DeliveryEnds() = 0;
};

class PhysicsSystem : public FrameModule {
 public:
  PhysicsSystem();
  ~PhysicsSystem() override;

  static PhysicsSystem* Find();

  // FrameModule
  void PhysicsPhase(float scaledDelta) override;
  void BeforeFreeComponent(Component& component) override;

  b2World& World() { return *world_; }
  Vec2 Gravity() const;
  void SetGravity(Vec2 gravity);
  SimulationMode Mode() const { return mode_; }
  void SetMode(SimulationMode mode);
  // Runs one fixed step with its notifications, whatever the mode (tests,
  // tools and benchmarks).
  void Step(float seconds);
  std::vector<Collider*> OverlapPoint(Vec2 world, std::uint32_t layerMask = Physics::kAllLayers);
  // The active finger-sized colliders (platform/collider.h) whose centre
  // (the middle of the box around their shape) lies within `radius` of the
  // world point, in the order of their ids.
  std::vector<Collider*> FingerSizedNear(Vec2 world, float radius);
  void SetLayerCollision(int a, int b, bool collide);
  bool LayersCollide(int a, int b) const { return layers_.Collide(a, b); }
  // Bodies follow objects that game code moved since the last step.
  void SyncFromObjects();
  int StepCount() const { return stepCount_; }
  // nullptr (the default) tells no one; the observer must outlive the
  // facility or be taken back first.
  void SetDeliveryObserver(DeliveryObserver* observer) { observer_ = observer; }

  // Called by the components.
  void RigidbodyActivated(Rigidbody& rb);
  void RigidbodyDeactivated(Rigidbody& rb);
  void RigidbodySettingsChanged(Rigidbody& rb);
  void ForgetRigidbody(Rigidbody& rb);
  void ColliderActivated(Collider& c);
  void ColliderDeactivated(Collider& c);
  void ColliderShapeChanged(Collider& c);
  void ColliderLayerChanged(Collider& c);
  void ForgetCollider(Collider& c);
  void ForceFieldActivated(ForceField& f);
  void ForceFieldDeactivated(ForceField& f);
  // Moves a Rigidbody's body to its object at once (teleports).
  void RigidbodyTeleported(Rigidbody& rb);

 private:
  PhysicsBody& EnsureBody(Rigidbody& rb);
  PhysicsBody* FindOwningBody(Collider& c);
  void Attach(Collider& c);
  void Detach(Collider& c);
  void BuildFixtures(Collider& c);
  void DestroyFixtures(Collider& c);
  void DestroyBody(PhysicsBody& body);
  void RegisterBody(PhysicsBody& body);
  void UnregisterBody(PhysicsBody& body);
  void ApplyForceFields();
  void PrepareMoves(float seconds);
  void SyncToObjects();
  void TeleportToObject(PhysicsBody& body);
  void SyncColliderVersions(PhysicsBody& body);
  void FindTriggerOverlaps();
  template <class Accept, class Visit>
  void ForEachOverlap(Collider& c, Accept&& accept, Visit&& visit);
  template <class Accept, class Visit>
  void ForEachMovingOverlap(Collider& c, Accept&& accept, Visit&& visit);
  void Deliver();
  bool ColliderLive(const Collider& c) const;
  void Refilter(Collider& c);
  void FindRefilteredPairs();

  std::unique_ptr<b2World> world_;
  LayerMatrix layers_;
  ContactRecorder recorder_{layers_};
  b2Body* ground_ = nullptr;  // the anchor of the lock joints
  SimulationMode mode_ = SimulationMode::Fixed;
  double accumulator_ = 0;
  int stepCount_ = 0;
  std::uint64_t nextBodyId_ = 0;
  std::vector<std::unique_ptr<PhysicsBody>> bodies_;               // by id
  std::vector<Collider*> triggers_;                                // enabled trigger colliders, by id
  std::vector<Collider*> offsetColliders_;                         // on a child of their body's object
  std::vector<ForceField*> fields_;                                // active fields, by id
  std::vector<std::pair<std::uint64_t, std::uint64_t>> overlaps_;  // last step's
  std::vector<std::pair<Collider*, Collider*>> triggerEvents_;
  DeliveryObserver* observer_ = nullptr;
  bool delivering_ = false;
  bool refiltered_ = false;  // pairs to look for again before the next step
  // The trigger pass's memory (physics_events.cpp): where the bodies that
  // move stood at the last pass, and what each static trigger found then.
  struct MovingPose {
    const b2Body* body;
    b2Vec2 position;
    float angle;
    std::uint64_t shapeVersion;
    bool operator==(const MovingPose&) const = default;
  };
  struct TriggerCache {
    b2Vec2 position;
    float angle = 0;
    std::uint64_t shapeVersion = 0, filterVersion = 0;
    std::vector<std::pair<Collider*, Collider*>> found;
  };
  std::vector<MovingPose> movingPoses_, movingPosesBefore_;
  std::map<std::uint64_t, TriggerCache> triggerCaches_;  // by trigger id
  std::uint64_t filterVersion_ = 0;                      // counts the changes of colliders and layers
};

}  // namespace engine
