#include <algorithm>
#include <cstdio>

#include "engine/scene/runtime.h"

namespace engine {

SceneSystem::SceneSystem(Runtime& runtime) : runtime_(runtime) {}

SceneSystem::~SceneSystem() { FreeAll(); }

void SceneSystem::FreeAll() {
  if (!active_) return;
  // Free every object while the modules still exist, so that they can drop
  // what they hold on each.
  std::vector<SceneObject*> roots = active_->Roots();
  for (SceneObject* root : roots) FreeObject(*root);
  active_.reset();
}

void SceneSystem::Register(int buildIndex, std::string name, SceneManager::SceneBuilder build) {
  builders_[buildIndex] = Registered{std::move(name), std::move(build)};
}

Scene& SceneSystem::Active() {
  if (!active_) active_ = std::make_unique<Scene>(-1, "Untitled");
  return *active_;
}

Scene& SceneSystem::LoadNow(int buildIndex) {
  SwapScene(buildIndex);
  return *active_;
}

std::shared_ptr<const SceneManager::LoadOperation> SceneSystem::LoadAsync(int buildIndex) {
  if (!builders_.count(buildIndex)) {
    std::fprintf(stderr, "scene: no scene registered with build index %d\n", buildIndex);
    auto failed = std::make_shared<SceneManager::LoadOperation>();
    return failed;  // never completes, as a request for a missing scene does nothing
  }
  pendingLoad_ = buildIndex;
  pendingLoadFrame_ = runtime_.Time().frameCount;
  pendingOp_ = std::make_shared<SceneManager::LoadOperation>();
  return pendingOp_;
}

void SceneSystem::AwaitFirstFrame(Component& component) { awaitingStart_.emplace(component.id_, &component); }

// In creation order, over the components that existed when the phase began:
// one activated during the phase starts in it if it comes later in that
// order, as a walk over every component would find it.
void SceneSystem::FirstFramePhase() {
  const std::uint64_t lastAtStart = lastComponentId_;
  std::uint64_t passed = 0;
  for (auto it = awaitingStart_.upper_bound(passed); it != awaitingStart_.end() && it->first <= lastAtStart;
       it = awaitingStart_.upper_bound(passed)) {
    passed = it->first;
    Component* c = it->second;
    if (c->started_ || !c->activeCalled_) {
      awaitingStart_.erase(it);
      continue;
    }
    // Activated but not active now (a hook switched its object back in the
    // middle of an activation): it waits, as its activation will not come
    // again.
    if (!c->IsActive()) continue;
    awaitingStart_.erase(it);
    c->started_ = true;
    const auto at = std::lower_bound(frameSteps_.begin(), frameSteps_.end(), c->id_,
                                     [](const auto& entry, std::uint64_t id) { return entry.first < id; });
    frameSteps_.insert(at, {c->id_, c});
    c->OnFirstFrame();
  }
}

void SceneSystem::FramePhase() {
  // Entries are only nulled while the phase runs, never added or moved.
  for (std::size_t i = 0; i < frameSteps_.size(); ++i) {
    Component* c = frameSteps_[i].second;
    if (!c || !c->activeCalled_ || !c->IsActive()) continue;
    c->OnFrame();
    // Still there (not freed by its own step) and it was the base's step.
    if (frameSteps_[i].second == c && c->baseFrameStep_) {
      frameSteps_[i].second = nullptr;
      frameStepHoles_ = true;
    }
  }
}

void SceneSystem::Forget(Component& component) {
  awaitingStart_.erase(component.id_);
  if (!component.started_) return;
  const auto at = std::lower_bound(frameSteps_.begin(), frameSteps_.end(), component.id_,
                                   [](const auto& entry, std::uint64_t id) { return entry.first < id; });
  if (at != frameSteps_.end() && at->second == &component) {
    at->second = nullptr;
    frameStepHoles_ = true;
  }
}

void SceneSystem::RequestDestroy(SceneObject& object, double at) {
  if (at <= runtime_.Time().time) object.destroyed_ = true;
  pendingDestroy_.emplace_back(at, &object);
}

void SceneSystem::MakePersistent(SceneObject& object) {
  if (object.Parent()) object.SetParent(nullptr, true);
  object.persistent_ = true;
}

// Frees `object` and its subtree: components are deactivated (parents first),
// then told they are destroyed, then the modules drop what points at them, then
// the memory goes (children first).
void SceneSystem::FreeObject(SceneObject& object) {
  object.destroyed_ = true;
  if (object.activeSelf_) {
    object.SetActive(false);
  }
  std::vector<SceneObject*> subtree;
  std::vector<SceneObject*> stack{&object};
  while (!stack.empty()) {
    SceneObject* o = stack.back();
    stack.pop_back();
    o->destroyed_ = true;
    subtree.push_back(o);
    for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(*it);
  }
  for (SceneObject* o : subtree) {
    for (std::size_t i = 0; i < o->components_.size(); ++i) {
      Component& c = *o->components_[i];
      if (c.activeCalled_) {
        c.activeCalled_ = false;
        c.OnDeactivate();
      }
      if (c.created_) c.OnDestroy();
    }
  }
  for (SceneObject* o : subtree) {
    for (auto& c : o->components_) {
      for (auto& m : runtime_.Modules()) m->BeforeFreeComponent(*c);
      Forget(*c);
    }
    for (auto& m : runtime_.Modules()) m->BeforeFree(*o);
  }
  for (auto& entry : pendingDestroy_)
    if (std::find(subtree.begin(), subtree.end(), entry.second) != subtree.end()) entry.second = nullptr;

  if (object.parent_) {
    auto& sib = object.parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), &object), sib.end());
    object.parent_ = nullptr;
  }
  Scene& scene = *object.scene_;
  for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
    SceneObject* o = *it;
    auto& objs = scene.objects_;
    auto found = std::find_if(objs.begin(), objs.end(), [o](const auto& p) { return p.get() == o; });
    if (found != objs.end()) objs.erase(found);
  }
}

