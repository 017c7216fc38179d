#include <cassert>

#include "platform/assets.h"

namespace {

const AssetDesc& Lookup(const std::vector<AssetDesc>& items, std::int32_t id) {
  static const AssetDesc kNone{};
  assert(id >= 0 && static_cast<std::size_t>(id) < items.size());
  // Where asserts are compiled out, a bad id such as the -1 of a failed find still yields a valid
  // reference, to the shared empty description.
  if (id < 0 || static_cast<std::size_t>(id) >= items.size()) return kNone;
  return items[static_cast<std::size_t>(id)];
}

}  // namespace

AssetRegistry& AssetRegistry::Get() {
  static AssetRegistry registry;
  return registry;
}

// A name registered again keeps its id and takes the new description, so
// loading the same manifest twice leaves every handle as it was.
std::int32_t AssetRegistry::Table::Add(AssetDesc desc) {
  auto it = byName.find(desc.name);
  if (it != byName.end()) {
    items[static_cast<std::size_t>(it->second)] = std::move(desc);
    return it->second;
  }
  auto id = static_cast<std::int32_t>(items.size());
  // Must precede the move below, which may leave desc.name empty.
  byName.emplace(desc.name, id);
  items.push_back(std::move(desc));
  return id;
}

std::int32_t AssetRegistry::Table::Find(std::string_view name) const {
  auto it = byName.find(name);
  return it == byName.end() ? -1 : it->second;
}

std::int32_t AssetRegistry::AddTo(Table& table, AssetDesc desc) {
  // Raised for a replaced description too, since the id alone would not show that change.
  ++revision_;
  return table.Add(std::move(desc));
}

SpriteRef AssetRegistry::AddSprite(AssetDesc desc) { return {AddTo(sprites_, std::move(desc))}; }
ClipRef AssetRegistry::AddClip(AssetDesc desc) { return {AddTo(clips_, std::move(desc))}; }
MaterialRef AssetRegistry::AddMaterial(AssetDesc desc) { return {AddTo(materials_, std::move(desc))}; }
ShapeProfileRef AssetRegistry::AddShapeProfile(AssetDesc desc) { return {AddTo(profiles_, std::move(desc))}; }

SpriteRef AssetRegistry::Sprite(std::string_view name) const { return {sprites_.Find(name)}; }
ClipRef AssetRegistry::Clip(std::string_view name) const { return {clips_.Find(name)}; }
MaterialRef AssetRegistry::Material(std::string_view name) const { return {materials_.Find(name)}; }
ShapeProfileRef AssetRegistry::ShapeProfile(std::string_view name) const { return {profiles_.Find(name)}; }

const AssetDesc& AssetRegistry::Describe(SpriteRef ref) const { return Lookup(sprites_.items, ref.id); }
const AssetDesc& AssetRegistry::Describe(ClipRef ref) const { return Lookup(clips_.items, ref.id); }
const AssetDesc& AssetRegistry::Describe(MaterialRef ref) const { return Lookup(materials_.items, ref.id); }
const AssetDesc& AssetRegistry::Describe(ShapeProfileRef ref) const { return Lookup(profiles_.items, ref.id); }

void AssetRegistry::Clear() {
  sprites_ = {};
  clips_ = {};
  materials_ = {};
  profiles_ = {};
  // The count goes on instead of restarting, while ids begin at 0 again, so handles from before
  // may name other assets.
  ++revision_;
}
