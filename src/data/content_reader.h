// Reading one content file with a path kept for every value, so that every
// refusal names the file, the record and the field:
//   content/object_polling.json: contenedorTipoBloques[2].damage: expected an
//   integer, found a string
// Used only by the content loader. A refusal throws ContentError, which the
// loader turns into its returned message; nothing outside the loader sees it.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets.h"
#include "platform/math.h"
#include "platform/template_registry.h"

struct ContentError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The range an authored number must lie in, both ends included
// (content/content_ranges.h names them).
struct ContentRange {
  float low, high;
};

// One file: its shown path, its parsed JSON and the registry that names
// resolve through.
class ContentFile {
 public:
  // The largest content file read (the largest is under 100 KB).
  static constexpr std::size_t kMaxBytes = std::size_t{8} << 20;

  // Reads and parses `fullPath`; refuses a missing file, anything but a
  // regular file, a file over kMaxBytes and text that is not JSON, a key
  // given twice in one object included (platform/json_text.h).
  ContentFile(std::string shownPath, const std::string& fullPath, const AssetRegistry& assets);
  // For JSON already in memory (the manifest's own checks, tests).
  ContentFile(std::string shownPath, nlohmann::json root, const AssetRegistry& assets);
  // For text in memory, parsed and refused as a file's would be (the
  // fuzzers).
  ContentFile(std::string shownPath, const AssetRegistry& assets, std::string_view text);

  const std::string& ShownPath() const { return shownPath_; }
  const nlohmann::json& Root() const { return root_; }
  const AssetRegistry& Assets() const { return *assets_; }
  // Throws "<file>: <path>: <message>" (or "<file>: <message>" at the root).
  [[noreturn]] void Fail(const std::string& path, const std::string& message) const;

 private:
  void Parse(std::string_view text);

  std::string shownPath_;
  nlohmann::json root_;
  const AssetRegistry* assets_;
};

class ContentRecord;

// One JSON value at a known path.
class ContentValue {
 public:
  ContentValue(const ContentFile& file, const nlohmann::json& value, std::string path)
      : file_(&file), value_(&value), path_(std::move(path)) {}

  const std::string& Path() const { return path_; }
  const nlohmann::json& Json() const { return *value_; }
  const ContentFile& File() const { return *file_; }
  [[noreturn]] void Fail(const std::string& message) const { file_->Fail(path_, message); }
  // Refuses a number read from this value outside `range`.
  void CheckRange(float value, ContentRange range) const;

  std::int32_t Int() const;
  float Float() const;
  // The same, refused outside `range` ("3.4e+38 is outside -500 to 500").
  float Float(ContentRange range) const;
  Vec2 AsVec2(ContentRange range) const;               // both components in range
  Vec3 AsVec3(ContentRange xy, ContentRange z) const;  // x and y in `xy`, z in `z`
  bool Bool() const;
  std::string String() const;
  Vec2 AsVec2() const;               // [x, y]
  Vec3 AsVec3() const;               // [x, y, z] or [x, y] with z 0
  ColorRgba8 AsRgba8() const;        // [r, g, b, a] of 0..255, or "#rrggbb(aa)"
  ColorF AsColorF() const;           // [r, g, b, a] of 0..1, or "#rrggbb(aa)"
  SpriteRef Sprite() const;          // a sprite name of the manifest
  SpriteRef OptionalSprite() const;  // the same, or "" for none
  MaterialRef Material() const;
  ShapeProfileRef Profile() const;
  TemplateRef Template() const;  // a name, or "" for an unset slot
  ContentRecord Record() const;
  // Element i of an array (which the caller has checked).
  ContentValue operator[](std::size_t i) const {
    return ContentValue(*file_, (*value_)[i], path_ + "[" + std::to_string(i) + "]");
  }

  // The elements of an array, each read by `read(ContentValue) -> T`.
  template <class F>
  auto List(F read) const {
    using T = decltype(read(*this));
    RequireArray();
    std::vector<T> out;
    out.reserve(value_->size());
    for (std::size_t i = 0; i < value_->size(); ++i)
      out.push_back(read(ContentValue(*file_, (*value_)[i], path_ + "[" + std::to_string(i) + "]")));
    return out;
  }

 private:
  void RequireArray() const;
  std::string Found() const;
  std::string Rest() const;  // ", found <what>" for an array of the wrong size too

  const ContentFile* file_;
  const nlohmann::json* value_;
  std::string path_;
};

// One JSON object read as a record: every field must be present unless read
// with a default, and Done() refuses the fields that were never read (a
// misspelt optional field would otherwise pass unnoticed).
class ContentRecord {
 public:
  ContentRecord(const ContentFile& file, const nlohmann::json& value, std::string path);

  ContentValue Field(std::string_view key);
  bool Has(std::string_view key) const;
  std::string FieldPath(std::string_view key) const;
  [[noreturn]] void Fail(std::string_view key, const std::string& message) const {
    file_->Fail(FieldPath(key), message);
  }
  const std::string& Path() const { return path_; }

  std::int32_t Int(std::string_view key) { return Field(key).Int(); }
  std::int32_t Int(std::string_view key, std::int32_t fallback) { return Has(key) ? Int(key) : fallback; }
  float Float(std::string_view key) { return Field(key).Float(); }
  float Float(std::string_view key, ContentRange range) { return Field(key).Float(range); }
  Vec2 AsVec2(std::string_view key, ContentRange range) { return Field(key).AsVec2(range); }
  Vec3 AsVec3(std::string_view key, ContentRange xy, ContentRange z) { return Field(key).AsVec3(xy, z); }
  bool Bool(std::string_view key) { return Field(key).Bool(); }
  std::string String(std::string_view key) { return Field(key).String(); }
  Vec2 AsVec2(std::string_view key) { return Field(key).AsVec2(); }
  Vec3 AsVec3(std::string_view key) { return Field(key).AsVec3(); }
  ColorRgba8 AsRgba8(std::string_view key) { return Field(key).AsRgba8(); }
  ColorF AsColorF(std::string_view key) { return Field(key).AsColorF(); }
  SpriteRef Sprite(std::string_view key) { return Field(key).Sprite(); }
  SpriteRef OptionalSprite(std::string_view key) { return Field(key).OptionalSprite(); }
  MaterialRef Material(std::string_view key) { return Field(key).Material(); }
  ShapeProfileRef Profile(std::string_view key) { return Field(key).Profile(); }
  TemplateRef Template(std::string_view key) { return Field(key).Template(); }
  template <class F>
  auto List(std::string_view key, F read) {
    return Field(key).List(read);
  }

  void Done() const;

 private:
  const ContentFile* file_;
  const nlohmann::json* value_;
  std::string path_;
  std::set<std::string, std::less<>> read_;
};

// Common element readers for List().
namespace ContentRead {
inline std::int32_t Int(const ContentValue& v) { return v.Int(); }
inline float Float(const ContentValue& v) { return v.Float(); }
inline Vec2 AsVec2(const ContentValue& v) { return v.AsVec2(); }
inline Vec3 AsVec3(const ContentValue& v) { return v.AsVec3(); }
inline SpriteRef Sprite(const ContentValue& v) { return v.Sprite(); }
inline TemplateRef Template(const ContentValue& v) { return v.Template(); }
}  // namespace ContentRead
