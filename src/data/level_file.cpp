#include "data/level_file.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "platform/json_text.h"

namespace {

using Json = nlohmann::json;

// Reads an array of booleans at `where`; false with `problem` set otherwise.
bool Flags(const Json& value, const std::string& where, std::vector<bool>& out, std::string& problem) {
  if (!value.is_array()) {
    problem = where + " is not an array";
    return false;
  }
  out.clear();
  out.reserve(value.size());
  for (std::size_t i = 0; i < value.size(); ++i) {
    if (!value[i].is_boolean()) {
      problem = where + "[" + std::to_string(i) + "] is not true or false";
      return false;
    }
    out.push_back(value[i].get<bool>());
  }
  return true;
}

// Returns a pointer into the parsed document, so it is valid only while that document lives.
// `where` is put in front of the message as it is and must bring its own separator: "caramelo[2]:
// " gives caramelo[2]: key "caramelo" is missing.
const Json* Key(const Json& object, const char* key, const std::string& where, std::string& problem) {
  auto it = object.find(key);
  if (it == object.end()) {
    problem = where + "key \"" + key + "\" is missing";
    return nullptr;
  }
  return &*it;
}

}  // namespace

std::string LevelFile::Encode(const NivelesCargados& niveles) {
  // The ordered type keeps keys as inserted; the plain json type sorts them by name and would put
  // caramelo first.
  nlohmann::ordered_json j;
  j["nivelesDesbloqueado"] = niveles.nivelesDesbloqueado;
  j["score"] = niveles.score;
  auto caramelos = nlohmann::ordered_json::array();
  for (const Caramelos& c : niveles.caramelo) caramelos.push_back({{"caramelo", c.caramelo}});
  j["caramelo"] = std::move(caramelos);
  return j.dump();
}

std::string LevelFile::Decode(std::string_view text, NivelesCargados& out) {
  JsonText parsed = ParseJsonText(text);
  if (!parsed.Ok()) return parsed.Error();
  const Json& j = parsed.value;
  if (!j.is_object()) return "the top level is not a JSON object";

  std::string problem;
  NivelesCargados leido;
  const Json* desbloqueado = Key(j, "nivelesDesbloqueado", "", problem);
  const Json* score = desbloqueado ? Key(j, "score", "", problem) : nullptr;
  const Json* caramelo = score ? Key(j, "caramelo", "", problem) : nullptr;
  if (!caramelo) return problem;

  if (!Flags(*desbloqueado, "nivelesDesbloqueado", leido.nivelesDesbloqueado, problem)) return problem;

  if (!score->is_array()) return "score is not an array";
  for (std::size_t i = 0; i < score->size(); ++i) {
    const Json& s = (*score)[i];
    // An unsigned number is tested as unsigned first: read as int64, one
    // above the signed range would wrap round to a negative score.
    bool fits = s.is_number_unsigned()
                    ? s.get<std::uint64_t>() <= std::numeric_limits<std::int32_t>::max()
                    : s.is_number_integer() && s.get<std::int64_t>() >= std::numeric_limits<std::int32_t>::min() &&
                          s.get<std::int64_t>() <= std::numeric_limits<std::int32_t>::max();
    if (!fits) return "score[" + std::to_string(i) + "] is not a 32-bit integer";
    leido.score.push_back(static_cast<std::int32_t>(s.get<std::int64_t>()));
  }

  if (!caramelo->is_array()) return "caramelo is not an array";
  for (std::size_t i = 0; i < caramelo->size(); ++i) {
    const Json& entry = (*caramelo)[i];
    std::string where = "caramelo[" + std::to_string(i) + "]";
    if (!entry.is_object()) return where + " is not an object";
    const Json* flags = Key(entry, "caramelo", where + ": ", problem);
    if (!flags) return problem;
    Caramelos c;
    if (!Flags(*flags, where + ".caramelo", c.caramelo, problem)) return problem;
    leido.caramelo.push_back(std::move(c));
  }

  std::size_t levels = leido.nivelesDesbloqueado.size();
  if (leido.score.size() < levels)
    return "score has " + std::to_string(leido.score.size()) + " entries for " + std::to_string(levels) + " levels";
  if (leido.caramelo.size() < levels)
    return "caramelo has " + std::to_string(leido.caramelo.size()) + " entries for " + std::to_string(levels) +
           " levels";
  out = std::move(leido);
  return {};
}

std::string LevelFile::CheckForCatalogue(const NivelesCargados& archivo, std::size_t levels) {
  std::size_t fileLevels = archivo.nivelesDesbloqueado.size();
  if (fileLevels > levels)
    return "written for " + std::to_string(fileLevels) + " levels, the catalogue has " + std::to_string(levels);
  return {};
}

// Expects an archive that came through Decode. With flags [true] for a level of three candies,
// only the first live flag is overwritten and the other two stay as they were.
void LevelFile::Merge(const NivelesCargados& archivo, NivelesCargados& vivo) {
  for (std::size_t i = 0; i < archivo.nivelesDesbloqueado.size() && i < vivo.nivelesDesbloqueado.size(); ++i) {
    vivo.nivelesDesbloqueado[i] = archivo.nivelesDesbloqueado[i];
    vivo.score[i] = archivo.score[i];
    const std::vector<bool>& leidos = archivo.caramelo[i].caramelo;
    std::vector<bool>& vivos = vivo.caramelo[i].caramelo;
    for (std::size_t j = 0; j < vivos.size() && j < leidos.size(); ++j) vivos[j] = leidos[j];
  }
}
