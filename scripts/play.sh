#!/usr/bin/env bash
# Builds the game and starts it. Any arguments go to the game (see --help).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target tirachinas -j "$(nproc)"
exec build/release/src/app/tirachinas "$@"
