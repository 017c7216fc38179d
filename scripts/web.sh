#!/usr/bin/env bash
# The game in a web browser: builds the WebAssembly build into build/web and
# serves its page on this machine.
#
#   scripts/web.sh [serve] [PORT]   build, then serve build/web/page on
#                                   http://127.0.0.1:PORT/ (default 8080; 0 picks
#                                   a free port) until Ctrl+C
#   scripts/web.sh build            build only
#   scripts/web.sh test             build, then run every web test (ctest in
#                                   build/web: the engine, data and runner tests
#                                   and every stored solution under node, and
#                                   the browser tests in headless Chromium)
#
# Installs what is missing: the desktop build's packages
# (scripts/install-deps.sh), Debian's emscripten, chromium and dpkg-dev (for
# apt-get source), node and npm; the libraries are built from Debian's
# source packages by scripts/web-libs.sh into a per-user cache, once.
# The browser tests compare with the desktop build in $TIRACHINAS_DESKTOP_BUILD
# (default build/release, configured here when it is missing, and built).
set -euo pipefail
cd "$(dirname "$0")/.."

mode=serve
case "${1:-}" in
  build | test | serve) mode=$1; shift ;;
esac
port="${1:-8080}"
jobs="${JOBS:-8}"

scripts/install-deps.sh
packages=(emscripten chromium dpkg-dev xz-utils)
command -v node >/dev/null || packages+=(nodejs)
command -v npm >/dev/null || packages+=(npm)
missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "web: installing ${missing[*]}"
  if [ "$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

prefix=$(JOBS="$jobs" scripts/web-libs.sh | tail -1)
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"  # emcc's own modules
emcmake cmake -S . -B build/web -G Ninja -DCMAKE_BUILD_TYPE=Release -DTIRACHINAS_WERROR=ON \
  -DCMAKE_FIND_ROOT_PATH="$prefix" -DCMAKE_CROSSCOMPILING_EMULATOR="$(command -v node)" >/dev/null
cmake --build build/web -j "$jobs"
page=build/web/page
gz() { gzip -9 -c "$1" | wc -c; }
echo "web: $page: tirachinas.wasm $(($(gz $page/tirachinas.wasm) / 1024)) KiB," \
  "tirachinas.js $(($(gz $page/tirachinas.js) / 1024)) KiB, tirachinas.data $(($(gz $page/tirachinas.data) / 1024)) KiB" \
  "(gzip -9)"

case $mode in
  build) ;;
  serve) exec node web/serve.mjs "$page" "$port" ;;
  test)
    desktop="${TIRACHINAS_DESKTOP_BUILD:-build/release}"
    # Built, or brought up to date, so that the picture compared is of this
    # tree's desktop game, never of an older build left there.
    [ -f "$desktop/CMakeCache.txt" ] || cmake --preset release >/dev/null
    cmake --build "$desktop" -j "$jobs" --target tirachinas
    (cd web && npm ci --no-audit --no-fund --silent)
    TIRACHINAS_DESKTOP_BUILD="$(cd "$desktop" && pwd)" SDL_AUDIODRIVER=dummy \
      ctest --test-dir build/web -j "$jobs" --output-on-failure
    ;;
esac
