#!/usr/bin/env bash
# Installs the Debian packages the labs need to build and run, when any is missing; with --tests also
# what the tests use (reuse checks the licensing, man-db the manual pages, poppler-utils reads the
# notebook's PDF), with --package what making and checking the Debian package uses, with --benchmarks
# what the benchmarks that drive a virtual X server use, with --windows what cross-building the Windows
# release from Debian's sources and testing it under Wine uses.
# Run as root it calls apt-get itself; otherwise it prints the command to run and fails.
set -euo pipefail

packages=(cmake g++ make ninja-build qt6-base-dev qt6-multimedia-dev libqt6multimedia6 qt6-qpa-plugins
          qt6-tools-dev qt6-l10n-tools libgl-dev libpng-dev fonts-dejavu-core fonts-liberation2)
for wish in "$@"; do
    case $wish in
        --tests) packages+=(appstream desktop-file-utils shared-mime-info clang-format reuse man-db poppler-utils) ;;
        --package) packages+=(dpkg-dev lintian reuse) ;;
        --benchmarks) packages+=(xvfb xdotool x11-utils) ;;
        --windows) packages+=(g++-mingw-w64-x86-64-posix mingw-w64-tools dpkg-dev nsis wine wine64 zip icoutils
                              xvfb xdotool x11-utils imagemagick unzip zlib1g-dev) ;;
        *) echo "usage: setup.sh [--tests] [--package] [--benchmarks] [--windows]" >&2; exit 2 ;;
    esac
done

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done
((${#missing[@]} == 0)) && exit 0

if [[ $(id -u) == 0 ]]; then
    echo "Installing: ${missing[*]}" >&2
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
else
    echo "These packages are missing. Install them with:" >&2
    echo "  sudo apt-get install ${missing[*]}" >&2
    exit 1
fi
