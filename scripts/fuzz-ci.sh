#!/usr/bin/env bash
# Builds every libFuzzer target with the fuzz preset and runs each for
# SECONDS (10 by default) from its seeds, as CI does: the player's files
# (tests/data/nrbf_corpus, level_corpus), the game's level files and its
# catalogue files. New inputs go to a scratch folder that is removed; a
# crash leaves its input in build/fuzz/ and makes the script fail.
# Usage: scripts/fuzz-ci.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-10}"
case "$seconds" in ''|*[!0-9]*) echo "fuzz-ci.sh: SECONDS must be a whole number, not '$seconds'" >&2; exit 2;; esac
scripts/install-deps.sh
cmake --preset fuzz >/dev/null
targets=(fuzz_progress_file fuzz_level_file fuzz_content_level fuzz_content_catalogue)
cmake --build --preset fuzz --target "${targets[@]}" -j "$(nproc)"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work"/catalogue_seeds
TIRACHINAS_FUZZ_SEEDS="$work"/catalogue_seeds build/fuzz/tools/fuzz/fuzz_content_catalogue -runs=0 \
  "$work"/catalogue_seeds >/dev/null 2>&1
declare -A seeds=(
  [fuzz_progress_file]=tests/data/nrbf_corpus
  [fuzz_level_file]=tests/data/level_corpus
  [fuzz_content_level]=content/levels
  [fuzz_content_catalogue]="$work"/catalogue_seeds
)
for target in "${targets[@]}"; do
  mkdir -p "$work/$target"
  echo "fuzz-ci.sh: $target for ${seconds} s"
  if ! build/fuzz/tools/fuzz/"$target" -max_total_time="$seconds" -artifact_prefix=build/fuzz/"$target"- \
    -print_final_stats=1 "$work/$target" "${seeds[$target]}" >"$work/$target.log" 2>&1; then
    tail -n 40 "$work/$target.log" >&2
    echo "fuzz-ci.sh: $target found a crash (its input: build/fuzz/$target-*)" >&2
    exit 1
  fi
  grep -E "^stat::(number_of_executed_units|new_units_added)" "$work/$target.log"
done
