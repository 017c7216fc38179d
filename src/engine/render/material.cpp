#include "platform/material.h"

#include <map>
#include <string>
#include <vector>

namespace {

struct MaterialTable {
  std::vector<std::string> names;
  std::map<std::string, int, std::less<>> ids;
  std::map<std::pair<int, int>, float> values;  // (material, property)
};

MaterialTable& Table() {
  static MaterialTable table;
  return table;
}

const std::string* NameOf(int propertyId) {
  auto& t = Table();
  if (propertyId < 0 || propertyId >= static_cast<int>(t.names.size())) return nullptr;
  return &t.names[static_cast<std::size_t>(propertyId)];
}

}  // namespace

namespace Material {

int PropertyToID(std::string_view name) {
  auto& t = Table();
  auto it = t.ids.find(name);
  if (it != t.ids.end()) return it->second;
  int id = static_cast<int>(t.names.size());
  t.names.emplace_back(name);
  t.ids.emplace(std::string(name), id);
  return id;
}

void SetFloat(MaterialRef material, int propertyId, float value) {
  if (!material || !NameOf(propertyId)) return;
  Table().values[{material.id, propertyId}] = value;
}

void SetFloat(MaterialRef material, std::string_view name, float value) {
  SetFloat(material, PropertyToID(name), value);
}

float GetFloat(MaterialRef material, int propertyId) {
  const std::string* name = NameOf(propertyId);
  if (!material || !name) return 0;
  auto& t = Table();
  auto it = t.values.find({material.id, propertyId});
  if (it != t.values.end()) return it->second;
  const AssetDesc& desc = AssetRegistry::Get().Describe(material);
  auto def = desc.params.find(*name);
  return def == desc.params.end() ? 0.f : def->second;
}

float GetFloat(MaterialRef material, std::string_view name) {
  return GetFloat(material, PropertyToID(name));
}

bool HasFloat(MaterialRef material, std::string_view name) {
  if (!material) return false;
  auto& t = Table();
  auto id = t.ids.find(name);
  if (id != t.ids.end() && t.values.count({material.id, id->second})) return true;
  const AssetDesc& desc = AssetRegistry::Get().Describe(material);
  return desc.params.find(std::string(name)) != desc.params.end();
}

float DissolveAmount(MaterialRef material) {
  if (!material) return 1;
  const AssetDesc& desc = AssetRegistry::Get().Describe(material);
  if (desc.source != "dissolve") return 1;
  for (const auto& [name, value] : desc.params) {
    if (name.rfind("_Dissolve", 0) != 0) continue;
    float v = GetFloat(material, name);
    return v < 0 ? 0.f : (v > 1 ? 1.f : v);
  }
  return 1;
}

void ResetAll() { Table().values.clear(); }

}  // namespace Material
