// The scene graph: scene objects, their components and their lifecycle.
//
// A SceneObject is a node with a name, a tag, a transform (position, rotation
// about z in degrees, scale), a parent and ordered children, and an active
// flag. Components attach behaviour to it. A Scene owns its objects at stable
// addresses; an object owns its components. Objects are never freed during a
// frame: Destroy() flags them and they go at the end of the frame, so plain
// pointers between objects of one scene stay valid until then.
//
// Lifecycle of a component (every hook runs on the main thread):
//   OnCreate      once, when the component is created on an object that is
//                 active in the hierarchy; on an inactive object, at its first
//                 activation instead.
//   OnActivate    each time it becomes active in the hierarchy, also right
//                 after OnCreate on an active object.
//   OnDeactivate  each time it stops being active in the hierarchy (its
//                 object or an ancestor deactivated, or it is destroyed while
//                 active).
//   OnFirstFrame  once, in the first-frame phase of the first frame on which
//                 it is active; it always runs before its first OnFrame. An
//                 object instantiated and deactivated at once gets it only on
//                 a frame after its first activation.
//   OnFrame       each frame while active. The base's does nothing and
//                 tells the engine so: a component that keeps it is not
//                 called again (an override does not call the base's).
//   OnDestroy     once, when its object is freed at the end of the frame (only
//                 if OnCreate ran).
// Within one object, hooks run in the order the components were added; over a
// subtree, parents before children, children in sibling order. Objects and
// components created inside a hook are created at once (their OnCreate and
// OnActivate run inside the call that creates them); their OnFirstFrame waits
// for the next first-frame phase.
//
// One frame, in this order (Runtime::RunFrame):
//   1. time: the frame time is read and scaled by the time scale;
//   2. fixed physics steps, each followed by the delivery of the contact and
//      trigger events recorded during it (OnContactBegin, OnTriggerBegin);
//   3. input: the backend's touches and pointer are read and pointer events
//      are delivered (OnTap, OnDragStart, OnDrag, OnDragEnd); then work
//      handed over from other threads runs, rewarded-video events among it
//      (engine/scene/main_thread_queue.h, platform/ads.h);
//   4. first-frame steps (OnFirstFrame) of components active and not started;
//   5. per-frame steps (OnFrame), in creation order;
//   6. timed-routine resumptions whose waits are over;
//   7. tween updates, with their callbacks;
//   8. destructions whose time has come (routines and tweens that point at a
//      destroyed object are dropped first), then a finished scene load;
//   9. drawing.
// Loops over components, routines and tweens work on the set that existed
// when the phase began: entries added during a phase wait for the next frame,
// entries removed or deactivated during a phase are skipped.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/math.h"

class Component;
class Scene;
class SceneObject;
class Collider;
struct Contact;
struct PointerEvent;
namespace engine {
class Runtime;
class SceneSystem;
}  // namespace engine

class SceneObject {
 public:
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;
  ~SceneObject();

