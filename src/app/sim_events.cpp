#include "sim_events.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "sim_card_camera_verbs.h"
#include "sim_session.h"

namespace {

const std::string kVerbs = "restart, next-level, pick, press, wheel, pinch, slide or wait-scene";

std::string At(const std::string& source, int line) { return source + ":" + std::to_string(line) + ": "; }

bool ParseTime(const std::string& word, double& out) {
  if (word.empty()) return false;
  const char* begin = word.c_str();
  char* end = nullptr;
  errno = 0;
  out = std::strtod(begin, &end);
  return errno == 0 && end == begin + word.size() && std::isfinite(out);
}

}  // namespace

bool ReadEventNumber(std::istream& words, double& out) {
  std::string word;
  if (!(words >> word)) return false;
  std::istringstream in(word);
  in >> out;
  return in && in.peek() == std::char_traits<char>::eof() && std::isfinite(out);
}

const char* VerbName(SimVerb verb) {
  switch (verb) {
    case SimVerb::kRestart: return "restart";
    case SimVerb::kNextLevel: return "next-level";
    case SimVerb::kPick: return "pick";
    case SimVerb::kPress: return "press";
    case SimVerb::kWheel: return "wheel";
    case SimVerb::kPinch: return "pinch";
    case SimVerb::kSlide: return "slide";
    case SimVerb::kWaitScene: return "wait-scene";
  }
  return "?";
}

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
    std::string timeWord, verbWord, extra;
    if (!(words >> timeWord)) continue;
    SimEvent e;
    e.line = line;
    if (!ParseTime(timeWord, e.time) || e.time < 0) {
      result.error = At(source, line) + "\"" + timeWord + "\" is not a time in seconds (0 or more)";
      return result;
    }
    if (!(words >> verbWord)) {
      result.error = At(source, line) + "a verb is missing after the time (" + kVerbs + ")";
      return result;
    }
    if (verbWord == "restart") {
      e.verb = SimVerb::kRestart;
    } else if (verbWord == "next-level") {
      e.verb = SimVerb::kNextLevel;
    } else if (std::string bad; SimCardCameraVerbs::Parse(verbWord, words, e, bad) ||
                                SimSession::Parse(verbWord, words, e, bad)) {
      if (!bad.empty()) {
        result.error = At(source, line) + bad;
        return result;
      }
    } else {
      result.error = At(source, line) + "unknown verb \"" + verbWord + "\" (" + kVerbs + ")";
      return result;
    }
    if (words >> extra) {
      result.error = At(source, line) + "unexpected \"" + extra + "\" after the verb";
      return result;
    }
    if (!result.events.empty() && e.time < last) {
      std::ostringstream msg;
      msg << At(source, line) << e.time << " comes before the previous event's " << last
          << "; events go in time order";
      result.error = msg.str();
      return result;
    }
    // The times after a wait count from the moment its scene is shown.
    last = e.verb == SimVerb::kWaitScene ? 0 : e.time;
    result.events.push_back(e);
  }
  return result;
}

SimEventsResult ReadEventsFile(const std::string& path) {
  // Binary mode leaves any carriage returns in the text; the word splitting in ParseEvents treats
  // them as white space.
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    SimEventsResult result;
    result.error = path + ": the events file cannot be read";
    return result;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return ParseEvents(text.str(), path);
}

std::string CheckEvents(const std::vector<SimEvent>& events, const std::string& source, double seconds,
                        int startLevel, int levelCount) {
  int nivel = startLevel;
  for (const SimEvent& e : events) {
    // After a wait the clock and the level depend on the run.
    if (e.verb == SimVerb::kWaitScene) break;
    if (e.time > seconds) {
      std::ostringstream msg;
      msg << At(source, e.line) << e.time << " is after the end of the run (--seconds " << seconds << ")";
      return msg.str();
    }
    if (e.verb == SimVerb::kNextLevel && startLevel > 0) {
      if (nivel >= levelCount)
        return At(source, e.line) + "next-level from level " + std::to_string(nivel) +
               ", the last of the content's " + std::to_string(levelCount) + " levels";
      ++nivel;
    }
  }
  return "";
}
