// The levels a tool's --from and --to choose among the content's: a level
// past the content's last, or a --to before --from (an empty range), is a
// wrong argument, refused as the command line refuses one (one line naming
// the option, exit 2), not taken as "no level found".
#pragma once

#include <string>

namespace tools {

// The refusal for --from `first` and --to `last` (0: not given, the
// content's last) over the content's `count` levels; empty when both are
// good.
std::string LevelRangeRefusal(int first, int last, int count);

}  // namespace tools
