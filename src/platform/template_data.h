// Object templates described as data. A description is a JSON object:
//   {"name": "Crate", "tag": "", "active": true,
//    "position": [0, 0, 0], "rotation": 0, "scale": [1, 1, 1],
//    "components": [{"type": "BoxCollider", "size": [1, 1]}, ...],
//    "children": [ <descriptions> ]}
// Every key but "name" may be left out. A component type is made by the
// factory registered under its name, which receives the component's JSON
// object (with "type") and adds the component to the object.
//
// FromJson checks the whole description when it is read (unknown keys are
// allowed, unknown component types and wrong value types are not) and returns
// an error naming the source and the path of the bad field; instantiating a
// template made from data then cannot fail. A factory may still throw
// std::exception from Instantiate for values only it can judge; the message is
// reported by the caller.
#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/scene.h"

namespace TemplateData {

using ComponentFactory = std::function<void(SceneObject&, const nlohmann::json& params)>;

void RegisterComponent(std::string type, ComponentFactory factory);
bool HasComponent(const std::string& type);

struct Result {
  ObjectTemplate value;
  std::string error;  // empty on success
  bool ok() const { return error.empty(); }
};

// `source` names the description in messages (a file name, usually).
Result FromJson(const nlohmann::json& description, const std::string& source);

}  // namespace TemplateData
