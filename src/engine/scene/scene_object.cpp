#include <algorithm>
#include <atomic>
#include <cassert>

#include "engine/scene/runtime.h"
#include "platform/scene.h"

namespace {
// One counter for every transform change of the run: a stamp taken from it is
// larger than every earlier stamp, so the largest stamp along a chain of
// ancestors changes whenever any world transform on that chain may have.
std::uint64_t gTransformStamp = 0;

float SafeDivide(float a, float b) { return b != 0 ? a / b : 0.f; }
}  // namespace

SceneObject::SceneObject(Scene& scene, std::uint64_t id, std::string name)
    : scene_(&scene), id_(id), name_(std::move(name)) {
  transformVersion_ = ++gTransformStamp;
}

SceneObject::~SceneObject() = default;

void SceneObject::MarkTransformChanged() { transformVersion_ = ++gTransformStamp; }

// Lets a moved ancestor reach its descendants without visiting them: an object stamped 4 under a
// parent restamped 9 gives 9, which no longer matches a cache made at 4.
std::uint64_t SceneObject::TransformVersion() const {
  std::uint64_t v = transformVersion_;
  for (const SceneObject* p = parent_; p; p = p->parent_) v = std::max(v, p->transformVersion_);
  return v;
}

void SceneObject::SetLocalPosition(Vec3 p) {
  localPosition_ = p;
  MarkTransformChanged();
}

void SceneObject::SetLocalRotation(float degrees) {
  localRotation_ = degrees;
  MarkTransformChanged();
}

void SceneObject::SetLocalScale(Vec3 s) {
  localScale_ = s;
  MarkTransformChanged();
}

const SceneObject::World& SceneObject::WorldNow() const {
  const std::uint64_t version = TransformVersion();
  if (world_.version == version) return world_;
  // The same compositions as ever, parent first: position through the
  // parent's rotation and scale, rotations added, scales multiplied.
  if (parent_) {
    const World& p = parent_->WorldNow();
    world_.position = parent_->TransformPoint(localPosition_);
    world_.rotation = p.rotation + localRotation_;
    world_.scale = {p.scale.x * localScale_.x, p.scale.y * localScale_.y, p.scale.z * localScale_.z};
  } else {
    world_.position = localPosition_;
    world_.rotation = localRotation_;
    world_.scale = localScale_;
  }
  world_.version = version;
  return world_;
}

Vec3 SceneObject::Position() const { return parent_ ? WorldNow().position : localPosition_; }

void SceneObject::SetPosition(Vec3 world) { SetLocalPosition(parent_ ? parent_->InverseTransformPoint(world) : world); }

float SceneObject::Rotation() const { return parent_ ? WorldNow().rotation : localRotation_; }

void SceneObject::SetRotation(float worldDegrees) {
  SetLocalRotation(parent_ ? worldDegrees - parent_->Rotation() : worldDegrees);
}

Vec3 SceneObject::LossyScale() const { return parent_ ? WorldNow().scale : localScale_; }

Vec3 SceneObject::TransformPoint(Vec3 local) const {
  const World& w = WorldNow();
  // The turn is built only when a point is transformed and has its own stamp, so one rotation
  // serves many children. w refers to world_, so the lines below see the new turn.
  if (w.turnVersion != w.version) {
    world_.turn = Rotation2(w.rotation);
    world_.turnVersion = w.version;
  }
  const Vec3 s = w.scale;
  const Vec2 r = w.turn.Apply({local.x * s.x, local.y * s.y});
  const Vec3 p = w.position;
  return {p.x + r.x, p.y + r.y, p.z + local.z * s.z};
}

