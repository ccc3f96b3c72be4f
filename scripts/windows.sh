#!/usr/bin/env bash
# Makes the Windows release of both labs on this machine: Qt, zlib and libpng cross-built for 64-bit
# Windows from Debian's source packages (kept in a cache folder, keyed by their versions), then the labs,
# their portable zip and their installer in build-windows/. With --test it then checks the release under
# Wine on a virtual X server (scripts/windows-test.sh), builds the test suites for Windows in
# build-windows-tests/ and runs them under Wine (scripts/windows-suites.sh); with --suites it does only
# the last two. With --check it only compiles the labs for Windows against the cached Qt, and skips, saying
# so, when there is none. LABS_WINDOWS_CACHE names the cache (~/.cache/labs-windows otherwise);
# LABS_WINDOWS_JOBS the build's parallel jobs (6 otherwise).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
test=false check=false suites=false
for wish in "$@"; do
    case $wish in
        --test) test=true suites=true ;;
        --suites) suites=true ;;
        --check) check=true ;;
        *) echo "usage: windows.sh [--test | --suites | --check]" >&2; exit 2 ;;
    esac
done

cache=${LABS_WINDOWS_CACHE:-$HOME/.cache/labs-windows}
$check || "$root/scripts/setup.sh" --windows
jobs=${LABS_WINDOWS_JOBS:-6}
triplet=x86_64-w64-mingw32
toolchain=$root/cmake/mingw-w64.cmake
mkdir -p "$cache"

# The installed Qt's version, and the prefix that holds its host tools and their CMake packages.
qt_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
qt_cmake_dir=$(dirname "$(dirname "$(dpkg -L qt6-base-dev | grep -m1 '/cmake/Qt6/Qt6Config.cmake$')")")
# A version as a folder name: Windows' resource compiler takes no colon in a path.
key() { echo "${1//:/_}"; }
step() { printf '%s windows.sh: %s\n' "$(date -u +%H:%M:%S)" "$*" >&2; }

# apt-get source needs a deb-src line; one is added for the mirror the system's own lines use.
ensure_deb_src() {
    if apt-get source --print-uris -qq zlib >/dev/null 2>&1; then return; fi
    local sources=/etc/apt/sources.list.d/debian.sources list=/etc/apt/sources.list.d/labs-deb-src.sources
    [[ -f $sources ]] || { echo "windows.sh: no $sources to take the mirror from" >&2; exit 1; }
    [[ $(id -u) == 0 ]] || { echo "windows.sh: run as root once to add a deb-src entry" >&2; exit 1; }
    step "adding deb-src entries beside $sources"
    sed -e 's/^Types: deb$/Types: deb-src/' "$sources" >"$list"
    apt-get update -qq
}

# fetch PACKAGE VERSION...: the source of the first version given that the mirror has, unpacked and
# patched by apt-get source, in the cache; its folder in $source and its version in $version.
fetch() {
    local package=$1 dir; shift
    for version in "$@"; do
        dir=$cache/src/$package-$(key "$version")
        [[ -f $dir/.fetched ]] && break
    done
    if [[ ! -f $dir/.fetched ]]; then
        ensure_deb_src
        for version in "$@"; do
            dir=$cache/src/$package-$(key "$version")
            step "fetching the source of $package $version"
            rm -rf "$dir" && mkdir -p "$dir"
            (cd "$dir" && apt-get source -qq "$package=$version" >/dev/null 2>&1) && touch "$dir/.fetched" && break
            rm -rf "$dir"
        done
    fi
    [[ -f $dir/.fetched ]] || { echo "windows.sh: no source of $package at $* could be fetched" >&2; exit 1; }
    source=$(find "$dir" -mindepth 1 -maxdepth 1 -type d | head -n1)
}

# The installed version of a library's development package, then every version of its source the
# archive lists, newest first: a security update may have replaced the installed one's there.
versions() {
    dpkg-query -W -f='${Version}\n' "$2"
    apt-cache showsrc "$1" | awk '/^Version:/ { print $2 }' | sort -rV
}

# cross_build NAME SOURCE CMAKE_OPTIONS...: configures, builds and installs a CMake project for Windows
# into the cache's prefix for NAME, once; a prefix that was installed completely is kept. With INSTALL set
# it builds only the targets named in TARGETS and runs INSTALL in the build folder instead of installing.
cross_build() {
    local name=$1 source=$2; shift 2
    local prefix=$cache/$name build=$cache/build/$name targets=()
    [[ -f $prefix/.installed ]] && return
    for t in ${TARGETS:-}; do targets+=(--target "$t"); done
    step "building $name (log: $build.log)"
    rm -rf "$build" "$prefix" && mkdir -p "$build"
    {
        cmake -S "$source" -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
            -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" "$@" &&
        nice -n 19 cmake --build "$build" --parallel "$jobs" "${targets[@]}" &&
        if [[ -n ${INSTALL:-} ]]; then (cd "$build" && PREFIX=$prefix SOURCE=$source eval "$INSTALL"); else
            cmake --install "$build"; fi
    } >"$build.log" 2>&1 || { tail -n 40 "$build.log" >&2; echo "windows.sh: $name failed" >&2; exit 1; }
    touch "$prefix/.installed"
    rm -rf "$build"
}

