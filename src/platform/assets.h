// Handles of authored assets: sprites, audio clips, materials and terrain
// profiles. Content files refer to assets by name; the loader resolves each
// name once, through AssetRegistry, to a small handle that is cheap to copy
// and compare. A handle with id -1 is "none" (an unset or unknown asset).
//
// The registry only maps names to handles and keeps the description of each
// asset (its source file under content/ and, for a material, its named float
// parameters' defaults). The renderer and the audio player turn a handle
// into pixels or samples when they first need it; the headless backend never
// does, which is why tests can run with no image or sound decoded.
//
// Ownership: one registry for the life of the application (AssetRegistry::
// Get()); handles stay valid as long as it lives.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

template <class Tag>
struct AssetHandle {
  std::int32_t id = -1;
  constexpr bool IsValid() const { return id >= 0; }
  constexpr explicit operator bool() const { return IsValid(); }
  constexpr bool operator==(const AssetHandle&) const = default;
};

using SpriteRef = AssetHandle<struct SpriteTag>;
using ClipRef = AssetHandle<struct ClipTag>;
using MaterialRef = AssetHandle<struct MaterialTag>;
using ShapeProfileRef = AssetHandle<struct ShapeProfileTag>;

// What the registry knows of one asset. `source` is a path relative to the
// content folder (an .svg or .png image, a .wav or .ogg clip, a .json
// description); `params` holds named floats (a material's parameters with
// their default values, a synthesised clip's parameters).
struct AssetDesc {
  std::string name;
  std::string source;
  std::map<std::string, float> params;
  std::vector<std::string> parts;  // a terrain profile's fill and edge sprites
};

class AssetRegistry {
 public:
  static AssetRegistry& Get();

  SpriteRef AddSprite(AssetDesc desc);
  ClipRef AddClip(AssetDesc desc);
  MaterialRef AddMaterial(AssetDesc desc);
  ShapeProfileRef AddShapeProfile(AssetDesc desc);

  // Look-ups by name; an unknown name gives an invalid handle.
  SpriteRef Sprite(std::string_view name) const;
  ClipRef Clip(std::string_view name) const;
  MaterialRef Material(std::string_view name) const;
  ShapeProfileRef ShapeProfile(std::string_view name) const;

  // The description behind a valid handle (asserts on an invalid one).
  const AssetDesc& Describe(SpriteRef ref) const;
  const AssetDesc& Describe(ClipRef ref) const;
  const AssetDesc& Describe(MaterialRef ref) const;
  const AssetDesc& Describe(ShapeProfileRef ref) const;

  std::size_t SpriteCount() const { return sprites_.items.size(); }
  // Counts every change of a description (an asset added or described
  // again, Clear); whoever keeps values read from descriptions compares it.
  std::uint64_t Revision() const { return revision_; }
  std::size_t ClipCount() const { return clips_.items.size(); }

  // Forgets every asset (tests that build their own registry use it).
  void Clear();

 private:
  struct Table {
    std::vector<AssetDesc> items;
    std::map<std::string, std::int32_t, std::less<>> byName;
    std::int32_t Add(AssetDesc desc);
    std::int32_t Find(std::string_view name) const;
  };
  std::int32_t AddTo(Table& table, AssetDesc desc);
  Table sprites_, clips_, materials_, profiles_;
  std::uint64_t revision_ = 0;
};
