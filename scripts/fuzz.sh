#!/usr/bin/env bash
# Builds a fuzzer with the fuzz preset (clang++, libFuzzer, address and
# undefined-behaviour sanitizers) and runs it for SECONDS (60 by default),
# starting from its seeds: tests/data/nrbf_corpus for progress_file,
# tests/data/level_corpus for level_file, the game's level files for
# content_level, the game's catalogue files for content_catalogue. New
# inputs go to build/fuzz/corpus (the seeds are not changed); a crash leaves
# its input in build/fuzz/ and makes the script fail.
# Usage: scripts/fuzz.sh [SECONDS] [fuzzer]
#   (fuzzer: progress_file, level_file, content_level or content_catalogue)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
target="fuzz_${2:-progress_file}"
case "$seconds" in ''|*[!0-9]*) echo "fuzz.sh: SECONDS must be a whole number, not '$seconds'" >&2; exit 2;; esac
scripts/install-deps.sh
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target "$target" -j "$(nproc)"
work=build/fuzz/corpus/"$target"
mkdir -p "$work"
case "$target" in
  fuzz_progress_file) seeds=tests/data/nrbf_corpus ;;
  fuzz_level_file) seeds=tests/data/level_corpus ;;
  fuzz_content_level) seeds=content/levels ;;
  fuzz_content_catalogue)
    seeds=build/fuzz/seeds/content_catalogue
    mkdir -p "$seeds"
    TIRACHINAS_FUZZ_SEEDS="$seeds" build/fuzz/tools/fuzz/"$target" -runs=0 "$seeds" >/dev/null 2>&1 ;;
  *) echo "fuzz.sh: no fuzzer $target (progress_file, level_file, content_level, content_catalogue)" >&2; exit 2 ;;
esac
exec build/fuzz/tools/fuzz/"$target" -max_total_time="$seconds" -artifact_prefix=build/fuzz/ \
  -print_final_stats=1 "$work" "$seeds"
