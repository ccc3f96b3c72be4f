#!/usr/bin/env bash
# Configures and builds one build tree: build.sh DIR [cmake options...]; BUILD_TARGETS, if set, names the
# targets to build (everything otherwise).
set -euo pipefail
dir=$1; shift
root=$(cd "$(dirname "$0")/.." && pwd)
cmake -S "$root" -B "$root/$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
targets=()
for t in ${BUILD_TARGETS:-}; do targets+=(--target "$t"); done
cmake --build "$root/$dir" --parallel "$(nproc)" "${targets[@]}"
