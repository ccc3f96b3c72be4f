#!/usr/bin/env bash
# Configures and builds one build tree: build.sh DIR [cmake options...]; BUILD_TARGETS, if set, names the
# targets to build (everything otherwise). Prints one line; the compiler's output only when it fails.
set -euo pipefail
dir=$1; shift
root=$(cd "$(dirname "$0")/.." && pwd)
tree=$root/$dir
log=$(mktemp)
trap 'rm -f "$log"' EXIT

# A tree configured here before with the same options is not configured again: the build tool runs CMake
# itself when a CMakeLists.txt, a globbed folder or anything else the configuring read has changed. The
# options of the last configuring that succeeded are kept in the tree. A new tree is built with Ninja when
# it is installed (an up-to-date build then takes a twentieth of a second, where make takes one or two).
options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo "$@")
printf -v wanted '%q ' "${options[@]}"
stamp=$tree/.build-sh-options
if [[ -f $stamp && $(<"$stamp") == "$wanted" && ( -f $tree/build.ninja || -f $tree/Makefile ) ]]; then
    :
else
    generator=()
    if [[ ! -f $tree/CMakeCache.txt && -z ${CMAKE_GENERATOR:-} ]] && command -v ninja >/dev/null; then
        generator=(-G Ninja)
    fi
    rm -f "$stamp"
    if ! cmake -S "$root" -B "$tree" "${generator[@]}" "${options[@]}" >"$log" 2>&1; then
        cat "$log" >&2
        echo "$dir: configuring failed" >&2
        exit 1
    fi
    printf '%s' "$wanted" >"$stamp"
fi

targets=()
for t in ${BUILD_TARGETS:-}; do targets+=(--target "$t"); done
if ! cmake --build "$tree" --parallel "$(nproc)" "${targets[@]}" >"$log" 2>&1; then
    cat "$log" >&2
    echo "$dir: build failed" >&2
    exit 1
fi
if grep -q -E '(Building|Linking) ' "$log"; then echo "$dir: built"; else echo "$dir: up to date"; fi
