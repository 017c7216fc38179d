// Tweens of scene objects: world and local position, local scale, rotation.
#include "engine/tween/tween_access.h"
#include "platform/scene.h"
#include "platform/tween.h"

namespace Tween {

using engine::TargetFloat;
using engine::TargetVector;

namespace {
TweenHandle Vec3Of(SceneObject& o, Vec3 to, float seconds, Vec3 (SceneObject::*get)() const,
                   void (SceneObject::*set)(Vec3)) {
  const float end[3] = {to.x, to.y, to.z};
  SceneObject* p = &o;
  return TargetVector(
      p, p, 3,
      [p, get](float* v) {
        Vec3 a = (p->*get)();
        v[0] = a.x;
        v[1] = a.y;
        v[2] = a.z;
      },
      [p, set](const float* v) {
        (p->*set)({v[0], v[1], v[2]});
      },
      end, seconds);
}
}  // namespace

TweenHandle Move(SceneObject& object, Vec3 to, float seconds) {
  return Vec3Of(object, to, seconds, &SceneObject::Position, &SceneObject::SetPosition);
}

TweenHandle LocalMove(SceneObject& object, Vec3 to, float seconds) {
  return Vec3Of(object, to, seconds, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition);
}

TweenHandle Scale(SceneObject& object, Vec3 to, float seconds) {
  return Vec3Of(object, to, seconds, &SceneObject::LocalScale, &SceneObject::SetLocalScale);
}

// The axes share an end value, but each starts from its own: with a scale of (1, 2, 1) and uniform
// 3, x starts at 1 and y at 2.
TweenHandle Scale(SceneObject& object, float uniform, float seconds) {
  return Scale(object, Vec3{uniform, uniform, uniform}, seconds);
}

// One axis moves; the others keep whatever they hold at each step, so
// another tween or the game may move them meanwhile.
TweenHandle AxisMove(SceneObject& object, float Vec3::*axis, bool local, float to, float seconds) {
  SceneObject* p = &object;
  // Captures by value, because copies of it live on in both lambdas after this function has
  // returned.
  auto read = [p, local] { return local ? p->LocalPosition() : p->Position(); };
  return TargetFloat(
      p, p, [read, axis] { return read().*axis; },
      [p, read, axis, local](float value) {
        // Reads the whole vector again at each step: at (1, 5, 0) a new x of 2 writes (2, 5, 0),
        // and a y changed since the last step survives.
        Vec3 a = read();
        a.*axis = value;
        if (local)
          p->SetLocalPosition(a);
        else
          p->SetPosition(a);
      },
      to, seconds);
}

TweenHandle MoveX(SceneObject& object, float to, float seconds) {
  return AxisMove(object, &Vec3::x, false, to, seconds);
}

TweenHandle MoveY(SceneObject& object, float to, float seconds) {
  return AxisMove(object, &Vec3::y, false, to, seconds);
}

TweenHandle LocalMoveX(SceneObject& object, float to, float seconds) {
  return AxisMove(object, &Vec3::x, true, to, seconds);
}

// The angle is passed on as a plain number, and nothing here picks the shorter way round: a target
// of 10 stays 10 even for an object standing at 350.
TweenHandle Rotate(SceneObject& object, float degrees, float seconds) {
  SceneObject* p = &object;
  return TargetFloat(
      p, p, [p] { return p->Rotation(); }, [p](float d) { p->SetRotation(d); }, degrees, seconds);
}

TweenHandle LocalRotate(SceneObject& object, float degrees, float seconds) {
  SceneObject* p = &object;
  return TargetFloat(
      p, p, [p] { return p->LocalRotation(); }, [p](float d) { p->SetLocalRotation(d); }, degrees, seconds);
}

}  // namespace Tween
