#include <algorithm>

#include "engine/scene/runtime.h"
#include "platform/scene.h"

Scene::Scene(int buildIndex, std::string name) : buildIndex_(buildIndex), name_(std::move(name)) {}

Scene::~Scene() = default;

SceneObject& Scene::CreateObject(std::string name, SceneObject* parent) {
  engine::SceneSystem& scenes = engine::Runtime::Current().Scenes();
  auto owned = std::unique_ptr<SceneObject>(new SceneObject(*this, scenes.NextObjectId(), std::move(name)));
  SceneObject& obj = *owned;
  objects_.push_back(std::move(owned));
  ++createdCount_;
  if (suspended_ && !parent) obj.held_ = true;
  obj.parent_ = parent;
  if (parent) parent->children_.push_back(&obj);
  obj.activeInHierarchy_ = (parent ? parent->activeInHierarchy_ : true) && !obj.held_;
  return obj;
}

std::vector<SceneObject*> Scene::Roots() const {
  std::vector<SceneObject*> roots;
  for (const auto& o : objects_)
    if (!o->parent_) roots.push_back(o.get());
  return roots;
}

SceneObject* Scene::Find(std::string_view name) const {
  for (SceneObject* root : Roots()) {
    // A match below an earlier root wins over a later root of the same name.
    if (root->Name() == name) return root;
    if (SceneObject* found = root->Find(name)) return found;
  }
  return nullptr;
}

SceneObject& ObjectTemplate::Instantiate(SceneObject* parent) const {
  return Instantiate(parent ? parent->GetScene() : SceneManager::ActiveScene(), parent);
}

// The root is held inactive while the builder lays out the tree, then takes
// the active flag the builder left on it and the lifecycle runs over the tree.
SceneObject& ObjectTemplate::Instantiate(Scene& scene, SceneObject* parent) const {
  SceneObject& root = scene.CreateObject(name_, parent);
  root.held_ = true;
  // CreateObject may already have set this to true. Objects the builder creates under the root
  // copy the false.
  root.activeInHierarchy_ = false;
  if (build_) build_(root);
  root.held_ = false;
  root.RefreshActive(parent ? parent->ActiveInHierarchy() : true);
  return root;
}

void Destroy(SceneObject& object, float delaySeconds) {
  engine::Runtime& rt = engine::Runtime::Current();
  // The due time is in scaled game time: at 10 with a delay of 2 it is 12, and a time scale of 0
  // keeps it from coming. A negative delay counts as none.
  rt.Scenes().RequestDestroy(object, rt.Time().time + std::max(0.f, delaySeconds));
}

void DontDestroyOnLoad(SceneObject& object) { engine::Runtime::Current().Scenes().MakePersistent(object); }

namespace SceneManager {
// Registrations belong to the current runtime and end with it.
void Register(int buildIndex, std::string name, SceneBuilder build) {
  engine::Runtime::Current().Scenes().Register(buildIndex, std::move(name), std::move(build));
}
Scene& ActiveScene() { return engine::Runtime::Current().Scenes().Active(); }
std::shared_ptr<const LoadOperation> LoadSceneAsync(int buildIndex) {
  return engine::Runtime::Current().Scenes().LoadAsync(buildIndex);
}
int SceneCountInBuildSettings() { return engine::Runtime::Current().Scenes().RegisteredCount(); }
}  // namespace SceneManager
