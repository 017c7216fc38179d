// Tweens: values driven from where they stand to an end value over a time.
//
//   Tween::AnchorPosY(rect, 107.5f, 0.2f).SetDelay(2).SetId(3).OnComplete([this] { ... });
//   Tween::Scale(obj, 1.2f, 1.f).SetLoops(-1, LoopType::kYoyo);
//   SequenceHandle s = Tween::Sequence();
//   s.Append(Tween::LocalRotate(frame, -10, 0.15f)).AppendCallback([] { ... });
//
// A tween reads its start value when it starts, that is on its first update
// after its delay, so a value set between the call and that moment is where
// it starts from. Every tween runs on scaled game time (a time scale of 0
// holds all of them, also those of zero duration, which otherwise end on
// their first update). Tweens advance in the order they were made, so of two
// tweens of one value the later one wins; one made before the tween phase of
// a frame (in a per-frame step or a routine) advances in that same phase.
//
// Easing: kDefault is an out-quad (fast start, gentle stop); kLinear, the
// quad family or an authored AnimationCurve (platform/curve.h) may be given.
// Whatever the easing, the end of a pass writes the end value exactly.
// Rotations are plain degrees: a tween from 0 to -360 turns a whole circle.
//
// Loops: SetLoops(n) plays n passes (-1 without end); kRestart starts every
// pass from the start value, kYoyo plays every other pass backwards. The
// delay comes once, before the first pass.
//
// Callbacks, in this order when a pass ends: OnStepComplete (every pass,
// the last one included), then OnComplete (once, when every pass is done).
// They run from the tween phase of the frame (platform/scene.h), from
// Complete() or from the sweep, on the main thread. Inside them anything may
// be done: start, kill or complete tweens (the one running too). A tween
// started inside the tween phase gets its first update on the next frame.
// Kill never runs callbacks.
//
// Sequences: a timeline of tweens and callbacks. Append places a tween at the
// end of the timeline, Insert at a given time, PrependInterval (and
// SetDelay on a sequence) adds a lead-in that is replayed on every pass.
// A tween given to a sequence belongs to it from then on: set its delay,
// loops and easing before appending; endless loops inside a sequence are
// played once. A callback placed at time t runs when the playhead reaches t
// (again when a back-and-forth pass plays it backwards). A restarting pass
// first shows every tween of the sequence at its start value again.
//
// Targets and lifetime: every tween of a scene object or of a component has
// that object (or component) as its target. When an object is freed, its
// tweens and those of its components are dropped first, with no callback;
// a tween of a sequence is dropped alone and the sequence plays on. A Float
// tween whose setter reaches into an object must be given that object with
// SetTarget, or a weak owner with LinkTo.
//
// Ownership: the runtime's tween facility owns every tween and sequence and
// the callbacks given to them, until the tween ends. Handles are weak: they
// may outlive their tween (or the runtime); every call on a finished tween's
// handle does nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string_view>

#include "platform/assets.h"
#include "platform/curve.h"
#include "platform/math.h"

class Component;
class SceneObject;
// Targets of other facilities (platform/ui.h, sprite.h, camera.h, audio.h,
// rigidbody.h, collider.h).
class RectTransform;
class Graphic;
class Image;
class CanvasGroup;
class SpriteRenderer;
class Camera;
class AudioSource;
class Rigidbody;
class CircleCollider;

enum class Ease { kDefault, kLinear, kInQuad, kOutQuad, kInOutQuad };
enum class LoopType { kRestart, kYoyo };

// What every handle can do; it names one tween or sequence.
class TweenRef {
 public:
  TweenRef() = default;
  // True while the tween waits for its delay or plays.
  bool IsActive() const;
  // The identifier given with SetId (identifiers are 0 or more), or -1.
  int Id() const;
  // Jumps to the end (callbacks run) and ends the tween; a tween with endless
  // loops, or one inside a sequence, is left as it is.
  void Complete();
  void Kill();
  // Delay plus every pass; negative for endless loops.
  float TotalDuration() const;

  // Which record of which tween facility this names; an empty handle has
  // system 0. Set by the facility only.
  std::uint32_t system = 0;
  std::uint32_t index = 0;
  std::uint32_t generation = 0;
};

// Settings, chained: each returns the handle.
template <class Self>
class TweenSettings : public TweenRef {
 public:
  Self& SetDelay(float seconds);
  Self& SetId(int id);
  Self& SetEase(Ease ease);
  Self& SetEase(const AnimationCurve& curve);
  Self& SetLoops(int loops, LoopType type = LoopType::kRestart);
  Self& OnComplete(std::function<void()> callback);
  Self& OnStepComplete(std::function<void()> callback);
  // The key for Tween::KillTarget and the object whose freeing drops it.
  Self& SetTarget(SceneObject& object);
  Self& SetTarget(Component& component);
  // The tween is dropped, with no callback, once `owner` has expired.
  Self& LinkTo(std::weak_ptr<const void> owner);
  // A fixed start value in place of the one read when the tween starts.
  Self& SetFrom(float value);
  Self& SetFrom(Vec2 value);
  Self& SetFrom(Vec3 value);
  Self& SetFrom(ColorF value);

