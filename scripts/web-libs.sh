#!/usr/bin/env bash
# Builds the libraries of the web game for WebAssembly, from Debian's source
# packages: SDL2, SDL2_image, SDL2_mixer, SDL2_ttf with freetype, Box2D,
# nlohmann-json, CLI11 and GoogleTest (for the tests that run under node);
# and, from glibc's source, the single-precision trigonometry of the desktop's
# C library (cmake/web/glibc-math/README says why).
#
#   scripts/web-libs.sh            build what is missing; the last line printed
#                                  is the folder to give CMake as
#                                  CMAKE_FIND_ROOT_PATH
#   scripts/web-libs.sh --print    print that folder only (exit 1 if not built)
#
# Each library is taken at the version of the desktop build's own -dev
# package (so both builds run the same library code), fetched with
# `apt-get source` through a private sources list made from the machine's own
# Debian lines with deb-src: the system's apt set-up is left untouched.
# The result goes to $TIRACHINAS_WEB_LIBS, by default
# $XDG_CACHE_HOME/tirachinas/web-libs (~/.cache/...), in a folder named after
# the versions, the compiler and this script, so it is reused while none of
# them changes and rebuilt when one does.
set -euo pipefail

root="${TIRACHINAS_WEB_LIBS:-${XDG_CACHE_HOME:-$HOME/.cache}/tirachinas/web-libs}"
jobs="${JOBS:-8}"
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"  # emcc's own modules

# The -dev package whose source package is built, in build order (freetype
# before SDL2_ttf).
dev_packages=(libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libfreetype-dev libsdl2-ttf-dev
              libbox2d-dev nlohmann-json3-dev libcli11-dev libgtest-dev)

key_lines=()
for dev in "${dev_packages[@]}"; do
  line=$(dpkg-query -W -f '${source:Package}=${source:Version}' "$dev" 2>/dev/null || true)
  if [ -z "$line" ]; then
    echo "web-libs: $dev is not installed (scripts/install-deps.sh installs it)" >&2
    exit 1
  fi
  key_lines+=("$line")
done
compiler=$(emcc --version 2>/dev/null | head -1 || true)
if [ -z "$compiler" ]; then
  echo "web-libs: emcc not found (Debian's emscripten package)" >&2
  exit 1
