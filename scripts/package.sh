#!/usr/bin/env bash
# Builds the Debian package of both labs, build-deb/labs_VERSION_ARCH.deb, installed under /usr (its
# dependencies come from the libraries the programs link), and checks it: lintian, pedantic, may say
# nothing worse than information. Only what the package holds is built, on every core; cpack itself
# builds nothing. Before that, reuse checks the licensing, which is the package's copyright file.
# Arguments go to CMake: package.sh -DLABS_PACKAGE_MAINTAINER="Name <address>".
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh" --package
log=$(mktemp)
trap 'rm -f "$log"' EXIT

if ! reuse --root "$root" lint >"$log" 2>&1; then
    cat "$log"
    echo "reuse lint: the licensing is incomplete" >&2
    exit 1
fi
BUILD_TARGETS=lab_package_contents "$root/scripts/build.sh" build-deb -DCMAKE_INSTALL_PREFIX=/usr \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON "$@"
cd "$root/build-deb"
rm -f labs_*.deb
cpack >"$log" 2>&1 || { cat "$log"; echo "cpack failed" >&2; exit 1; }
deb=$(ls "$root"/build-deb/labs_*.deb)

# Lintian warns that it runs as root, which is how this machine runs everything.
status=0
lintian --pedantic --fail-on error,warning "$deb" >"$log" 2>&1 || status=$?
grep -v '^running with root privileges is not recommended!$' "$log" || true
if ((status != 0)); then
    echo "lintian: errors or warnings in $deb" >&2
    exit 1
fi
echo "$deb"
