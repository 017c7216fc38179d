#!/usr/bin/env bash
# Checks that every C++ file under src/, tests/, bench/ and tools/ is in the
# format of .clang-format, and names each file that is not; exit status 1 if
# any differs. With --fix, formats them in place instead.
#
#   scripts/check-format.sh [--fix] [CLANG_FORMAT]
#
# The format is clang-format 14's: another version lays some lines out
# differently, so the check refuses to run with one.
set -euo pipefail
cd "$(dirname "$0")/.."

fix=0
if [ "${1:-}" = "--fix" ]; then fix=1; shift; fi
tool="${1:-}"
if [ -z "$tool" ]; then
  tool=$(command -v clang-format-14 || command -v clang-format || true)
fi
if [ -z "$tool" ]; then
  echo "check-format: clang-format 14 not found (scripts/install-deps.sh installs it)" >&2
  exit 2
fi
if ! "$tool" --version | grep -q 'version 14\.'; then
  echo "check-format: $tool is not clang-format 14: $("$tool" --version)" >&2
  exit 2
fi

mapfile -t files < <(find src tests bench tools \( -name '*.cpp' -o -name '*.h' \) -type f | sort)
if [ "$fix" -eq 1 ]; then
  "$tool" -i "${files[@]}"
  exit 0
fi
mapfile -t differ < <(printf '%s\0' "${files[@]}" |
  xargs -0 -n 32 -P 8 sh -c 'for f; do "$0" "$f" | cmp -s - "$f" || echo "$f"; done' "$tool" | sort)
if [ ${#differ[@]} -gt 0 ]; then
  echo "check-format: ${#differ[@]} of ${#files[@]} files differ from .clang-format (scripts/check-format.sh --fix formats them):"
  printf '  %s\n' "${differ[@]}"
  exit 1
fi
echo "check-format: the ${#files[@]} C++ files are in the format"
