// The platform/tween.h facade: handles and the generic tweens, forwarded to
// the runtime's TweenSystem.
#include <memory>
#include <vector>

#include "engine/tween/tween_access.h"
#include "engine/tween/tween_system.h"
#include "platform/tween.h"

namespace engine {

TweenSystem& Tweens() { return Runtime::Current().Get<TweenSystem>(); }

TweenSystem* TweensFor(const TweenRef& ref) {
  if (ref.system == 0 || !Runtime::HasCurrent()) return nullptr;
  TweenSystem* s = Runtime::Current().Find<TweenSystem>();
  return s && s->Serial() == ref.system ? s : nullptr;
}

TweenRecord* RecordOf(const TweenRef& ref) {
  TweenSystem* s = TweensFor(ref);
  return s ? s->Find(ref) : nullptr;
}

TweenHandle AsTween(const TweenRef& ref) {
  TweenHandle h;
  static_cast<TweenRef&>(h) = ref;
  return h;
}

}  // namespace engine

using engine::RecordOf;
using engine::TweensFor;

// ---- TweenRef ----

bool TweenRef::IsActive() const { return RecordOf(*this) != nullptr; }

int TweenRef::Id() const {
  const engine::TweenRecord* r = RecordOf(*this);
  return r ? r->id : engine::kNoTweenId;
}

void TweenRef::Complete() {
  if (engine::TweenSystem* s = TweensFor(*this)) s->Complete(*this);
}

void TweenRef::Kill() {
  if (engine::TweenSystem* s = TweensFor(*this)) s->Kill(*this);
}

float TweenRef::TotalDuration() const {
  const engine::TweenRecord* r = RecordOf(*this);
  if (!r) return 0;
  if (r->Endless() && r->duration > 0) return -1;
  return r->delay + r->duration * static_cast<float>(r->loops < 1 ? 1 : r->loops);
}

// ---- settings ----

template <class Self>
Self& TweenSettings<Self>::SetDelay(float seconds) {
  if (engine::TweenRecord* r = RecordOf(*this)) TweensFor(*this)->SetDelay(*r, seconds);
  return self();
}

template <class Self>
Self& TweenSettings<Self>::SetId(int id) {
  if (engine::TweenRecord* r = RecordOf(*this)) r->id = id;
  return self();
}

template <class Self>
Self& TweenSettings<Self>::SetEase(Ease ease) {
  if (engine::TweenRecord* r = RecordOf(*this)) {
    r->ease = ease;
    r->curve.reset();
  }
  return self();
}

template <class Self>
Self& TweenSettings<Self>::SetEase(const AnimationCurve& curve) {
  if (engine::TweenRecord* r = RecordOf(*this)) r->curve = std::make_shared<AnimationCurve>(curve);
  return self();
}

template <class Self>
Self& TweenSettings<Self>::SetLoops(int loops, LoopType type) {
  if (engine::TweenRecord* r = RecordOf(*this)) TweensFor(*this)->SetLoops(*r, loops, type);
  return self();
}

template <class Self>
Self& TweenSettings<Self>::OnComplete(std::function<void()> callback) {
  if (engine::TweenRecord* r = RecordOf(*this)) r->onComplete = std::move(callback);
  return self();
}

template <class Self>
Self& TweenSettings<Self>::OnStepComplete(std::function<void()> callback) {
  if (engine::TweenRecord* r = RecordOf(*this)) r->onStep = std::move(callback);
  return self();
}

template <class Self>
Self& TweenSettings<Self>::SetTarget(SceneObject& object) {
  if (engine::TweenRecord* r = RecordOf(*this)) TweensFor(*this)->SetTarget(*r, &object, &object);
  return self();
}

template <class Self>
Self& TweenSettings<Self>::SetTarget(Component& component) {
  if (engine::TweenRecord* r = RecordOf(*this)) TweensFor(*this)->SetTarget(*r, &component, &component.Object());
  return self();
}

template <class Self>
Self& TweenSettings<Self>::LinkTo(std::weak_ptr<const void> owner) {
  if (engine::TweenRecord* r = RecordOf(*this)) {
    r->guard = std::move(owner);
    r->guarded = true;
  }
  return self();
}

template <class Self>
Self& TweenSettings<Self>::SetFrom(float value) {
  if (engine::TweenRecord* r = RecordOf(*this)) TweensFor(*this)->SetFrom(*r, &value, 1);
  return self();
}

template <class Self>
Self& TweenSettings<Self>::SetFrom(Vec2 value) {
  const float v[2] = {value.x, value.y};
  if (engine::TweenRecord* r = RecordOf(*this)) TweensFor(*this)->SetFrom(*r, v, 2);
  return self();
}

template <class Self>
Self& TweenSettings<Self>::SetFrom(Vec3 value) {
  const float v[3] = {value.x, value.y, value.z};
  if (engine::TweenRecord* r = RecordOf(*this)) TweensFor(*this)->SetFrom(*r, v, 3);
  return self();
}

