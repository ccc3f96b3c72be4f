#!/usr/bin/env bash
# Configures and builds one build tree: build.sh DIR [cmake options...]; BUILD_TARGETS, if set, names the
# targets to build (everything otherwise). Prints one line; the compiler's output only when it fails.
set -euo pipefail
dir=$1; shift
root=$(cd "$(dirname "$0")/.." && pwd)
log=$(mktemp)
trap 'rm -f "$log"' EXIT
if ! cmake -S "$root" -B "$root/$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >"$log" 2>&1; then
    cat "$log" >&2
    echo "$dir: configuring failed" >&2
    exit 1
fi
targets=()
for t in ${BUILD_TARGETS:-}; do targets+=(--target "$t"); done
if ! cmake --build "$root/$dir" --parallel "$(nproc)" "${targets[@]}" >"$log" 2>&1; then
    cat "$log" >&2
    echo "$dir: build failed" >&2
    exit 1
fi
if grep -q -E '(Building|Linking) ' "$log"; then echo "$dir: built"; else echo "$dir: up to date"; fi