fi
glibc=$(dpkg-query -W -f '${source:Package}=${source:Version}' libc6)
key_lines+=("$glibc")
here=$(cd "$(dirname "$0")/.." && pwd)
glue="$here/cmake/web/glibc-math"
key=$( (printf '%s\n' "${key_lines[@]}" "$compiler"; cat "$0" "$glue"/*) | sha256sum | cut -c1-16)
prefix="$root/$key"

if [ "${1:-}" = "--print" ]; then
  [ -f "$prefix/.done" ] || exit 1
  echo "$prefix"
  exit 0
fi
if [ -f "$prefix/.done" ]; then
  echo "web-libs: reusing $prefix"
  echo "$prefix"
  exit 0
fi

work="$root/work-$key"
rm -rf "$work" "$prefix"
mkdir -p "$work/src" "$work/apt/lists/partial" "$work/apt/parts" "$prefix"
start=$(date +%s)

# The private sources list: the machine's Debian stanzas (their suites are the
# release's own, -updates and -security), as deb-src.
codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
parts="$work/apt/parts"
: >"$parts/oneline.list"
for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
  [ -f "$f" ] || continue
  awk -v c="$codename" '$1 == "deb" { for (i = 2; i <= NF; i++) if ($i ~ "^" c "(-updates|-security)?$") {
      sub(/^deb /, "deb-src "); print; next } }' "$f" >>"$parts/oneline.list"
done
for f in /etc/apt/sources.list.d/*.sources; do
  [ -f "$f" ] || continue
  # deb822 stanzas are separated by blank lines; keep those of this release.
  awk -v c="$codename" 'BEGIN { RS = ""; ORS = "\n\n" }
    { keep = 0; n = split($0, lines, "\n")
      for (i = 1; i <= n; i++) if (lines[i] ~ /^Suites:/) { m = split(lines[i], s, " ")
        for (j = 2; j <= m; j++) if (s[j] ~ "^" c "(-updates|-security)?$") keep = 1 }
      if (keep) { out = ""; for (i = 1; i <= n; i++) { l = lines[i]
          if (l ~ /^Types:/) l = "Types: deb-src"
          out = out l "\n" } printf "%s\n", out } }' "$f" >"$parts/$(basename "$f")"
done
apt_opts=(-o "Dir::Etc::SourceList=/dev/null" -o "Dir::Etc::SourceParts=$parts"
          -o "Dir::State::Lists=$work/apt/lists" -o "Dir::Cache=$work/apt/cache"
          -o "APT::Sandbox::User=$(id -un)")
mkdir -p "$work/apt/cache/archives/partial"
echo "web-libs: fetching ${key_lines[*]}"
apt-get "${apt_opts[@]}" update -qq
(cd "$work/src" && apt-get "${apt_opts[@]}" source -qq --only-source "${key_lines[@]}" >/dev/null)

srcdir() {  # the unpacked tree of a source package
  local d
  d=$(find "$work/src" -maxdepth 1 -mindepth 1 -type d -name "$1-[0-9]*" | head -1)
  [ -n "$d" ] || { echo "web-libs: no unpacked source for $1" >&2; exit 1; }
  echo "$d"
}

build() {  # build NAME SOURCE-DIR CMAKE-ARGS...: configure, build, install
  local name=$1 src=$2
  shift 2
  echo "web-libs: building $name"
  emcmake cmake -S "$src" -B "$work/build/$name" -G Ninja -Wno-dev \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DCMAKE_FIND_ROOT_PATH="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF "$@" >"$work/build-$name.log" 2>&1 ||
    { cat "$work/build-$name.log" >&2; exit 1; }
  cmake --build "$work/build/$name" -j "$jobs" >>"$work/build-$name.log" 2>&1 &&
    cmake --install "$work/build/$name" >>"$work/build-$name.log" 2>&1 ||
    { tail -50 "$work/build-$name.log" >&2; exit 1; }
}

build sdl2 "$(srcdir libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
# The game's art is SVG only (nanosvg, inside SDL2_image); every other format
# is off, which also keeps its config from asking for libjpeg or libpng.
build sdl2_image "$(srcdir libsdl2-image)" -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_SVG=ON \
  -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_TESTS=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
  $(for f in AVIF BMP GIF JPG JXL LBM PCX PNG PNM QOI TGA TIF WEBP XCF XPM XV; do echo "-DSDL2IMAGE_$f=OFF"; done)
build sdl2_mixer "$(srcdir libsdl2-mixer)" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF \
  -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF \
  -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_VORBIS=STB
build freetype "$(srcdir freetype)" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
build sdl2_ttf "$(srcdir libsdl2-ttf)" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF \
  -DSDL2TTF_SAMPLES=OFF
build box2d "$(srcdir box2d)" -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF \
  -DBOX2D_BUILD_DOCS=OFF
build nlohmann_json "$(srcdir nlohmann-json3)" -DJSON_BuildTests=OFF
build cli11 "$(srcdir cli11)" -DCLI11_BUILD_TESTS=OFF -DCLI11_BUILD_EXAMPLES=OFF -DCLI11_BUILD_DOCS=OFF
build googletest "$(srcdir googletest)" -Dgtest_disable_pthreads=ON

# glibc (unpacked with Debian's patches): only the files of its
# single-precision sine, cosine, tangent and arc tangent, with the tables and
# helpers they use, are built, with the few internal headers they include
# written in cmake/web/glibc-math.
echo "web-libs: building glibc's single-precision trigonometry"
flt="$(srcdir glibc)/sysdeps/ieee754/flt-32"
mkdir -p "$work/build/glibc"
objects=()
for f in s_sinf s_cosf s_sincosf s_sincosf_data s_tanf k_tanf e_atan2f s_atanf s_tanhf s_expm1f math_errf \
         "$glue/atan2f"; do
  case $f in /*) src="$f.c" ;; *) src="$flt/$f.c" ;; esac
  o="$work/build/glibc/$(basename "$f").o"
  emcc -O2 -std=gnu11 -I"$glue" -I"$flt" -c "$src" -o "$o"
  objects+=("$o")
done
emar rcs "$prefix/lib/libtirachinas_glibc_mathf.a" "${objects[@]}"

printf '%s\n' "${key_lines[@]}" "$compiler" >"$prefix/.done"
rm -rf "$work"
echo "web-libs: built in $(($(date +%s) - start)) s into $prefix"
echo "$prefix"