  std::uint64_t Id() const { return id_; }  // unique for the run, in creation order
  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }

  // Transform. Local values are relative to the parent; world values are
  // composed through every ancestor (position through the parent's rotation
  // and scale, rotations added, scales multiplied).
  Vec3 LocalPosition() const { return localPosition_; }
  void SetLocalPosition(Vec3 p);
  float LocalRotation() const { return localRotation_; }
  void SetLocalRotation(float degrees);
  Vec3 LocalScale() const { return localScale_; }
  void SetLocalScale(Vec3 s);
  Vec3 Position() const;
  void SetPosition(Vec3 world);
  float Rotation() const;
  void SetRotation(float worldDegrees);
  Vec3 LossyScale() const;
  // Maps a point between this object's local space and the world.
  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;
  // Counts every change of this object's own local transform or parent; a
  // reader that caches world values compares the counters of the ancestors.
  std::uint64_t TransformVersion() const;

  // Hierarchy. SetParent(nullptr) makes the object a root of its scene.
  // keepWorld: true keeps the world position, rotation and scale (the local
  // values are recomputed); false keeps the local values.
  SceneObject* Parent() const { return parent_; }
  void SetParent(SceneObject* parent, bool keepWorld = true);
  int ChildCount() const { return static_cast<int>(children_.size()); }
  SceneObject* Child(int index) const { return children_.at(static_cast<std::size_t>(index)); }
  const std::vector<SceneObject*>& Children() const { return children_; }
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  // The first descendant (depth first) with this name, or nullptr.
  SceneObject* Find(std::string_view name) const;

  // Activation. The own flag is what SetActive set; the object is active in
  // the hierarchy when it and every ancestor are active.
  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  // Components. AddComponent constructs T with the arguments, attaches it and
  // runs OnCreate and OnActivate at once if the object is active.
  template <class T, class... Args>
  T& AddComponent(Args&&... args);
  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  Scene& GetScene() const { return *scene_; }
  // True once Destroy has been asked for this object or an ancestor.
  bool IsDestroyed() const;

 private:
  friend class Scene;
  friend class ObjectTemplate;
  friend class engine::SceneSystem;
  friend class Component;
  SceneObject(Scene& scene, std::uint64_t id, std::string name);
  void AttachComponent(std::unique_ptr<Component> component);
  void RefreshActive(bool parentActive);
  void MarkTransformChanged();
  static void ActivateComponent(Component& c);
  // World values, composed once for each TransformVersion they stand for
  // and kept until it changes: an object read many times a frame (a deep
  // interface element, a body's child) is not composed again through every
  // ancestor on each read. The turn is made when a point is mapped.
  struct World {
    std::uint64_t version = 0;  // none yet: stamps start at 1
    Vec3 position{};
    float rotation = 0;
    Vec3 scale{1, 1, 1};
    std::uint64_t turnVersion = 0;
    Rotation2 turn{0.f};
  };
  const World& WorldNow() const;

  Scene* scene_;
  std::uint64_t id_;
  std::string name_;
  std::string tag_;
  Vec3 localPosition_{};
  float localRotation_ = 0;
  Vec3 localScale_{1, 1, 1};
  std::uint64_t transformVersion_ = 0;
  mutable World world_;
  SceneObject* parent_ = nullptr;
  std::vector<SceneObject*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroyed_ = false;
  bool persistent_ = false;
  // Held objects count as inactive while a template or a scene layout builds
  // their tree, so that no component starts before the whole tree exists.
  bool held_ = false;
};

// Base of every behaviour. Hooks are protected and called by the engine only.
// Warning on every hook: do not free memory the engine holds; destroy objects
// with Destroy(), which waits for the end of the frame.
class Component {
 public:
  virtual ~Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  SceneObject& Object() const { return *object_; }
  // The component's own switch; a disabled component gets no per-frame step
  // and counts as inactive. Changing it runs OnActivate / OnDeactivate.
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled and its object active in the hierarchy.
  bool IsActive() const { return enabled_ && object_ && object_->ActiveInHierarchy(); }
  std::uint64_t Id() const { return id_; }

  // Timed routines (platform/routine.h) owned by this component.
  class RoutineHandle StartRoutine(class TimedRoutine routine);
  void StopAllRoutines();

 protected:
  Component() = default;

  virtual void OnCreate() {}
  virtual void OnActivate() {}
  virtual void OnDeactivate() {}
  virtual void OnFirstFrame() {}
  virtual void OnFrame() { baseFrameStep_ = true; }
  virtual void OnDestroy() {}
  // Physics notifications, delivered after the step that found them, when the
  // world may be changed freely (platform/physics.h).
  virtual void OnContactBegin(const Contact&) {}
  virtual void OnTriggerBegin(Collider& /*other*/) {}
  // Pointer events on a collider of this object (platform/input.h).
  virtual void OnTap(const PointerEvent&) {}
  virtual void OnDragStart(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnDragEnd(const PointerEvent&) {}

 private:
  friend class SceneObject;
  friend class engine::SceneSystem;
  friend class ComponentEvents;
  SceneObject* object_ = nullptr;
  std::uint64_t id_ = 0;
  bool enabled_ = true;
  bool created_ = false;
  bool activeCalled_ = false;  // OnActivate ran and OnDeactivate not yet
  bool started_ = false;
  bool baseFrameStep_ = false;  // the base's OnFrame ran: nothing to do each frame
};

// Lets engine facilities (physics, input) call the protected hooks.
class ComponentEvents {
 public:
  static void ContactBegin(Component& c, const Contact& contact) { c.OnContactBegin(contact); }
  static void TriggerBegin(Component& c, Collider& other) { c.OnTriggerBegin(other); }
  static void Tap(Component& c, const PointerEvent& e) { c.OnTap(e); }
  static void DragStart(Component& c, const PointerEvent& e) { c.OnDragStart(e); }
  static void Drag(Component& c, const PointerEvent& e) { c.OnDrag(e); }
  static void DragEnd(Component& c, const PointerEvent& e) { c.OnDragEnd(e); }
};

// A scene: its root objects and the objects it owns. Scenes are registered by
// build index with a builder that lays out their authored objects.
class Scene {
 public:
  explicit Scene(int buildIndex, std::string name);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  int BuildIndex() const { return buildIndex_; }
  const std::string& Name() const { return name_; }

