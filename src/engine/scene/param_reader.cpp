#include "engine/scene/param_reader.h"

#include <cmath>
#include <sstream>

namespace engine {
namespace {

// Stream formatting drops trailing zeros, so a limit of 0.5 reads "0.5" in a message where
// std::to_string would give "0.500000".
std::string Figure(double v) {
  std::ostringstream out;
  out << v;
  return out.str();
}

// An infinite bound means no limit on that side: 0 and infinity give " of at least 0", two
// infinities give nothing. The leading space lets callers append the result directly.
std::string RangeText(double min, double max) {
  bool low = std::isfinite(min), high = std::isfinite(max);
  if (low && high) return " from " + Figure(min) + " to " + Figure(max);
  if (low) return " of at least " + Figure(min);
  if (high) return " of at most " + Figure(max);
  return {};
}

// Leaves `out` alone unless both elements are numbers.
bool ReadPair(const nlohmann::json& j, Vec2& out) {
  if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number()) return false;
  out = {j[0].get<float>(), j[1].get<float>()};
  return true;
}

std::string Index(std::string_view key, std::size_t i) { return std::string(key) + "[" + std::to_string(i) + "]"; }

}  // namespace

const nlohmann::json* ParamReader::Take(std::string_view key) {
  // Noted before the early return, so a key counts as known even when it is absent or an earlier
  // problem stops the reading. Params that are no object also give nullptr here; Finish reports
  // them.
  asked_.emplace(key);
  if (Failed() || !params_.is_object()) return nullptr;
  auto it = params_.find(key);
  return it == params_.end() ? nullptr : &*it;
}

void ParamReader::Fail(std::string field, std::string problem) {
  // Later problems are dropped, so a getter or caller may report without checking Failed() first.
  if (error_.empty()) error_ = std::move(field) + ": " + std::move(problem);
}

void ParamReader::Number(std::string_view key, float& out, float min, float max) {
  const nlohmann::json* j = Take(key);
  if (!j) return;
  if (!j->is_number() || j->get<double>() < min || j->get<double>() > max)
    return Fail(std::string(key), "expected a number" + RangeText(min, max));
  out = j->get<float>();
}

void ParamReader::Integer(std::string_view key, int& out, int min, int max) {
  const nlohmann::json* j = Take(key);
  if (!j) return;
  // 3.0 counts as whole; the bounds are checked on the double so that a huge
  // value is refused rather than wrapped.
  double v = j->is_number() ? j->get<double>() : 0.5;
  if (!j->is_number() || v != std::floor(v) || v < min || v > max) {
    // Unlike the float limits, the default int limits are finite, so RangeText would print them as
    // if they were a real range.
    bool unbounded = min == std::numeric_limits<int>::min() && max == std::numeric_limits<int>::max();
    return Fail(std::string(key), "expected a whole number" + (unbounded ? std::string() : RangeText(min, max)));
  }
  out = static_cast<int>(v);
}

void ParamReader::Bool(std::string_view key, bool& out) {
  const nlohmann::json* j = Take(key);
  if (!j) return;
  if (!j->is_boolean()) return Fail(std::string(key), "expected true or false");
  out = j->get<bool>();
}

void ParamReader::String(std::string_view key, std::string& out) {
  const nlohmann::json* j = Take(key);
  if (!j) return;
  if (!j->is_string()) return Fail(std::string(key), "expected a string");
  out = j->get<std::string>();
}

void ParamReader::Vector(std::string_view key, Vec2& out, float min) {
  const nlohmann::json* j = Take(key);
  if (!j) return;
  Vec2 v;
  if (!ReadPair(*j, v) || v.x < min || v.y < min)
    return Fail(std::string(key), "expected [x, y]" + (std::isfinite(min) ? ", each at least " + Figure(min) : ""));
  out = v;
}

void ParamReader::Colour(std::string_view key, ColorF& out) {
  const nlohmann::json* j = Take(key);
  if (!j) return;
  bool ok = j->is_array() && (j->size() == 3 || j->size() == 4);
  // Alpha starts at 1 and is overwritten only by a fourth element: [1, 0, 0] becomes {1, 0, 0, 1}.
  // The size check held in `ok` also keeps the loop within these four slots.
  float c[4] = {0, 0, 0, 1};
  for (std::size_t i = 0; ok && i < j->size(); ++i) {
    ok = (*j)[i].is_number() && (*j)[i].get<double>() >= 0 && (*j)[i].get<double>() <= 1;
    if (ok) c[i] = (*j)[i].get<float>();
  }
  if (!ok) return Fail(std::string(key), "expected [r, g, b] or [r, g, b, a], each from 0 to 1");
  out = {c[0], c[1], c[2], c[3]};
}

