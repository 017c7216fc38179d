#!/usr/bin/env bash
# Builds everything and runs every test. Usage: scripts/test.sh [preset]
# (debug by default; release and asan also work).
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-debug}"
scripts/install-deps.sh
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "$(nproc)"
export SDL_AUDIODRIVER=dummy
ctest --preset "$preset" -j "$(nproc)"