void SceneSystem::EndOfFramePhase(double now) {
  // Destruction may ask for more destruction (OnDestroy): repeat until no
  // request is due.
  for (;;) {
    std::vector<SceneObject*> due;
    for (auto& entry : pendingDestroy_) {
      if (entry.second && entry.first <= now) {
        due.push_back(entry.second);
        entry.second = nullptr;
      }
    }
    pendingDestroy_.erase(std::remove_if(pendingDestroy_.begin(), pendingDestroy_.end(),
                                         [](const auto& e) { return e.second == nullptr; }),
                          pendingDestroy_.end());
    if (due.empty()) break;
    for (SceneObject* o : due) {
      // An ancestor freed earlier in this loop took it along.
      // Compare addresses only: `o` may already be freed.
      bool alive = false;
      for (const auto& obj : Active().objects_)
        if (obj.get() == o) {
          alive = true;
          break;
        }
      if (alive) FreeObject(*o);
    }
  }
  if (frameStepHoles_) {
    std::erase_if(frameSteps_, [](const auto& entry) { return entry.second == nullptr; });
    frameStepHoles_ = false;
  }

  if (pendingLoad_ >= 0 && runtime_.Time().frameCount > pendingLoadFrame_) {
    int index = pendingLoad_;
    auto op = pendingOp_;
    pendingLoad_ = -1;
    pendingOp_.reset();
    SwapScene(index);
    if (op) op->isDone = true;
  }
}

// The new scene is made, the persistent roots move into it with their
// subtrees, the old scene's other objects are freed, then the new scene's
// authored objects are laid out and started together.
void SceneSystem::SwapScene(int buildIndex) {
  auto found = builders_.find(buildIndex);
  std::string name = found != builders_.end() ? found->second.name : "Untitled";
  auto next = std::make_unique<Scene>(buildIndex, name);

  if (active_) {
    std::vector<SceneObject*> moving;
    for (SceneObject* root : active_->Roots())
      if (root->persistent_ && !root->destroyed_) moving.push_back(root);
    for (SceneObject* root : moving) {
      std::vector<SceneObject*> stack{root};
      while (!stack.empty()) {
        SceneObject* o = stack.back();
        stack.pop_back();
        o->scene_ = next.get();
        for (SceneObject* c : o->children_) stack.push_back(c);
      }
    }
    auto& objs = active_->objects_;
    for (auto it = objs.begin(); it != objs.end();) {
      if ((*it)->scene_ == next.get()) {
        next->objects_.push_back(std::move(*it));
        it = objs.erase(it);
      } else {
        ++it;
      }
    }
    for (SceneObject* root : active_->Roots()) FreeObject(*root);
  }
  active_ = std::move(next);
  active_->createdCount_ = 0;
  MarkHierarchyChanged();
  if (found != builders_.end() && found->second.build) {
    active_->suspended_ = true;
    found->second.build(*active_);
    active_->suspended_ = false;
    for (SceneObject* root : active_->Roots()) {
      if (!root->held_) continue;
      root->held_ = false;
      root->RefreshActive(true);
    }
  }
}

}  // namespace engine
