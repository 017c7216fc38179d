#include "platform/template_data.h"

#include <map>
#include <memory>

namespace TemplateData {
namespace {

std::map<std::string, ComponentReader>& Readers() {
  static std::map<std::string, ComponentReader> readers;
  return readers;
}

// The checked form of one node of a description.
struct Node {
  std::string name;
  std::string tag;
  bool active = true;
  Vec3 position{};
  float rotation = 0;
  Vec3 scale{1, 1, 1};
  std::vector<std::pair<ComponentFactory, nlohmann::json>> components;
  std::vector<Node> children;
};

// Writes out only once every value has proved to be a number, so a failed read leaves it
// untouched. A position of [3, 4] becomes (3, 4, 0).
bool ReadVec3(const nlohmann::json& j, Vec3& out) {
  if (!j.is_array() || j.size() < 2 || j.size() > 3) return false;
  for (const auto& v : j)
    if (!v.is_number()) return false;
  out = {j[0].get<float>(), j[1].get<float>(), j.size() == 3 ? j[2].get<float>() : 0.f};
  return true;
}

std::string Parse(const nlohmann::json& j, const std::string& path, Node& node) {
  if (!j.is_object()) return path + ": expected an object";
  if (!j.contains("name") || !j["name"].is_string()) return path + ".name: expected a string";
  node.name = j["name"].get<std::string>();
  if (j.contains("tag")) {
    if (!j["tag"].is_string()) return path + ".tag: expected a string";
    node.tag = j["tag"].get<std::string>();
  }
  if (j.contains("active")) {
    if (!j["active"].is_boolean()) return path + ".active: expected true or false";
    node.active = j["active"].get<bool>();
  }
  if (j.contains("position") && !ReadVec3(j["position"], node.position))
    return path + ".position: expected [x, y] or [x, y, z]";
  if (j.contains("scale") && !ReadVec3(j["scale"], node.scale)) return path + ".scale: expected [x, y] or [x, y, z]";
  if (j.contains("rotation")) {
    if (!j["rotation"].is_number()) return path + ".rotation: expected a number";
    node.rotation = j["rotation"].get<float>();
  }
  if (j.contains("components")) {
    const auto& list = j["components"];
    if (!list.is_array()) return path + ".components: expected an array";
    for (std::size_t i = 0; i < list.size(); ++i) {
      std::string at = path + ".components[" + std::to_string(i) + "]";
      const auto& c = list[i];
      if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) return at + ".type: expected a string";
      auto found = Readers().find(c["type"].get<std::string>());
      if (found == Readers().end())
        return at + ".type: unknown component type \"" + c["type"].get<std::string>() + "\"";
      std::string problem;
      ComponentFactory factory = found->second(c, problem);
      if (!factory) {
        if (problem.empty()) problem = "type: cannot be read";
        return at + "." + problem;
      }
      node.components.emplace_back(std::move(factory), c);
    }
  }
  if (j.contains("children")) {
    const auto& list = j["children"];
    if (!list.is_array()) return path + ".children: expected an array";
    for (std::size_t i = 0; i < list.size(); ++i) {
      Node child;
      std::string err = Parse(list[i], path + ".children[" + std::to_string(i) + "]", child);
      if (!err.empty()) return err;
      node.children.push_back(std::move(child));
    }
  }
  return {};
}

void Build(const Node& node, SceneObject& obj) {
  obj.SetTag(node.tag);
  obj.SetLocalPosition(node.position);
  obj.SetLocalRotation(node.rotation);
  obj.SetLocalScale(node.scale);
  for (const auto& [factory, params] : node.components) factory(obj, params);
  for (const Node& child : node.children) {
    SceneObject& c = obj.GetScene().CreateObject(child.name, &obj);
    // The child's own subtree and active flag are finished before its next sibling is created.
    Build(child, c);
  }
  // The own flag is set last so that components added above see the tree
  // whole when it activates.
  obj.SetActive(node.active);
}

}  // namespace

void RegisterComponent(std::string type, ComponentFactory factory) {
  Readers()[std::move(type)] = [factory = std::move(factory)](const nlohmann::json&, std::string&) { return factory; };
}

void RegisterComponentReader(std::string type, ComponentReader reader) {
  Readers()[std::move(type)] = std::move(reader);
}

bool HasComponent(const std::string& type) { return Readers().count(type) > 0; }

Result FromJson(const nlohmann::json& description, const std::string& source) {
  auto node = std::make_shared<Node>();
  std::string err = Parse(description, "template", *node);
  if (!err.empty()) return {ObjectTemplate(), source + ": " + err};
  // Copies of the callback share one tree through the pointer, and Build only reads it.
  return {ObjectTemplate(node->name, [node](SceneObject& root) { Build(*node, root); }), {}};
}

}  // namespace TemplateData
