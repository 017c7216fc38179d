#!/usr/bin/env bash
# Builds the fuzzers with the fuzz preset (clang++, libFuzzer, address and
# undefined-behaviour sanitizers) and runs the progress-file reader's fuzzer
# for SECONDS (60 by default), starting from the seed corpus. New inputs go
# to build/fuzz/corpus (the seeds in tests/data/nrbf_corpus are not changed);
# a crash leaves its input in build/fuzz/ and makes the script fail.
# Usage: scripts/fuzz.sh [SECONDS] [fuzzer] (fuzzer: progress_file or level_file)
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
seeds=tests/data/nrbf_corpus
[ "$target" = fuzz_level_file ] && seeds=tests/data/level_corpus
exec build/fuzz/tools/fuzz/"$target" -max_total_time="$seconds" -artifact_prefix=build/fuzz/ \
  -print_final_stats=1 "$work" "$seeds"
