#include "platform/json_text.h"

#include <cstddef>
#include <set>
#include <vector>

namespace {

using nlohmann::json;

// A first pass over the text, as a stream of parser events: every object's
// keys are kept so that a repeat is seen, and the path of the value being
// read so that an error can say where it stands. No document is built here
// (the library's callback parser rescans an array at each element's end,
// which takes minutes on a long one).
class KeyChecker : public nlohmann::json_sax<json> {
 public:
  std::string where;
  std::string problem;
  bool syntax = false;  // the problem is a syntax error

  bool null() override { return Value(); }
  bool boolean(bool) override { return Value(); }
  bool number_integer(number_integer_t) override { return Value(); }
  bool number_unsigned(number_unsigned_t) override { return Value(); }
  bool number_float(number_float_t, const string_t&) override { return Value(); }
  bool string(string_t&) override { return Value(); }
  bool binary(binary_t&) override { return Value(); }
  bool start_object(std::size_t) override {
    frames_.push_back({false, 0, {}, {}});
    return true;
  }
  bool key(string_t& key) override {
    Frame& top = frames_.back();
    top.key = key;
    if (top.keys.insert(key).second) return true;
    where = Where();
    problem = "the key is given twice";
    return false;
  }
  bool end_object() override { return End(); }
  bool start_array(std::size_t) override {
    frames_.push_back({true, 0, {}, {}});
    return true;
  }
  bool end_array() override { return End(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
    syntax = dynamic_cast<const json::parse_error*>(&e) != nullptr;
    // A syntax error gives its line and column, which say more than the
    // path of a value that could not be read.
    if (!syntax) where = Where();
    problem = Plain(e);
    return false;
  }

  // The library's text without its "[json.exception.parse_error.101] " head;
  // a syntax error says that the text is not JSON.
  static std::string Plain(const std::exception& e) {
    std::string s = e.what();
    if (s.rfind("[json.exception.", 0) == 0) {
      std::size_t close = s.find("] ");
      if (close != std::string::npos) s.erase(0, close + 2);
    }
    if (dynamic_cast<const json::parse_error*>(&e)) s = "not valid JSON: " + s;
    return s;
  }

 private:
  struct Frame {
    bool array = false;
    std::size_t elements = 0;  // arrays: elements read whole so far
    std::string key;           // objects: the key being read
    std::set<std::string> keys;
  };
  bool Value() {
    if (!frames_.empty() && frames_.back().array) ++frames_.back().elements;
    return true;
  }
  bool End() {
    frames_.pop_back();
    return Value();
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
  std::vector<Frame> frames_;
};

}  // namespace

JsonText ParseJsonText(std::string_view text) {
  JsonText out;
  KeyChecker checker;
  bool checked = false;
  try {
    checked = json::sax_parse(text.begin(), text.end(), &checker);
  } catch (const std::exception& e) {
    checker.problem = KeyChecker::Plain(e);
  }
  if (!checked) {
    out.where = checker.where;
    out.problem = checker.problem.empty() ? "not valid JSON" : checker.problem;
    return out;
  }
  // The text is known to be sound; the document is built in a second pass.
  try {
    out.value = json::parse(text.begin(), text.end());
  } catch (const std::exception& e) {
    out.value = nullptr;
    out.problem = KeyChecker::Plain(e);
  }
  return out;
}