template <class Self>
Self& TweenSettings<Self>::SetFrom(ColorF value) {
  const float v[4] = {value.r, value.g, value.b, value.a};
  if (engine::TweenRecord* r = RecordOf(*this)) TweensFor(*this)->SetFrom(*r, v, 4);
  return self();
}

template class TweenSettings<TweenHandle>;
template class TweenSettings<SequenceHandle>;

// ---- sequences ----

SequenceHandle& SequenceHandle::Append(const TweenRef& tween) {
  if (engine::TweenSystem* s = TweensFor(*this)) s->Insert(*this, 0, tween, true);
  return *this;
}

SequenceHandle& SequenceHandle::Insert(float atSeconds, const TweenRef& tween) {
  if (engine::TweenSystem* s = TweensFor(*this)) s->Insert(*this, atSeconds, tween, false);
  return *this;
}

SequenceHandle& SequenceHandle::AppendCallback(std::function<void()> callback) {
  if (engine::TweenSystem* s = TweensFor(*this)) s->InsertCallback(*this, 0, std::move(callback), true);
  return *this;
}

SequenceHandle& SequenceHandle::InsertCallback(float atSeconds, std::function<void()> callback) {
  if (engine::TweenSystem* s = TweensFor(*this)) s->InsertCallback(*this, atSeconds, std::move(callback), false);
  return *this;
}

SequenceHandle& SequenceHandle::AppendInterval(float seconds) {
  if (engine::TweenSystem* s = TweensFor(*this)) s->AppendInterval(*this, seconds);
  return *this;
}

SequenceHandle& SequenceHandle::PrependInterval(float seconds) {
  if (engine::TweenSystem* s = TweensFor(*this)) s->PrependInterval(*this, seconds);
  return *this;
}

// ---- the facility ----

namespace Tween {

using engine::AsTween;
using engine::Tweens;

TweenHandle Float(std::function<float()> get, std::function<void(float)> set, float to, float seconds) {
  return AsTween(Tweens().CreateFloat(std::move(get), std::move(set), to, seconds));
}

TweenHandle Vector2(std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to, float seconds) {
  const float end[2] = {to.x, to.y};
  return AsTween(Tweens().CreateVector(
      2,
      [get = std::move(get)](float* v) {
        Vec2 p = get();
        v[0] = p.x;
        v[1] = p.y;
      },
      [set = std::move(set)](const float* v) {
        set({v[0], v[1]});
      },
      end, seconds));
}

TweenHandle Vector3(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to, float seconds) {
  const float end[3] = {to.x, to.y, to.z};
  return AsTween(Tweens().CreateVector(
      3,
      [get = std::move(get)](float* v) {
        Vec3 p = get();
        v[0] = p.x;
        v[1] = p.y;
        v[2] = p.z;
      },
      [set = std::move(set)](const float* v) {
        set({v[0], v[1], v[2]});
      },
      end, seconds));
}

TweenHandle Color(std::function<ColorF()> get, std::function<void(ColorF)> set, ColorF to, float seconds) {
  const float end[4] = {to.r, to.g, to.b, to.a};
  return AsTween(Tweens().CreateVector(
      4,
      [get = std::move(get)](float* v) {
        ColorF c = get();
        v[0] = c.r;
        v[1] = c.g;
        v[2] = c.b;
        v[3] = c.a;
      },
      [set = std::move(set)](const float* v) {
        set({v[0], v[1], v[2], v[3]});
      },
      end, seconds));
}

SequenceHandle Sequence() {
  SequenceHandle h;
  static_cast<TweenRef&>(h) = Tweens().CreateSequence();
  return h;
}

void Kill(const TweenRef& tween) {
  if (engine::TweenSystem* s = TweensFor(tween)) s->Kill(tween);
}

void KillTarget(const void* target) { Tweens().KillTarget(target); }
void KillId(int id) { Tweens().KillId(id); }
void KillAll() { Tweens().KillAll(); }

void CompleteAndKillAllExcept(std::initializer_list<int> keepIds) {
  const std::vector<int> keep(keepIds);
  Tweens().CompleteAndKillAllExcept(keep);
}

void SetCapacity(int tweens, int sequences) { Tweens().Reserve(tweens, sequences); }
int ActiveCount() { return Tweens().ActiveCount(); }

}  // namespace Tween

namespace engine {

TweenHandle TargetFloat(const void* target, const SceneObject* owner, std::function<float()> get,
                        std::function<void(float)> set, float to, float seconds) {
  TweenSystem& s = Tweens();
  TweenRef ref = s.CreateFloat(std::move(get), std::move(set), to, seconds);
  s.SetTarget(*s.Find(ref), target, owner);
  return AsTween(ref);
}

TweenHandle TargetVector(const void* target, const SceneObject* owner, int width, std::function<void(float*)> get,
                         std::function<void(const float*)> set, const float* to, float seconds) {
  TweenSystem& s = Tweens();
  TweenRef ref = s.CreateVector(width, std::move(get), std::move(set), to, seconds);
  s.SetTarget(*s.Find(ref), target, owner);
  return AsTween(ref);
}

}  // namespace engine
