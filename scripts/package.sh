#!/usr/bin/env bash
# Builds the Debian package of both labs, build-deb/labs_VERSION_ARCH.deb, installed under /usr; its
# dependencies come from the libraries the programs link.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh" --package
BUILD_TARGETS="Solution Miscibil" "$root/scripts/build.sh" build-deb -DCMAKE_INSTALL_PREFIX=/usr \
    -DCMAKE_BUILD_TYPE=Release
cd "$root/build-deb" && cpack >/dev/null && ls "$root"/build-deb/labs_*.deb