 private:
  Self& self() { return static_cast<Self&>(*this); }
};

class TweenHandle : public TweenSettings<TweenHandle> {};

class SequenceHandle : public TweenSettings<SequenceHandle> {
 public:
  SequenceHandle& Append(const TweenRef& tween);
  SequenceHandle& Insert(float atSeconds, const TweenRef& tween);
  SequenceHandle& AppendCallback(std::function<void()> callback);
  SequenceHandle& InsertCallback(float atSeconds, std::function<void()> callback);
  SequenceHandle& AppendInterval(float seconds);
  SequenceHandle& PrependInterval(float seconds);
};

namespace Tween {
// Any value, through a getter and a setter.
TweenHandle Float(std::function<float()> get, std::function<void(float)> set, float to, float seconds);
TweenHandle Vector2(std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to, float seconds);
TweenHandle Vector3(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to, float seconds);
TweenHandle Color(std::function<ColorF()> get, std::function<void(ColorF)> set, ColorF to, float seconds);

// Scene objects: world position, local position, local scale, rotation.
TweenHandle Move(SceneObject& object, Vec3 to, float seconds);
TweenHandle MoveX(SceneObject& object, float to, float seconds);
TweenHandle MoveY(SceneObject& object, float to, float seconds);
TweenHandle LocalMove(SceneObject& object, Vec3 to, float seconds);
TweenHandle LocalMoveX(SceneObject& object, float to, float seconds);
TweenHandle Scale(SceneObject& object, Vec3 to, float seconds);
TweenHandle Scale(SceneObject& object, float uniform, float seconds);  // z too
TweenHandle Rotate(SceneObject& object, float degrees, float seconds);
TweenHandle LocalRotate(SceneObject& object, float degrees, float seconds);

// Interface elements.
TweenHandle AnchorPos(RectTransform& rect, Vec2 to, float seconds);
TweenHandle AnchorPosX(RectTransform& rect, float to, float seconds);
TweenHandle AnchorPosY(RectTransform& rect, float to, float seconds);
TweenHandle Fill(Image& image, float to, float seconds);
TweenHandle Color(Graphic& graphic, ColorF to, float seconds);  // images and labels
TweenHandle Alpha(Graphic& graphic, float to, float seconds);
TweenHandle Alpha(CanvasGroup& group, float to, float seconds);

// Drawing.
TweenHandle Color(SpriteRenderer& sprite, ColorF to, float seconds);
TweenHandle Alpha(SpriteRenderer& sprite, float to, float seconds);
TweenHandle FieldOfView(Camera& camera, float to, float seconds);
// A material's float parameter, by property id (Material::PropertyToID) or
// name; materials live as long as the application, so it has no target.
TweenHandle MaterialFloat(MaterialRef material, int propertyId, float to, float seconds);
TweenHandle MaterialFloat(MaterialRef material, std::string_view name, float to, float seconds);

// Sound.
TweenHandle Volume(AudioSource& source, float to, float seconds);

// Physics: the body turns through MoveRotation, so contacts see the motion.
TweenHandle Rotate(Rigidbody& body, float degrees, float seconds);
TweenHandle Radius(CircleCollider& collider, float to, float seconds);

SequenceHandle Sequence();

void Kill(const TweenRef& tween);
// Kills the tweens whose target is `target`, or whose target is a component
// of the object `target` (also inside sequences).
void KillTarget(const void* target);
inline void KillTarget(const SceneObject& object) { KillTarget(static_cast<const void*>(&object)); }
inline void KillTarget(const Component& c) { KillTarget(static_cast<const void*>(&c)); }
void KillId(int id);
void KillAll();
// The sweep: every tween not carrying one of `keepIds` is completed (its end
// value written, its callbacks run; endless loops are not completed) and then
// killed. Tweens started by those callbacks are swept the same way, unless
// they carry a kept id, so that when it returns only kept tweens run (a
// chain that restarts itself for ever is killed after 64 rounds).
void CompleteAndKillAllExcept(std::initializer_list<int> keepIds);
// Reserves room for this many tweens and sequences at once; more still work.
void SetCapacity(int tweens, int sequences);
// Tweens and sequences waiting or playing (those inside sequences excluded).
int ActiveCount();
}  // namespace Tween
