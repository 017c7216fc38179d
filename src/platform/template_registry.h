// Named object templates, and the references content files make to them.
//
// Templates are built in code (or from data, platform/template_data.h) and
// registered here under a name; content files only name them. Loading a
// content file fills a TemplateRef with the name and the place it was read
// from; a later resolve pass, run once the registry is filled, looks every
// name up and stores the template's address, or reports the first unknown
// name with that place ("content/object_polling.json: prefaps[3]: ...").
//
// Ownership: one registry for the life of the application
// (TemplateRegistry::Get()). Registered templates stay at the same address for
// as long as the registry lives: registering a name again replaces the
// template in place, so resolved references see the new one. Clear() frees
// them all; references resolved before it must be resolved again.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/scene.h"

struct TemplateRef {
  std::string name;    // as authored; empty means "no template" (an unread slot)
  std::string origin;  // where it was read, "file: record.field", for messages
  const ObjectTemplate* resolved = nullptr;

  bool IsSet() const { return !name.empty(); }
  bool IsResolved() const { return resolved != nullptr; }
  // The resolved template (asserts that it is resolved).
  const ObjectTemplate& Get() const;
};

class TemplateRegistry {
 public:
  static TemplateRegistry& Get();

  // Adds or replaces the template called `name`; returns the stored one.
  const ObjectTemplate& Register(std::string name, ObjectTemplate tmpl);
  // The template called `name`, or nullptr.
  const ObjectTemplate* Find(std::string_view name) const;
  bool Contains(std::string_view name) const { return Find(name) != nullptr; }
  std::size_t Count() const { return templates_.size(); }

  // Resolves one reference. An unset reference (empty name) resolves to
  // nothing and succeeds. Returns an empty string on success, otherwise a
  // message naming the reference's origin and the unknown name.
  std::string Resolve(TemplateRef& ref) const;

  void Clear();

 private:
  std::map<std::string, std::unique_ptr<ObjectTemplate>, std::less<>> templates_;
};