void ParamReader::Numbers(std::string_view key, float* out, std::size_t count, std::string_view shape) {
  const nlohmann::json* j = Take(key);
  if (!j) return;
  bool ok = j->is_array() && j->size() == count;
  // All elements are checked before the first is written, so a bad one cannot leave the caller's
  // array half changed. `out` must have room for `count` floats.
  for (std::size_t i = 0; ok && i < count; ++i) ok = (*j)[i].is_number();
  if (!ok) return Fail(std::string(key), "expected " + std::string(shape));
  for (std::size_t i = 0; i < count; ++i) out[i] = (*j)[i].get<float>();
}

void ParamReader::Points(std::string_view key, std::vector<Vec2>& out, std::size_t minCount) {
  const nlohmann::json* j = Take(key);
  if (!j) return;
  if (!j->is_array() || j->size() < minCount)
    return Fail(std::string(key), "expected a list of at least " + std::to_string(minCount) + " points");
  // Filled apart from `out`, so a bad third point leaves the caller's list whole and is reported
  // as key[2].
  std::vector<Vec2> points(j->size());
  for (std::size_t i = 0; i < j->size(); ++i)
    if (!ReadPair((*j)[i], points[i])) return Fail(Index(key, i), "expected [x, y]");
  out = std::move(points);
}

void ParamReader::Sprite(std::string_view key, SpriteRef& out) {
  const nlohmann::json* j = Take(key);
  if (!j) return;
  if (!j->is_string()) return Fail(std::string(key), "expected a sprite name");
  // The lookup happens now, so the sprite must be registered before the description is read.
  SpriteRef ref = AssetRegistry::Get().Sprite(j->get_ref<const std::string&>());
  if (!ref) return Fail(std::string(key), "unknown sprite \"" + j->get<std::string>() + "\"");
  out = ref;
}

void ParamReader::SpriteList(std::string_view key, std::vector<SpriteRef>& out) {
  const nlohmann::json* j = Take(key);
  if (!j) return;
  if (!j->is_array()) return Fail(std::string(key), "expected a list of sprite names");
  // The finished list replaces the default instead of extending it; order and repeated names are
  // kept, and an empty array empties `out`.
  std::vector<SpriteRef> refs;
  for (std::size_t i = 0; i < j->size(); ++i) {
    const nlohmann::json& name = (*j)[i];
    if (!name.is_string()) return Fail(Index(key, i), "expected a sprite name");
    SpriteRef ref = AssetRegistry::Get().Sprite(name.get_ref<const std::string&>());
    if (!ref) return Fail(Index(key, i), "unknown sprite \"" + name.get<std::string>() + "\"");
    refs.push_back(ref);
  }
  out = std::move(refs);
}

void ParamReader::Clip(std::string_view key, ClipRef& out) {
  const nlohmann::json* j = Take(key);
  if (!j) return;
  if (!j->is_string()) return Fail(std::string(key), "expected a clip name");
  // Clips have their own table, so a name registered only as a sprite is unknown here.
  ClipRef ref = AssetRegistry::Get().Clip(j->get_ref<const std::string&>());
  if (!ref) return Fail(std::string(key), "unknown clip \"" + j->get<std::string>() + "\"");
  out = ref;
}

void ParamReader::Material(std::string_view key, MaterialRef& out) {
  const nlohmann::json* j = Take(key);
  if (!j) return;
  if (!j->is_string()) return Fail(std::string(key), "expected a material name");
  MaterialRef ref = AssetRegistry::Get().Material(j->get_ref<const std::string&>());
  if (!ref) return Fail(std::string(key), "unknown material \"" + j->get<std::string>() + "\"");
  out = ref;
}

void ParamReader::Flags(std::string_view key, unsigned& out,
                        std::initializer_list<std::pair<std::string_view, unsigned>> names) {
  const nlohmann::json* j = Take(key);
  if (!j) return;
  if (!j->is_array()) return Fail(std::string(key), "expected a list of " + NameList(names));
  // Starts from 0, not from the default in `out`, so the list states the whole set. With a = 1 and
  // b = 4, ["a", "b"] gives 5, and repeating "a" changes nothing.
  unsigned flags = 0;
  for (std::size_t i = 0; i < j->size(); ++i) {
    const nlohmann::json& name = (*j)[i];
    bool found = false;
    for (const auto& [n, bits] : names)
      if (name.is_string() && n == name.get_ref<const std::string&>()) {
        flags |= bits;
        found = true;
      }
    if (!found) return Fail(Index(key, i), "expected " + NameList(names));
  }
  out = flags;
}

std::string ParamReader::Finish() {
  // An earlier problem is returned as it is, without looking for unknown keys: a reader may have
  // stopped asking after it, which would make good keys look unknown.
  if (!Failed()) {
    if (!params_.is_object()) return "type: expected an object";
    for (const auto& [key, value] : params_.items())
      if (key != "type" && !asked_.contains(key)) {
        Fail(key, "unknown key");
        break;
      }
  }
  return error_;
}

}  // namespace engine
