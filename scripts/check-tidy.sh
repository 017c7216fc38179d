#!/usr/bin/env bash
# Runs clang-tidy 14 with .clang-tidy over every C++ file of src/, tests/,
# bench/ and tools/ that a build compiles, and prints what it finds; exit
# status 1 if it finds anything. Needs the build's compile_commands.json
# (every preset writes one): configure first.
#
#   scripts/check-tidy.sh [BUILD_DIR] [JOBS]     (default build/debug, 8)
#
# It takes about 25 minutes of processor time, 3 to 10 minutes on 8 cores:
# too long for every CI run, so run it before landing a change of many files.
set -euo pipefail
cd "$(dirname "$0")/.."

build="${1:-build/debug}"
jobs="${2:-8}"
tool=$(command -v clang-tidy-14 || command -v clang-tidy || true)
if [ -z "$tool" ]; then
  echo "check-tidy: clang-tidy 14 not found (scripts/install-deps.sh installs it)" >&2
  exit 2
fi
if [ ! -f "$build/compile_commands.json" ]; then
  echo "check-tidy: no $build/compile_commands.json: configure that build first" >&2
  exit 2
fi

root=$(pwd)
mapfile -t files < <(grep -o '"file": *"[^"]*"' "$build/compile_commands.json" | sed 's/.*"\([^"]*\)"$/\1/' |
  grep -E "^$root/(src|tests|bench|tools)/" | sort -u)
log=$(mktemp)
trap 'rm -f "$log"' EXIT
# The build's GCC warning flags mean nothing to clang: -Wno-unknown-warning-option.
printf '%s\n' "${files[@]}" | xargs -P "$jobs" -n 4 "$tool" -p "$build" --quiet \
  --extra-arg=-Wno-unknown-warning-option > "$log" 2>/dev/null || true
# A header's finding comes once for every file that includes it: print it once.
mapfile -t found < <(grep -E '^/.*: (warning|error):' "$log" | sed "s|^$root/||" | sort -u)
if [ ${#found[@]} -gt 0 ]; then
  printf '%s\n' "${found[@]}"
  echo "check-tidy: ${#found[@]} findings in the ${#files[@]} files (.clang-tidy says what is checked)"
  exit 1
fi
echo "check-tidy: nothing found in the ${#files[@]} files"
