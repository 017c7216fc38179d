#include "data/content_reader.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "platform/files.h"
#include "platform/json_text.h"

using nlohmann::json;

namespace {

std::string TypeName(const json& v) {
  if (v.is_number_integer() || v.is_number_unsigned()) return "an integer";
  // A float is shown with its value because a whole one looks like an integer to an author:
  // "expected an integer, found the number 3.0".
  if (v.is_number_float()) return "the number " + v.dump();
  if (v.is_string()) return "a string";
  if (v.is_boolean()) return "a boolean";
  if (v.is_array()) return "an array";
  if (v.is_object()) return "an object";
  return "null";
}

// Goes by how the parser stored the number, not by its value: 3 passes, but 3.0 is stored as a
// float and does not.
bool IsWholeNumber(const json& v) {
  if (v.is_number_integer() || v.is_number_unsigned()) return true;
  return false;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "#rrggbb" or "#rrggbbaa"; false for anything else.
bool ParseHex(const std::string& s, std::uint8_t out[4]) {
  // The fixed lengths guarantee complete digit pairs after the '#', which keeps s[i + 1] in range
  // below.
  if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return false;
  // Opaque unless a fourth digit pair overwrites it.
  out[3] = 255;
  // i steps over digit pairs and c over channels: "#ff8000" gives 255, 128, 0 and keeps alpha 255.
  // A bad digit can leave out partly written, so it may be used only after a true return.
  for (std::size_t i = 1, c = 0; i < s.size(); i += 2, ++c) {
    int hi = HexDigit(s[i]), lo = HexDigit(s[i + 1]);
    if (hi < 0 || lo < 0) return false;
    out[c] = static_cast<std::uint8_t>(hi * 16 + lo);
  }
  return true;
}

}  // namespace

// ---- ContentFile ----

ContentFile::ContentFile(std::string shownPath, const std::string& fullPath, const AssetRegistry& assets)
    : shownPath_(std::move(shownPath)), assets_(&assets) {
  FileContent<std::string> text = Files::ReadAllText(fullPath, kMaxBytes);
  if (text.missing) throw ContentError(shownPath_ + ": the file is missing");
  if (!text) {
    // The storage's message names the full path; the shown one goes first.
    const std::string& e = text.error;
    throw ContentError(shownPath_ + ": " + (e.rfind(fullPath + ": ", 0) == 0 ? e.substr(fullPath.size() + 2) : e));
  }
  Parse(text.data);
}

ContentFile::ContentFile(std::string shownPath, const AssetRegistry& assets, std::string_view text)
    : shownPath_(std::move(shownPath)), assets_(&assets) {
  Parse(text);
}

void ContentFile::Parse(std::string_view text) {
  JsonText parsed = ParseJsonText(text);
  if (!parsed.Ok()) Fail(parsed.where, parsed.problem);
  root_ = std::move(parsed.value);
}

ContentFile::ContentFile(std::string shownPath, json root, const AssetRegistry& assets)
    : shownPath_(std::move(shownPath)), root_(std::move(root)), assets_(&assets) {}

void ContentFile::Fail(const std::string& path, const std::string& message) const {
  if (path.empty()) throw ContentError(shownPath_ + ": " + message);
  throw ContentError(shownPath_ + ": " + path + ": " + message);
}

// ---- ContentValue ----

std::string ContentValue::Found() const { return ", found " + TypeName(*value_); }

std::string ContentValue::Rest() const { return value_->is_array() ? ", found " + value_->dump() : Found(); }

std::int32_t ContentValue::Int() const {
  if (!IsWholeNumber(*value_)) Fail("expected an integer" + Found());
  // The parser stores non-negative integers as unsigned 64-bit. Comparing them unsigned keeps
  // 18446744073709551615 from turning into -1 and passing the range test.
  if (value_->is_number_unsigned()) {
    auto u = value_->get<std::uint64_t>();
    if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()))
      Fail(value_->dump() + " does not fit a 32-bit integer");
    return static_cast<std::int32_t>(u);
  }
  auto v = value_->get<std::int64_t>();
  if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
    Fail(value_->dump() + " does not fit a 32-bit integer");
  return static_cast<std::int32_t>(v);
}

float ContentValue::Float() const {
  if (!value_->is_number()) Fail("expected a number" + Found());
  // Integers are accepted here too. The range is tested as a double, before narrowing, because
  // converting a value beyond float's range, such as 1e39, is undefined.
  double d = value_->get<double>();
  if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max())
    Fail(value_->dump() + " is not a finite 32-bit float");
  return static_cast<float>(d);
}

static std::string RangeText(ContentRange r) {
  char text[64];
  std::snprintf(text, sizeof text, "%g to %g", static_cast<double>(r.low), static_cast<double>(r.high));
  return text;
}

void ContentValue::CheckRange(float value, ContentRange range) const {
  if (!(value >= range.low && value <= range.high)) Fail(value_->dump() + " is outside " + RangeText(range));
}

float ContentValue::Float(ContentRange range) const {
  const float f = Float();
  CheckRange(f, range);
  return f;
}

Vec2 ContentValue::AsVec2(ContentRange range) const {
  const Vec2 v = AsVec2();
  (*this)[0].CheckRange(v.x, range);
  (*this)[1].CheckRange(v.y, range);
  return v;
}

Vec3 ContentValue::AsVec3(ContentRange xy, ContentRange z) const {
  const Vec3 v = AsVec3();
  (*this)[0].CheckRange(v.x, xy);
  (*this)[1].CheckRange(v.y, xy);
  if (value_->size() == 3) (*this)[2].CheckRange(v.z, z);
  return v;
}

