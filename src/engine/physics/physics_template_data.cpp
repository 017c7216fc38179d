#include "engine/physics/physics_template_data.h"

#include <mutex>

#include "engine/scene/param_reader.h"
#include "platform/physics.h"

namespace engine {
namespace {

// The settings every collider shares, starting from a collider's defaults.
struct ColliderValues {
  bool trigger, usedByForceField;
  Vec2 offset;
  float friction, bounciness;
  int layer;

  // Taking the starting values from a real collider keeps its defaults in one place: a changed
  // default in the component carries over here without an edit.
  explicit ColliderValues(const Collider& d)
      : trigger(d.IsTrigger()),
        usedByForceField(d.UsedByForceField()),
        offset(d.Offset()),
        friction(d.Friction()),
        bounciness(d.Bounciness()),
        layer(d.Layer()) {}

  // The reader works on the members in place, so a member holds its default until a value is read
  // into it. The layer is bounded by 0 and kLayerCount - 1, the indices of the layer matrix.
  void Read(ParamReader& r) {
    r.Bool("trigger", trigger);
    r.Bool("usedByForceField", usedByForceField);
    r.Vector("offset", offset);
    r.Number("friction", friction, 0);
    r.Number("bounciness", bounciness, 0);
    r.Integer("layer", layer, 0, Physics::kLayerCount - 1);
  }

  void Apply(Collider& c) const {
    c.SetTrigger(trigger);
    c.SetUsedByForceField(usedByForceField);
    c.SetOffset(offset);
    c.SetFriction(friction);
    c.SetBounciness(bounciness);
    c.SetLayer(layer);
  }
};

// A collider type whose own shape is one value read by `readShape` and set by
// `setShape`.
template <class T, class Shape, class ReadShape, class SetShape>
void RegisterCollider(const char* type, Shape (T::*getShape)() const, ReadShape readShape, SetShape setShape) {
  TemplateData::RegisterComponentReader(type, ComponentReaderFor<T>([=](ParamReader& r) -> std::function<void(T&)> {
                                          const T defaults;
                                          ColliderValues common(defaults);
                                          common.Read(r);
                                          auto shape = (defaults.*getShape)();
                                          readShape(r, shape);
                                          return [common, shape, setShape](T& c) {
                                            common.Apply(c);
                                            setShape(c, shape);
                                          };
                                        }));
}

std::function<void(Rigidbody&)> ReadRigidbody(ParamReader& r) {
  const Rigidbody d;
  BodyType type = d.GetBodyType();
  float mass = d.Mass(), gravityScale = d.GravityScale();
  float linearDamping = d.LinearDamping(), angularDamping = d.AngularDamping();
  bool bullet = d.IsBullet();
  unsigned constraints = d.Constraints();
  // Velocity and spin start at zero here rather than from the default component, unlike the
  // settings above.
  Vec2 velocity;
  float angularVelocity = 0;
  r.Choice("bodyType", type,
           {{"Dynamic", BodyType::Dynamic}, {"Kinematic", BodyType::Kinematic}, {"Static", BodyType::Static}});
  r.Number("mass", mass);
  // The body clamps a mass of 0 or less to a speck; in a description it is a
  // slip, not a wish.
  if (mass <= 0) r.Fail("mass", "expected a number above 0");
  r.Number("gravityScale", gravityScale);
  r.Number("linearDamping", linearDamping, 0);
  r.Number("angularDamping", angularDamping, 0);
  r.Bool("bullet", bullet);
  r.Flags("constraints", constraints,
          {{"FreezePositionX", kFreezePositionX},
           {"FreezePositionY", kFreezePositionY},
           {"FreezeRotation", kFreezeRotation},
           {"FreezePosition", kFreezePosition},
           {"FreezeAll", kFreezeAll}});
  r.Vector("velocity", velocity);
  r.Number("angularVelocity", angularVelocity);
  return [=](Rigidbody& b) {
    // The order matters: SetVelocity and SetAngularVelocity drop the locked axes of a Dynamic
    // body, so type and constraints must be in place first. With Dynamic, FreezePositionX and a
    // velocity of (3, 2), the body ends with (0, 2); with the velocity set earlier, the stored
    // value would keep its 3.
    b.SetBodyType(type);
    b.SetMass(mass);
    b.SetGravityScale(gravityScale);
    b.SetLinearDamping(linearDamping);
    b.SetAngularDamping(angularDamping);
    b.SetBullet(bullet);
    b.SetConstraints(constraints);
    b.SetVelocity(velocity);
    b.SetAngularVelocity(angularVelocity);
  };
}

std::function<void(ForceField&)> ReadForceField(ParamReader& r) {
  const ForceField d;
  float magnitude = d.ForceMagnitude();
  ForceFalloff falloff = d.Falloff();
  r.Number("magnitude", magnitude);
  r.Choice("falloff", falloff,
           {{"None", ForceFalloff::None},
            {"InverseLinear", ForceFalloff::InverseLinear},
            {"InverseSquare", ForceFalloff::InverseSquare}});
  return [=](ForceField& f) {
    f.SetForceMagnitude(magnitude);
    f.SetFalloff(falloff);
  };
}

void RegisterAll() {
  TemplateData::RegisterComponentReader("Rigidbody", ComponentReaderFor<Rigidbody>(ReadRigidbody));
  TemplateData::RegisterComponentReader("ForceField", ComponentReaderFor<ForceField>(ReadForceField));
  RegisterCollider(
      "CircleCollider", &CircleCollider::Radius, [](ParamReader& r, float& radius) { r.Number("radius", radius, 0); },
      [](CircleCollider& c, float radius) { c.SetRadius(radius); });
  RegisterCollider(
      "BoxCollider", &BoxCollider::Size, [](ParamReader& r, Vec2& size) { r.Vector("size", size, 0); },
      [](BoxCollider& c, Vec2 size) { c.SetSize(size); });
  RegisterCollider(
      "CapsuleCollider", &CapsuleCollider::Size, [](ParamReader& r, Vec2& size) { r.Vector("size", size, 0); },
      [](CapsuleCollider& c, Vec2 size) { c.SetSize(size); });
  RegisterCollider(
      "PolygonCollider", &PolygonCollider::Points,
      [](ParamReader& r, std::vector<Vec2>& points) { r.Points("points", points, 3); },
      [](PolygonCollider& c, const std::vector<Vec2>& points) { c.SetPoints(points); });
  RegisterCollider(
      "EdgeCollider", &EdgeCollider::Points,
      [](ParamReader& r, std::vector<Vec2>& points) { r.Points("points", points, 2); },
      [](EdgeCollider& c, const std::vector<Vec2>& points) { c.SetPoints(points); });
}

}  // namespace

void RegisterPhysicsComponentFactories() {
  static std::once_flag once;
  // Concurrent first callers wait here until registration has finished, so none goes on with half
  // of the readers in place. If RegisterAll throws, the flag stays unset and the next call tries
  // again.
  std::call_once(once, RegisterAll);
}

}  // namespace engine
