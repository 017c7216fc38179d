#include "runner/sim_verbs.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>

const std::vector<SimVerbDef>& SimVerbs() {
  static const std::vector<SimVerbDef> verbs = [] {
    std::vector<SimVerbDef> all;
    for (auto group : {MatchVerbs, FlightVerbs, CardCameraVerbs, SessionVerbs, InputVerbs}) {
      std::vector<SimVerbDef> more = group();
      all.insert(all.end(), more.begin(), more.end());
    }
    return all;
  }();
  return verbs;
}

const SimVerbDef* FindSimVerb(std::string_view name) {
  for (const SimVerbDef& v : SimVerbs())
    if (name == v.name) return &v;
  return nullptr;
}

std::string SimVerbNames() {
  std::string names;
  for (const SimVerbDef& v : SimVerbs()) names += (names.empty() ? "" : ", ") + std::string(v.name);
  return names;
}

std::string SimVerbsHelp() {
  std::string text;
  for (const SimVerbDef& v : SimVerbs()) {
    std::string usage = v.usage;
    usage.resize(std::max<std::size_t>(usage.size() + 2, 20), ' ');
    text += "  " + usage + v.help + "\n";
  }
  return text;
}

bool ReadNumber(const std::string& word, double& out) {
  if (word.empty()) return false;
  const char* begin = word.c_str();
  char* end = nullptr;
  errno = 0;
  out = std::strtod(begin, &end);
  return errno == 0 && end == begin + word.size() && std::isfinite(out);
}

bool ReadInteger(const std::string& word, long lo, long hi, long& out) {
  if (word.empty()) return false;
  const char* begin = word.c_str();
  char* end = nullptr;
  errno = 0;
  out = std::strtol(begin, &end, 10);
  return errno == 0 && end == begin + word.size() && out >= lo && out <= hi;
}