  // A new empty object, active, at the origin; parent nullptr makes a root.
  SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
  std::vector<SceneObject*> Roots() const;
  // Every object of the scene not yet freed, in creation order.
  const std::vector<std::unique_ptr<SceneObject>>& Objects() const { return objects_; }
  // The first object with this name (depth first from the roots), or nullptr.
  SceneObject* Find(std::string_view name) const;
  // Objects created in this scene since it was loaded.
  std::uint64_t CreatedCount() const { return createdCount_; }

 private:
  friend class SceneObject;
  friend class engine::SceneSystem;
  int buildIndex_;
  std::string name_;
  std::vector<std::unique_ptr<SceneObject>> objects_;
  std::uint64_t createdCount_ = 0;
  // While the scene's authored objects are being laid out, new roots are held
  // inactive; the lifecycle runs over them once all of them exist.
  bool suspended_ = false;
};

// A reusable description of an object tree, built in code or from data, that
// can be instantiated any number of times. The builder makes the tree under
// `root` (already created, inactive while the builder runs, so no component
// of it starts before the whole tree is there) and returns nothing; the root
// then takes its final active flag and the lifecycle runs over the tree.
class ObjectTemplate {
 public:
  using Builder = std::function<void(SceneObject& root)>;
  ObjectTemplate() = default;
  ObjectTemplate(std::string name, Builder build) : name_(std::move(name)), build_(std::move(build)) {}
  const std::string& Name() const { return name_; }
  bool IsValid() const { return static_cast<bool>(build_); }
  // Instantiates the tree in the active scene. With a parent, the template's
  // local transform is kept under it.
  SceneObject& Instantiate(SceneObject* parent = nullptr) const;
  SceneObject& Instantiate(Scene& scene, SceneObject* parent = nullptr) const;

 private:
  std::string name_;
  Builder build_;
};

// Destroys an object and its subtree at the end of this frame, or after
// `delaySeconds` of game time.
void Destroy(SceneObject& object, float delaySeconds = 0);
// Keeps a root object (and its subtree) alive across scene loads.
void DontDestroyOnLoad(SceneObject& object);

// Scenes by build index (menu 0, match 1).
namespace SceneManager {
using SceneBuilder = std::function<void(Scene&)>;
void Register(int buildIndex, std::string name, SceneBuilder build);
Scene& ActiveScene();
// Starts loading; the new scene replaces the old one at the end of a later
// frame (objects of the old scene go, persistent ones move over). The handle
// reports completion.
struct LoadOperation {
  bool isDone = false;
};
std::shared_ptr<const LoadOperation> LoadSceneAsync(int buildIndex);
int SceneCountInBuildSettings();
}  // namespace SceneManager

// ---- template definitions ----

template <class T, class... Args>
T& SceneObject::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "T must derive from Component");
  auto owned = std::make_unique<T>(std::forward<Args>(args)...);
  T& ref = *owned;
  AttachComponent(std::move(owned));
  return ref;
}

template <class T>
T* SceneObject::GetComponent() const {
  for (const auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get())) return t;
  return nullptr;
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return nullptr;
  if (T* t = GetComponent<T>()) return t;
  for (SceneObject* child : children_)
    if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  if (!includeInactive && !activeInHierarchy_) return out;
  for (const auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  for (SceneObject* child : children_) {
    auto more = child->GetComponentsInChildren<T>(includeInactive);
    out.insert(out.end(), more.begin(), more.end());
  }
  return out;
}
