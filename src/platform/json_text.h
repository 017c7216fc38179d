// Parsing the JSON text of a file, as every reader of the game's files does:
// the whole text is taken, every error the JSON library can raise is caught
// (a syntax error, a number beyond the range of a double such as 1e400, any
// other of its exceptions), and a key given twice in one object is refused,
// where the library alone would keep the last one without a word.
//
// An error is one line: where in the document it stands (a syntax error
// gives its line and column instead), then what is wrong, e.g.
//   posicionesBloques[3].tipoDeBloque: the key is given twice
//   sizeCamera: number overflow parsing '1e400'
//   not valid JSON: parse error at line 2, column 7: syntax error ...
// Callers put the file's name in front.
#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

// NOLINTNEXTLINE(bugprone-exception-escape): its members' moves do not throw
struct JsonText {
  nlohmann::json value;  // null when refused
  std::string where;     // the path of the value at fault ("" at the root or unknown)
  std::string problem;   // empty when the text was taken
  bool Ok() const { return problem.empty(); }
  // "where: problem", or the problem alone.
  std::string Error() const { return where.empty() ? problem : where + ": " + problem; }
};

JsonText ParseJsonText(std::string_view text);
