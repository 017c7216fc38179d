#include "platform/material.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

// A dissolving material's parameter as drawing reads it: its property id
// and declared value (property -1: the material does not dissolve).
struct DissolveParam {
  int property = -1;
  float declared = 1;
};

struct MaterialTable {
  std::vector<std::string> names;
  // The transparent comparator lets a string_view be looked up without building a string.
  std::map<std::string, int, std::less<>> ids;
  std::map<std::pair<int, int>, float> values;  // (material, property)
  // By material id, for the registry's revision `dissolveRevision`.
  std::vector<std::optional<DissolveParam>> dissolve;
  std::uint64_t dissolveRevision = 0;
};

MaterialTable& Table() {
  static MaterialTable table;
  return table;
}

// Gives nullptr for an id that PropertyToID has not handed out. The pointer is good only until
// another name is added, because the vector may then move its strings.
const std::string* NameOf(int propertyId) {
  auto& t = Table();
  if (propertyId < 0 || propertyId >= static_cast<int>(t.names.size())) return nullptr;
  return &t.names[static_cast<std::size_t>(propertyId)];
}

// Drawing asks every frame how far each drawable's material has dissolved:
// the parameter is found in the description once, by name, and kept by
// material id until the registry changes.
const DissolveParam& DissolveParamOf(MaterialRef material) {
  auto& t = Table();
  const std::uint64_t revision = AssetRegistry::Get().Revision();
  if (t.dissolveRevision != revision) {
    t.dissolve.clear();
    t.dissolveRevision = revision;
  }
  // The id is used as an index, so callers must rule out an empty material first, as
  // DissolveAmount does.
  const auto index = static_cast<std::size_t>(material.id);
  if (index >= t.dissolve.size()) t.dissolve.resize(index + 1);
  std::optional<DissolveParam>& param = t.dissolve[index];
  if (!param) {
    // Stored before the search, so a material without a dissolve parameter is remembered too, with
    // property -1, and is not searched again.
    param.emplace();
    const AssetDesc& desc = AssetRegistry::Get().Describe(material);
    if (desc.source == "dissolve") {
      for (const auto& [name, value] : desc.params) {
        // Tests for a prefix, not the whole name; the first matching parameter in the map's order
        // is taken.
        if (name.rfind("_Dissolve", 0) != 0) continue;
        param->property = Material::PropertyToID(name);
        param->declared = value;
        break;
      }
    }
  }
  return *param;
}

}  // namespace

namespace Material {

int PropertyToID(std::string_view name) {
  auto& t = Table();
  auto it = t.ids.find(name);
  if (it != t.ids.end()) return it->second;
  // The id is the name's index in names, which is why names are only ever appended: the first gets
  // 0, the second 1.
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

float GetFloat(MaterialRef material, std::string_view name) { return GetFloat(material, PropertyToID(name)); }

// Looks the name up without registering it, unlike GetFloat by name, so asking about an unknown
// parameter does not grow the table.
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
  const DissolveParam& param = DissolveParamOf(material);
  if (param.property < 0) return 1;
  const auto& values = Table().values;
  auto it = values.find({material.id, param.property});
  // A value set at run time wins over the declared one; a set value of 1.5 is then returned as 1.
  const float v = it != values.end() ? it->second : param.declared;
  return v < 0 ? 0.f : (v > 1 ? 1.f : v);
}

// Names and ids stay, so property ids held by callers and by the dissolve cache remain valid;
// reads fall back to the declared values.
void ResetAll() { Table().values.clear(); }

}  // namespace Material
