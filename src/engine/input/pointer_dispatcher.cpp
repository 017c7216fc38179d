#include "engine/input/pointer_dispatcher.h"

#include <algorithm>
#include <climits>

#include "engine/physics/physics_system.h"
#include "engine/ui/ui_system.h"
#include "platform/collider.h"
#include "platform/drawable.h"
#include "platform/rigidbody.h"

namespace engine {

namespace {

// The sorting order the collider's object draws with, looking up the
// ancestors when the object itself draws nothing.
int DrawnSortingOrder(const SceneObject& object) {
  for (const SceneObject* o = &object; o; o = o->Parent()) {
    bool found = false;
    int best = INT_MIN;
    for (const auto& c : o->Components()) {
      auto* d = dynamic_cast<const Drawable*>(c.get());
      if (d && d->Enabled()) {
        best = std::max(best, d->SortingOrder());
        found = true;
      }
    }
    if (found) return best;
  }
  return INT_MIN;
}

// A key that compares as the object's place in the depth-first walk of
// `scene` (roots in their order, parents before children, children in
// sibling order): its root's place among the roots, then its place among its
// siblings at each level down. Empty, so before every other, for an object
// of another scene.
std::vector<std::size_t> WalkKey(const SceneObject& object, const Scene& scene) {
  std::vector<std::size_t> key;
  if (&object.GetScene() != &scene) return key;
  const SceneObject* o = &object;
  for (; o->Parent(); o = o->Parent()) {
    const auto& siblings = o->Parent()->Children();
    key.push_back(static_cast<std::size_t>(std::find(siblings.begin(), siblings.end(), o) - siblings.begin()));
  }
  std::size_t root = 0;
  for (const auto& other : scene.Objects()) {
    if (other.get() == o) break;
    if (!other->Parent()) ++root;
  }
  key.push_back(root);
  std::reverse(key.begin(), key.end());
  return key;
}

}  // namespace

Collider* PointerDispatcher::PickTopmost(const std::vector<Collider*>& hits) {
  if (hits.empty()) return nullptr;
  if (hits.size() == 1) return hits.front();
  // Only the few objects hit are placed in the walk, rather than numbering
  // the whole scene at every press.
  const Scene& scene = hits.front()->Object().GetScene();
  Collider* best = hits.front();
  int bestOrder = DrawnSortingOrder(best->Object());
  std::optional<std::vector<std::size_t>> bestKey;  // made when first needed
  for (std::size_t i = 1; i < hits.size(); ++i) {
    Collider* c = hits[i];
    int order = DrawnSortingOrder(c->Object());
    if (order < bestOrder) continue;
    if (order == bestOrder) {
      if (!bestKey) bestKey = WalkKey(best->Object(), scene);
      std::vector<std::size_t> key = WalkKey(c->Object(), scene);
      if (!(key > *bestKey)) continue;
      best = c;
      bestKey = std::move(key);
    } else {
      best = c;
      bestOrder = order;
      bestKey.reset();
    }
  }
  return best;
}

PointerDispatcher::Press* PointerDispatcher::Find(int id) {
  for (Press& p : presses_)
    if (p.id == id) return &p;
  return nullptr;
}

const PointerDispatcher::Press* PointerDispatcher::Find(int id) const {
  for (const Press& p : presses_)
    if (p.id == id) return &p;
  return nullptr;
}

Collider* PointerDispatcher::PressedCollider(int pointerId) const {
  const Press* p = Find(pointerId);
  return p ? p->target : nullptr;
}

bool PointerDispatcher::BlockedByInterface(int pointerId) const {
  const Press* p = Find(pointerId);
  return p && p->blocked;
}

bool PointerDispatcher::Dragging(int pointerId) const {
  const Press* p = Find(pointerId);
  return p && p->dragging;
}

void PointerDispatcher::Dispatch(const std::vector<PointerSample>& samples) {
  UiSystem* ui = Runtime::HasCurrent() ? Runtime::Current().Find<UiSystem>() : nullptr;
  // A target switched off since the last frame is lost for good, even if it
  // is back on by now.
  for (Press& p : presses_)
    if (p.target && !p.target->IsActive()) p.target = nullptr;
  // Presses are only nulled while hooks run (Forget), never erased, so the
  // references below stay valid; finished presses go at the end.
  for (const PointerSample& s : samples) {
    if (s.phase == TouchPhase::Began) {
      // A press still open under this id lost its release: start over.
      std::erase_if(presses_, [&](const Press& p) { return p.id == s.id; });
      Begin(s, ui);
      continue;
    }
    Press* p = Find(s.id);
    if (!p) continue;
    if (p->blocked) {
      if (ui && ui->OwnsPointer(s.id)) {
        if (s.phase == TouchPhase::Moved) ui->PointerMove(s.id, s.position);
        if (s.phase == TouchPhase::Ended) ui->PointerUp(s.id, s.position);
      }
      continue;
    }
    if (s.phase == TouchPhase::Moved) Move(*p, s);
    if (s.phase == TouchPhase::Ended) End(*p, s);
  }
  for (const PointerSample& s : samples)
    if (s.phase == TouchPhase::Ended) std::erase_if(presses_, [&](const Press& p) { return p.id == s.id; });
}

void PointerDispatcher::Begin(const PointerSample& s, UiSystem* ui) {
  Press p;
  p.id = s.id;
  p.pressPosition = s.position;
  if ((ui && ui->PointerDown(s.id, s.position)) || (uiBlocksPointer && uiBlocksPointer(s.position))) {
    p.blocked = true;
  } else if (PhysicsSystem* physics = PhysicsSystem::Find(); physics && screenToWorld) {
    if (std::optional<Vec2> world = screenToWorld(s.position)) {
      std::vector<Collider*> hits = physics->OverlapPoint(*world);
      // Half a finger on screen, as a distance on the play plane there.
      std::optional<Vec2> edge = screenToWorld(s.position + Vec2{fingerWidth / 2, 0});
      if (edge && fingerWidth > 0) {
        for (Collider* c : physics->FingerSizedNear(*world, (*edge - *world).Length()))
          if (std::find(hits.begin(), hits.end(), c) == hits.end()) hits.push_back(c);
      }
      p.target = PickTopmost(hits);
    }
  }
  presses_.push_back(p);
}

void PointerDispatcher::Move(Press& p, const PointerSample& s) {
  if (!p.target) return;
  if (!p.dragging) {
    if ((s.position - p.pressPosition).SqrLength() <= dragThreshold * dragThreshold) return;
    p.dragging = true;
    Send(p, Hook::DragStart, s);
  }
  Send(p, Hook::Drag, s);
}

void PointerDispatcher::End(Press& p, const PointerSample& s) {
  if (!p.target) return;
  Send(p, p.dragging ? Hook::DragEnd : Hook::Tap, s);
}

void PointerDispatcher::Send(Press& p, Hook hook, const PointerSample& s) {
  if (!p.target || !p.target->IsActive()) {
    p.target = nullptr;
    return;
  }
  PointerEvent e;
  e.pointerId = s.id;
  e.position = s.position;
  e.pressPosition = p.pressPosition;
  e.delta = s.delta;
  if (screenToWorld) e.worldPosition = screenToWorld(s.position);
  e.collider = p.target;

  SceneObject* objects[2] = {&p.target->Object(), nullptr};
  if (Rigidbody* body = p.target->AttachedRigidbody(); body && &body->Object() != objects[0])
    objects[1] = &body->Object();
  for (SceneObject* object : objects) {
    if (!object) continue;
    std::vector<Component*> components;
    for (const auto& c : object->Components()) components.push_back(c.get());
    for (Component* c : components) {
      // A hook may deactivate or free the target (Forget clears it).
      if (!p.target) return;
      if (!c->IsActive()) continue;
      switch (hook) {
        case Hook::Tap: ComponentEvents::Tap(*c, e); break;
        case Hook::DragStart: ComponentEvents::DragStart(*c, e); break;
        case Hook::Drag: ComponentEvents::Drag(*c, e); break;
        case Hook::DragEnd: ComponentEvents::DragEnd(*c, e); break;
      }
    }
  }
  if (p.target && !p.target->IsActive()) p.target = nullptr;
}

void PointerDispatcher::Forget(const Component& component) {
  for (Press& p : presses_)
    if (p.target == &component) p.target = nullptr;
}

void PointerDispatcher::Forget(const SceneObject& object) {
  for (Press& p : presses_)
    if (p.target && &p.target->Object() == &object) p.target = nullptr;
}

}  // namespace engine
