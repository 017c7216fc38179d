// A dynamic_cast of components that remembers, for each concrete class met,
// whether it is a T. The drawing and interface walks ask it of every
// component of every active object each frame, and a dynamic_cast that fails
// compares type names along the class tree, which costs more than the walk
// itself. Main thread only, like the walks.
#pragma once

#include <typeinfo>
#include <unordered_map>

#include "platform/scene.h"

namespace engine {

template <class T>
T* CastComponent(Component* c) {
  // Keyed by the address of the class's type_info: no name is hashed. Two
  // type_info objects of one class (possible across shared objects) only
  // cost an extra entry.
  static std::unordered_map<const std::type_info*, bool> known;
  const std::type_info* type = &typeid(*c);
  auto it = known.find(type);
  if (it == known.end()) it = known.emplace(type, dynamic_cast<T*>(c) != nullptr).first;
  return it->second ? static_cast<T*>(c) : nullptr;
}

// The object's first component that is a T, as SceneObject::GetComponent
// finds it, through CastComponent.
template <class T>
T* FindComponent(const SceneObject& object) {
  for (const auto& c : object.Components())
    if (T* t = CastComponent<T>(c.get())) return t;
  return nullptr;
}

}  // namespace engine