# build_labs TREE PREFIXES [OPTIONS...]: the labs for Windows in TREE against the cached libraries, after
# the picture packer built for this machine (it runs while the labs build).
build_labs() {
    local tree=$1 prefixes=$2; shift 2
    BUILD_TARGETS=lab_picture_pack "$root/scripts/build.sh" build-windows-host -DLABS_HARDENING=OFF
    "$root/scripts/build.sh" "$tree" -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_PREFIX_PATH="$prefixes" -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="$qt_cmake_dir" \
        -DLABS_PICTURE_PACK="$root/build-windows-host/bin/lab_picture_pack" -DLABS_WARNINGS_AS_ERRORS=ON "$@"
}

qt=qt-$(key "$qt_version")
# What a full run built, for --check to build against.
prefixes=$cache/$qt.prefixes
if $check; then
    if [[ ! -f $prefixes ]] || ! command -v $triplet-g++-posix >/dev/null; then
        echo "windows: skipped (no Qt $qt_version for Windows in $cache; scripts/windows.sh builds it)"
        exit 0
    fi
    build_labs build-windows "$(<"$prefixes")" >/dev/null
    echo "windows: the labs compile for Windows against the cached Qt $qt_version"
    exit 0
fi

started=$SECONDS
# Debian's source leaves out the tablet library's header (wintab.h), so Qt's tablet events are off; a
# pen still reaches the programs as the mouse, through the system's pointer messages. Without OpenGL,
# choosing an OpenGL library at run time (dynamicgl) must be turned off too, or the platform plug-in fails
# to build.
fetch qt6-base "$qt_version"
cross_build "$qt" "$source" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="$qt_cmake_dir" -DQT_BUILD_EXAMPLES=OFF \
    -DQT_BUILD_TESTS=OFF -DBUILD_WITH_PCH=OFF -DFEATURE_sql=OFF -DFEATURE_network=OFF \
    -DFEATURE_opengl=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF \
    -DFEATURE_xml=OFF -DFEATURE_testlib=ON -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF \
    -DFEATURE_jpeg=OFF -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_freetype=OFF \
    -DFEATURE_system_pcre2=OFF -DFEATURE_system_doubleconversion=OFF -DFEATURE_tabletevent=OFF \
    -DFEATURE_dynamicgl=OFF

# libpng, which the labs read their icons with, over zlib; both static. Debian's zlib source has no
# Windows resource for its DLL, so only the static library is built and installed by hand.
ensure_deb_src
mapfile -t wanted < <(versions zlib zlib1g-dev)
fetch zlib "${wanted[@]}"
zlib=zlib-$(key "$version")
TARGETS=zlibstatic INSTALL='mkdir -p "$PREFIX/include" "$PREFIX/lib" &&
    cp "$SOURCE/zlib.h" zconf.h "$PREFIX/include/" && cp libzlibstatic.a "$PREFIX/lib/libz.a"' \
    cross_build "$zlib" "$source"
mapfile -t wanted < <(versions libpng1.6 libpng-dev)
fetch libpng1.6 "${wanted[@]}"
png=png-$(key "$version")-$zlib
cross_build "$png" "$source" -DZLIB_INCLUDE_DIR="$cache/$zlib/include" \
    -DZLIB_LIBRARY="$cache/$zlib/lib/libz.a" -DPNG_SHARED=OFF -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
    -DPNG_TOOLS=OFF
echo "$cache/$qt;$cache/$png;$cache/$zlib" >"$prefixes"
step "Qt and libpng ready in $((SECONDS - started)) s"

# The labs, then their zip and their installer; with --suites alone, none of them.
if $test || ! $suites; then
    build_labs build-windows "$(<"$prefixes")"
    (cd "$root/build-windows" && cpack -C Release >cpack.log 2>&1) ||
        { cat "$root/build-windows/cpack.log" >&2; exit 1; }
    step "built $(cd "$root/build-windows" && ls labs-*-windows-x64.zip labs-*-setup.exe | tr '\n' ' ')"
fi
if $test; then "$root/scripts/windows-test.sh"; fi
if $suites; then
    started=$SECONDS
    build_labs build-windows-tests "$(<"$prefixes")" -DLABS_WINDOWS_TESTS=ON
    step "test suites built for Windows in $((SECONDS - started)) s"
    "$root/scripts/windows-suites.sh" "$(<"$prefixes")"
fi
