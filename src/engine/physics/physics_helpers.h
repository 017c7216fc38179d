// Small helpers shared by the files of the physics system.
#pragma once

#include <algorithm>
#include <vector>

#include "platform/scene.h"

namespace engine {

// Keeps `list` ordered by Id(), so that iteration never depends on addresses.
template <class T>
void InsertById(std::vector<T*>& list, T* item) {
  auto it = std::lower_bound(list.begin(), list.end(), item, [](const T* a, const T* b) { return a->Id() < b->Id(); });
  if (it == list.end() || *it != item) list.insert(it, item);
}

template <class T>
void EraseItem(std::vector<T*>& list, T* item) {
  list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

inline Vec2 WorldScale(const SceneObject& o) {
  Vec3 s = o.LossyScale();
  return {s.x, s.y};
}

}  // namespace engine
