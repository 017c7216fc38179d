// Reads the JSON object of one component in a template description
// (platform/template_data.h) for a component type's reader, keeping the
// first problem found as "<field>: <problem>".
//
// Each getter reads one key into `out`; an absent key leaves `out` as it is
// (the component's default), a key of the wrong type or out of range records
// a problem and leaves `out` as it is too. Finish() then refuses every key no
// getter asked for ("type" is always allowed) and returns the first problem,
// empty when there was none. Asset names are resolved through AssetRegistry
// at once, so an unknown name is a problem of the reading.
#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/assets.h"
#include "platform/math.h"
#include "platform/scene.h"
#include "platform/template_data.h"

namespace engine {

class ParamReader {
 public:
  static constexpr float kNoLimit = std::numeric_limits<float>::infinity();

  explicit ParamReader(const nlohmann::json& params) : params_(params) {}

  // Limits are inclusive.
  void Number(std::string_view key, float& out, float min = -kNoLimit, float max = kNoLimit);
  void Integer(std::string_view key, int& out, int min = std::numeric_limits<int>::min(),
               int max = std::numeric_limits<int>::max());
  void Bool(std::string_view key, bool& out);
  void String(std::string_view key, std::string& out);
  // [x, y], each at least `min`.
  void Vector(std::string_view key, Vec2& out, float min = -kNoLimit);
  // [r, g, b] or [r, g, b, a], each 0 to 1; alpha 1 when left out.
  void Colour(std::string_view key, ColorF& out);
  // Exactly `count` numbers; `shape` names them in the message ("[x, y, w, h]").
  void Numbers(std::string_view key, float* out, std::size_t count, std::string_view shape);
  // A list of at least `minCount` vectors.
  void Points(std::string_view key, std::vector<Vec2>& out, std::size_t minCount);
  void Sprite(std::string_view key, SpriteRef& out);
  void SpriteList(std::string_view key, std::vector<SpriteRef>& out);
  void Clip(std::string_view key, ClipRef& out);
  void Material(std::string_view key, MaterialRef& out);

  // One of the named values.
  template <class T>
  void Choice(std::string_view key, T& out, std::initializer_list<std::pair<std::string_view, T>> names) {
    const nlohmann::json* j = Take(key);
    if (!j) return;
    if (j->is_string()) {
      for (const auto& [name, value] : names)
        if (name == j->get_ref<const std::string&>()) {
          out = value;
          return;
        }
    }
    Fail(std::string(key), "expected " + NameList(names));
  }

  // A list of named flags, combined with |; an empty list gives 0.
  void Flags(std::string_view key, unsigned& out, std::initializer_list<std::pair<std::string_view, unsigned>> names);

  // Records a problem the caller found (a limit between two fields); the
  // first one recorded is kept.
  void Fail(std::string field, std::string problem);
  bool Failed() const { return !error_.empty(); }

  std::string Finish();

 private:
  // The value under `key`, marked as asked for; nullptr when absent or after
  // an earlier problem.
  const nlohmann::json* Take(std::string_view key);
  template <class T>
  static std::string NameList(std::initializer_list<std::pair<std::string_view, T>> names) {
    std::string out;
    std::size_t i = 0;
    for (const auto& entry : names) {
      if (i > 0) out += i + 1 == names.size() ? " or " : ", ";
      out += '"';
      out += entry.first;
      out += '"';
      ++i;
    }
    return out;
  }

  const nlohmann::json& params_;
  std::set<std::string, std::less<>> asked_;
  std::string error_;
};

// The reader of a component type T for TemplateData::RegisterComponentReader.
// `read(ParamReader&)` reads the type's keys and returns what to apply to a
// new T; the "enabled" key is read here for every type. The factory made adds
// a default T, applies the values, then sets the component's switch.
template <class T, class Read>
TemplateData::ComponentReader ComponentReaderFor(Read read) {
  return [read](const nlohmann::json& params, std::string& error) -> TemplateData::ComponentFactory {
    ParamReader reader(params);
    bool enabled = true;
    reader.Bool("enabled", enabled);
    std::function<void(T&)> apply = read(reader);
    error = reader.Finish();
    if (!error.empty()) return {};
    return [apply = std::move(apply), enabled](SceneObject& object, const nlohmann::json&) {
      T& component = object.AddComponent<T>();
      apply(component);
      if (!enabled) component.SetEnabled(false);
    };
  };
}

}  // namespace engine