bool ContentValue::Bool() const {
  if (!value_->is_boolean()) Fail("expected true or false" + Found());
  return value_->get<bool>();
}

std::string ContentValue::String() const {
  if (!value_->is_string()) Fail("expected a string" + Found());
  return value_->get<std::string>();
}

void ContentValue::RequireArray() const {
  if (!value_->is_array()) Fail("expected an array" + Found());
}

Vec2 ContentValue::AsVec2() const {
  if (!value_->is_array() || value_->size() != 2) Fail("expected [x, y]" + Rest());
  auto items = List(ContentRead::Float);
  return {items[0], items[1]};
}

Vec3 ContentValue::AsVec3() const {
  if (!value_->is_array() || (value_->size() != 2 && value_->size() != 3))
    Fail("expected [x, y, z] or [x, y]" + Rest());
  auto items = List(ContentRead::Float);
  return {items[0], items[1], items.size() == 3 ? items[2] : 0.f};
}

ColorRgba8 ContentValue::AsRgba8() const {
  std::uint8_t c[4];
  if (value_->is_string()) {
    if (!ParseHex(value_->get<std::string>(), c))
      Fail("expected a colour \"#rrggbb\" or \"#rrggbbaa\", found " + value_->dump());
    return {c[0], c[1], c[2], c[3]};
  }
  if (!value_->is_array() || value_->size() != 4)
    Fail("expected a colour [r, g, b, a] of 0 to 255 or \"#rrggbbaa\"" + Rest());
  auto items = List([](const ContentValue& v) {
    std::int32_t n = v.Int();
    // Must precede the cast, which would wrap 256 to 0.
    if (n < 0 || n > 255) v.Fail(std::to_string(n) + " is outside 0 to 255");
    return static_cast<std::uint8_t>(n);
  });
  return {items[0], items[1], items[2], items[3]};
}

// Array channels are fractions here, so [255, 0, 0, 255], which AsRgba8 accepts, is refused at its
// first element. The hex form is the same for both and is converted from bytes by ToColorF.
ColorF ContentValue::AsColorF() const {
  std::uint8_t c[4];
  if (value_->is_string()) {
    if (!ParseHex(value_->get<std::string>(), c))
      Fail("expected a colour \"#rrggbb\" or \"#rrggbbaa\", found " + value_->dump());
    return ColorRgba8{c[0], c[1], c[2], c[3]}.ToColorF();
  }
  if (!value_->is_array() || value_->size() != 4)
    Fail("expected a colour [r, g, b, a] of 0 to 1 or \"#rrggbbaa\"" + Rest());
  auto items = List([](const ContentValue& v) {
    float f = v.Float();
    if (f < 0 || f > 1) v.Fail(v.Json().dump() + " is outside 0 to 1");
    return f;
  });
  return {items[0], items[1], items[2], items[3]};
}

SpriteRef ContentValue::Sprite() const {
  std::string name = String();
  SpriteRef ref = file_->Assets().Sprite(name);
  if (!ref) Fail("no sprite named \"" + name + "\" in assets.json");
  return ref;
}

MaterialRef ContentValue::Material() const {
  std::string name = String();
  MaterialRef ref = file_->Assets().Material(name);
  if (!ref) Fail("no material named \"" + name + "\" in assets.json");
  return ref;
}

SpriteRef ContentValue::OptionalSprite() const {
  // Only an empty string means none; a value of another type or an unknown name still fails in
  // Sprite().
  if (value_->is_string() && value_->get<std::string>().empty()) return {};
  return Sprite();
}

ShapeProfileRef ContentValue::Profile() const {
  std::string name = String();
  ShapeProfileRef ref = file_->Assets().ShapeProfile(name);
  if (!ref) Fail("no terrain profile named \"" + name + "\" in assets.json");
  return ref;
}

// Looks nothing up: it records the name and, in origin, the file and path it came from, so that a
// later resolving step can still point to the field.
TemplateRef ContentValue::Template() const {
  TemplateRef ref;
  ref.name = String();
  ref.origin = file_->ShownPath() + ": " + path_;
  return ref;
}

ContentRecord ContentValue::Record() const { return ContentRecord(*file_, *value_, path_); }

// ---- ContentRecord ----

ContentRecord::ContentRecord(const ContentFile& file, const json& value, std::string path)
    : file_(&file), value_(&value), path_(std::move(path)) {
  // Uses path_ because the path parameter has already been moved from.
  if (!value.is_object()) file.Fail(path_, "expected an object, found " + TypeName(value));
}

std::string ContentRecord::FieldPath(std::string_view key) const {
  // Fields of the root record get no leading dot: "damage" at the root,
  // "contenedorTipoBloques[2].damage" further down.
  return path_.empty() ? std::string(key) : path_ + "." + std::string(key);
}

bool ContentRecord::Has(std::string_view key) const { return value_->find(key) != value_->end(); }

ContentValue ContentRecord::Field(std::string_view key) {
  auto it = value_->find(key);
  if (it == value_->end()) Fail(key, "missing field");
  // A set, so reading the same field twice is harmless.
  read_.emplace(key);
  return ContentValue(*file_, *it, FieldPath(key));
}

void ContentRecord::Done() const {
  // Fail throws, so the first unread key ends the check. Nested objects are not entered; each
  // needs Done on its own record.
  for (auto it = value_->begin(); it != value_->end(); ++it)
    if (!read_.count(it.key())) Fail(it.key(), "unknown field");
}