// Undoes TransformPoint in reverse order: position, rotation, scale. Unrotated at x 10 with scale
// 2, world x 16 gives (16 - 10) / 2 = 3. An axis of zero scale gives 0.
Vec3 SceneObject::InverseTransformPoint(Vec3 world) const {
  Vec3 p = Position();
  Vec3 s = LossyScale();
  Vec2 r = Rotate({world.x - p.x, world.y - p.y}, -Rotation());
  return {SafeDivide(r.x, s.x), SafeDivide(r.y, s.y), SafeDivide(world.z - p.z, s.z)};
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorld) {
  if (parent == parent_) return;
  for (SceneObject* p = parent; p; p = p->parent_) {
    assert(p != this && "an object cannot be parented under its own subtree");
    if (p == this) return;
  }
  Vec3 worldPos = Position();
  float worldRot = Rotation();
  Vec3 worldScale = LossyScale();

  if (parent_) {
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
  }
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);

  if (keepWorld) {
    Vec3 ps = parent_ ? parent_->LossyScale() : Vec3{1, 1, 1};
    localPosition_ = parent_ ? parent_->InverseTransformPoint(worldPos) : worldPos;
    localRotation_ = parent_ ? worldRot - parent_->Rotation() : worldRot;
    localScale_ = {SafeDivide(worldScale.x, ps.x), SafeDivide(worldScale.y, ps.y), SafeDivide(worldScale.z, ps.z)};
  }
  MarkTransformChanged();
  engine::MarkHierarchyChanged();
  RefreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

int SceneObject::SiblingIndex() const {
  if (!parent_) {
    auto roots = scene_->Roots();
    return static_cast<int>(std::find(roots.begin(), roots.end(), this) - roots.begin());
  }
  const auto& sib = parent_->children_;
  return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

void SceneObject::SetSiblingIndex(int index) {
  if (!parent_) return;  // roots keep their creation order
  auto& sib = parent_->children_;
  sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
  // The bound is taken after the removal. For the first of three children SetAsLastSibling passes
  // 3, two remain, and the clamp to 2 inserts at the end.
  index = std::clamp(index, 0, static_cast<int>(sib.size()));
  sib.insert(sib.begin() + index, this);
  engine::MarkHierarchyChanged();
}

void SceneObject::SetAsLastSibling() {
  if (parent_) SetSiblingIndex(static_cast<int>(parent_->children_.size()));
}

// Depth first: a child's whole subtree is searched before the next child, so a deep match under
// the first child wins over a direct second child. The object's own name is not tested.
SceneObject* SceneObject::Find(std::string_view name) const {
  for (SceneObject* child : children_) {
    if (child->name_ == name) return child;
    if (SceneObject* found = child->Find(name)) return found;
  }
  return nullptr;
}

bool SceneObject::IsDestroyed() const {
  for (const SceneObject* p = this; p; p = p->parent_)
    if (p->destroyed_) return true;
  return false;
}

void SceneObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  RefreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

void SceneObject::ActivateComponent(Component& c) {
  if (!c.created_) {
    // Set before the hook, as activeCalled_ is below, so that a hook which triggers activation
    // again does not run twice.
    c.created_ = true;
    c.OnCreate();
  }
  // Tested after OnCreate, which may have disabled the component or switched its object off.
  if (c.enabled_ && !c.activeCalled_ && c.object_->activeInHierarchy_) {
    c.activeCalled_ = true;
    if (!c.started_) engine::Runtime::Current().Scenes().AwaitFirstFrame(c);
    c.OnActivate();
  }
}

// Activation runs parents before children and, within an object, components in
// the order they were added. A hook may change activation again: each step
// re-checks the state it relies on instead of trusting the one it started with.
void SceneObject::RefreshActive(bool parentActive) {
  bool now = parentActive && activeSelf_ && !held_;
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  // By index, since a hook may add components and make the vector grow. AttachComponent has
  // already activated such an addition, so the loop's call on it does nothing.
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component& c = *components_[i];
    if (activeInHierarchy_ != now) return;  // a hook flipped us back
    if (now) {
      ActivateComponent(c);
    } else if (c.activeCalled_) {
      c.activeCalled_ = false;
      c.OnDeactivate();
    }
  }
  for (std::size_t i = 0; i < children_.size(); ++i) {
    if (activeInHierarchy_ != now) return;
    children_[i]->RefreshActive(activeInHierarchy_);
  }
}

void SceneObject::AttachComponent(std::unique_ptr<Component> component) {
  Component& c = *component;
  c.object_ = this;
  engine::SceneSystem& scenes = engine::Runtime::Current().Scenes();
  c.id_ = scenes.NextComponentId();
  components_.push_back(std::move(component));
  if (activeInHierarchy_) ActivateComponent(c);
}

// ---- Component ----

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // On an inactive object only the flag changes; ActivateComponent reads it when the object
  // activates.
  if (!object_ || !object_->ActiveInHierarchy()) return;
  if (enabled) {
    SceneObject::ActivateComponent(*this);
  } else if (activeCalled_) {
    activeCalled_ = false;
    OnDeactivate();
  }
}
