// A level as the text of its file, content/levels/level_NNN.json: the
// record's fields in their order, numbers rounded to a thousandth and
// written without a trailing ".0", one space of indent, so that the same
// level always gives the same bytes.
#pragma once

#include <string>

#include "level_layout.h"

namespace levels {

std::string LevelFileText(const Layout& level);
// "level_007.json"
std::string LevelFileName(int number);

}  // namespace levels
