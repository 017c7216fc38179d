#include "platform/json_text.h"

#include <cstddef>
#include <set>
#include <vector>

namespace {

using nlohmann::json;

// A key given twice: thrown from the parser's callback, which stops the
// parse there.
struct RepeatedKey {};

// The path of the value being parsed, kept from the parser's events: one
// frame per open object or array, each object with the keys it has had.
class PathTracker {
 public:
  bool OnEvent(json::parse_event_t event, const json& parsed) {
    switch (event) {
      case json::parse_event_t::object_start:
      case json::parse_event_t::array_start:
        frames_.push_back({event == json::parse_event_t::array_start, 0, {}, {}});
        break;
      case json::parse_event_t::object_end:
      case json::parse_event_t::array_end:
        frames_.pop_back();
        EndElement();
        break;
      case json::parse_event_t::key: {
        Frame& top = frames_.back();
        top.key = parsed.get<std::string>();
        if (!top.keys.insert(top.key).second) throw RepeatedKey{};
        break;
      }
      case json::parse_event_t::value: EndElement(); break;
    }
    return true;
  }

  // Where the parse stands: the key or the element being read.
  std::string Where() const {
    std::string out;
    for (const Frame& f : frames_) {
      if (f.array) {
        out += "[" + std::to_string(f.elements) + "]";
      } else if (!f.key.empty()) {
        out += (out.empty() ? "" : ".") + f.key;
      }
    }
    return out;
  }

 private:
  struct Frame {
    bool array = false;
    std::size_t elements = 0;  // arrays: elements read whole so far
    std::string key;           // objects: the key being read
    std::set<std::string> keys;
  };
  void EndElement() {
    if (!frames_.empty() && frames_.back().array) ++frames_.back().elements;
  }
  std::vector<Frame> frames_;
};

// The library's text without its "[json.exception.parse_error.101] " head;
// a syntax error says that the text is not JSON.
std::string Plain(const json::exception& e) {
  std::string s = e.what();
  if (s.rfind("[json.exception.", 0) == 0) {
    std::size_t close = s.find("] ");
    if (close != std::string::npos) s.erase(0, close + 2);
  }
  if (dynamic_cast<const json::parse_error*>(&e)) s = "not valid JSON: " + s;
  return s;
}

}  // namespace

JsonText ParseJsonText(std::string_view text) {
  JsonText out;
  PathTracker path;
  try {
    out.value = json::parse(
        text.begin(), text.end(),
        [&path](int, json::parse_event_t event, json& parsed) { return path.OnEvent(event, parsed); },
        /*allow_exceptions=*/true);
  } catch (const RepeatedKey&) {
    out.value = nullptr;
    out.where = path.Where();
    out.problem = "the key is given twice";
  } catch (const json::exception& e) {
    out.value = nullptr;
    // A syntax error gives its line and column, which say more than the
    // path of a value that could not be read.
    if (!dynamic_cast<const json::parse_error*>(&e)) out.where = path.Where();
    out.problem = Plain(e);
  }
  return out;
}
