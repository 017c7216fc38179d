#include "runner/sim_events.h"

#include <cmath>
#include <sstream>

#include "platform/files.h"
#include "runner/sim_verbs.h"

namespace {

std::string At(const std::string& source, int line) { return source + ":" + std::to_string(line) + ": "; }

// "" or what is wrong with the verb's arguments.
std::string CheckArguments(const SimVerbDef& verb, const std::vector<std::string>& args) {
  const int n = static_cast<int>(args.size());
  if (n > verb.maxArgs) {
    const std::string& extra = args[static_cast<std::size_t>(verb.maxArgs)];
    if (verb.maxArgs == 0) return "unexpected \"" + extra + "\" after the verb (" + verb.name + " takes no arguments)";
    return "unexpected \"" + extra + "\" (" + verb.usage + ")";
  }
  if (n < verb.minArgs) return std::string(verb.name) + " needs its arguments: " + verb.usage;
  return verb.checkArgs ? verb.checkArgs(args) : "";
}

}  // namespace

SimEventsResult ParseEvents(const std::string& text, const std::string& source) {
  SimEventsResult result;
  std::istringstream in(text);
  std::string raw;
  int line = 0;
  double last = 0;
  while (std::getline(in, raw)) {
    ++line;
    if (std::size_t hash = raw.find('#'); hash != std::string::npos) raw.erase(hash);
    std::istringstream words(raw);
    std::string timeWord;
    if (!(words >> timeWord)) continue;
    SimEvent e;
    e.line = line;
    if (!ReadNumber(timeWord, e.time) || e.time < 0) {
      result.error = At(source, line) + "\"" + timeWord + "\" is not a time in seconds (0 or more)";
      return result;
    }
    if (!(words >> e.verb)) {
      result.error = At(source, line) + "a verb is missing after the time (" + SimVerbNames() + ")";
      return result;
    }
    const SimVerbDef* verb = FindSimVerb(e.verb);
    if (!verb) {
      result.error = At(source, line) + "unknown verb \"" + e.verb + "\" (" + SimVerbNames() + ")";
      return result;
    }
    for (std::string word; words >> word;) e.args.push_back(word);
    if (std::string why = CheckArguments(*verb, e.args); !why.empty()) {
      result.error = At(source, line) + why;
      return result;
    }
    if (!result.events.empty() && e.time < last) {
      std::ostringstream msg;
      msg << At(source, line) << e.time << " comes before the previous event's " << last << "; events go in time order";
      result.error = msg.str();
      return result;
    }
    // After a verb that restarts the clock, the times start again.
    last = verb->restartsClock ? 0 : e.time;
    result.events.push_back(std::move(e));
  }
  return result;
}

SimEventsResult ReadEventsFile(const std::string& path) {
  FileContent<std::string> text = Files::ReadAllText(path, kEventsMaxBytes);
  if (!text) {
    SimEventsResult result;
    result.error = text.missing ? path + ": the events file cannot be read" : text.error;
    return result;
  }
  return ParseEvents(text.data, path);
}

std::string CheckEvents(const std::vector<SimEvent>& events, const std::string& source, const SimRun& run) {
  SimRun state = run;
  for (const SimEvent& e : events) {
    if (e.time > run.seconds) {
      std::ostringstream msg;
      msg << At(source, e.line) << e.time << " is after the end of the run (";
      if (run.lengthOption.empty()) {
        msg << "--seconds " << run.seconds << ")";
      } else {
        msg << run.lengthOption << ")";
      }
      return msg.str();
    }
    const SimVerbDef* verb = FindSimVerb(e.verb);
    if (!verb) return At(source, e.line) + "unknown verb \"" + e.verb + "\" (" + SimVerbNames() + ")";
    if (verb->checkRun)
      if (std::string why = verb->checkRun(e, state); !why.empty()) return At(source, e.line) + why;
    // Past a restart of the clock, the times and the level are the run's.
    if (verb->restartsClock) break;
  }
  return "";
}
