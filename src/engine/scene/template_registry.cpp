/*
 * Keeps templates by name and lets a reference hold a direct pointer to one: Resolve looks the
 * name up, and Get then only follows the pointer. Each template has its own allocation, so the
 * pointer survives growth of the map.
 */
#include "platform/template_registry.h"

#include <cassert>

const ObjectTemplate& TemplateRef::Get() const {
  static const ObjectTemplate kNone{};
  assert(resolved && "template reference used before it was resolved");
  return resolved ? *resolved : kNone;
}

TemplateRegistry& TemplateRegistry::Get() {
  static TemplateRegistry registry;
  return registry;
}

const ObjectTemplate& TemplateRegistry::Register(std::string name, ObjectTemplate tmpl) {
  auto it = templates_.find(name);
  if (it != templates_.end()) {
    *it->second = std::move(tmpl);  // in place: resolved references follow
    return *it->second;
  }
  auto owned = std::make_unique<ObjectTemplate>(std::move(tmpl));
  const ObjectTemplate& ref = *owned;
  templates_.emplace(std::move(name), std::move(owned));
  return ref;
}

const ObjectTemplate* TemplateRegistry::Find(std::string_view name) const {
  auto it = templates_.find(name);
  return it == templates_.end() ? nullptr : it->second.get();
}

// An unset reference is no error: it stays unresolved and the message is empty.
std::string TemplateRegistry::Resolve(TemplateRef& ref) const {
  ref.resolved = nullptr;
  if (!ref.IsSet()) return {};
  ref.resolved = Find(ref.name);
  if (ref.resolved) return {};
  return ref.origin + ": no object template named \"" + ref.name + "\" is registered";
}

// Frees the templates, so references must be resolved again before their next Get.
void TemplateRegistry::Clear() { templates_.clear(); }
