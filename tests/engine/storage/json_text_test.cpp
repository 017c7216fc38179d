#include <gtest/gtest.h>

#include "platform/json_text.h"

namespace {

// Every refusal says where in the document it stands; nothing the library
// raises escapes.
TEST(JsonText, RefusesWhatTheLibraryWouldThrowOrKeepSilently) {
  struct Case {
    const char* text;
    const char* error;  // "" when taken
  };
  const Case cases[] = {
      {R"({"sizeCamera": 108, "maxX": [1, 2]})", ""},
      {R"({"sizeCamera": 1e400})", "sizeCamera: number overflow parsing '1e400'"},
      {R"({"a": {"b": [0, 1, -8.331e385]}})", "a.b[2]: number overflow parsing '-8.331e385'"},
      {R"({"minX": 1, "maxX": 2, "minX": 3})", "minX: the key is given twice"},
      {R"({"posicionesBloques": [{"x": 1}, {"tipoDeBloque": 1, "tipoDeBloque": 2}]})",
       "posicionesBloques[1].tipoDeBloque: the key is given twice"},
      // The same key in two objects is no repeat.
      {R"([{"x": 1}, {"x": 2}])", ""},
      {R"({"a": [1, 2)",
       "not valid JSON: parse error at line 1, column 12: syntax error while parsing array - "
       "unexpected end of input; expected ']'"},
      {"",
       "not valid JSON: parse error at line 1, column 1: syntax error while parsing value - unexpected end of "
       "input; expected '[', '{', or a literal"},
  };
  for (const Case& c : cases) {
    JsonText parsed = ParseJsonText(c.text);
    EXPECT_EQ(parsed.Ok() ? "" : parsed.Error(), c.error) << c.text;
    if (!parsed.Ok()) {
      EXPECT_TRUE(parsed.value.is_null()) << c.text;
    }
  }
  EXPECT_EQ(ParseJsonText(R"({"a": [1, {"b": true}]})").value["a"][1]["b"], true);
}

}  // namespace
