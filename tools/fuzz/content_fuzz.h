// The content loader's fuzzing harnesses, shared by the libFuzzer targets
// (fuzz_content_level and fuzz_content_catalogue, this folder) and by the
// test that runs every seed through them in every build
// (tests/tools/content_fuzz_test.cpp).
//
// Each loads one input as the game's loader would and says whether it was
// taken. It aborts when the loader breaks its word: a refusal that is not
// one line naming the file, or content taken that lies outside the ranges
// and limits the loader promises (content/README.md). Anything thrown but
// the loader's refusal escapes, which the fuzzer reports as a crash.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ContentFuzz {

// The input is the text of a level file, read against the catalogues of the
// game's own content (loaded once, from `contentDir`) as its last level.
bool LevelFile(std::string_view text, const std::string& contentDir = TIRACHINAS_CONTENT_DIR);

// The input's first byte picks one of CatalogueFiles() (its value modulo
// their number); the rest of the input takes that file's place in a copy of
// the game's content cut to its first three levels (made once, in a
// temporary folder), which the whole loader then reads.
bool CatalogueFile(std::string_view input, const std::string& contentDir = TIRACHINAS_CONTENT_DIR);
const std::vector<std::string>& CatalogueFiles();
// The inputs that give each catalogue file of that copy as it is: the
// catalogue fuzzer's seeds, which it writes into the folder named by
// TIRACHINAS_FUZZ_SEEDS when it starts.
std::vector<std::string> CatalogueSeeds(const std::string& contentDir = TIRACHINAS_CONTENT_DIR);

}  // namespace ContentFuzz
