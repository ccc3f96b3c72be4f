#!/usr/bin/env bash
# Checks the Windows release in build-windows/ under Wine on a virtual X server: the installer installs
# silently and its uninstaller removes what it installed; the unzipped programs answer --version, find
# their sounds and sound channel beside themselves and open their windows; a pour from a bottle into the
# beaker and into the test tube runs on real X input; and the solutions bench, set up by the same
# gestures, looks as the Linux build's (build-tests/) pixel for pixel. One line a check; exits non-zero
# at the first that fails. Run by windows.sh --test; LABS_WINDOWS_CACHE holds the Wine prefix.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build-windows
cache=${LABS_WINDOWS_CACHE:-$HOME/.cache/labs-windows}
work=$(mktemp -d)
export WINEPREFIX=$cache/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
fail() { echo "windows test: $*" >&2; exit 1; }
pass() { echo "windows test: $*"; }

display=""
for n in $(seq 150 199); do
    if [[ ! -e /tmp/.X$n-lock && ! -e /tmp/.X11-unix/X$n ]]; then display=:$n; break; fi
done
[[ -n $display ]] || fail "no free X display"
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
apps=()
cleanup() {
    for app in "${apps[@]}"; do kill "$app" 2>/dev/null || true; done
    wineserver -k 2>/dev/null || true
    kill "$xvfb" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
export DISPLAY=$display
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done
[[ -d $WINEPREFIX ]] || wineboot -i >/dev/null 2>&1
wine_c=$WINEPREFIX/drive_c

zip=$(ls "$build"/labs-*-windows-x64.zip)
setup=$(ls "$build"/labs-*-setup.exe)
version=$(basename "$zip" | sed -E 's/^labs-(.*)-windows-x64\.zip$/\1/')

# The installer, silently: the programs under Program Files, the shortcuts in the common Start menu.
installed="$wine_c/Program Files/Chemistry labs"
menu="$wine_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Εργαστήριο χημείας"
wine "$setup" /S >/dev/null 2>&1
for file in Solution.exe Miscibil.exe Qt6Widgets.dll platforms/qwindows.dll labsound.dll pourliq.wav \
            poursol.wav Uninstall.exe; do
    [[ -f $installed/$file ]] || fail "the installer installed no $file"
done
for shortcut in "Διαλύματα.lnk" "Διαλυτότητα ουσιών.lnk"; do
    [[ -f $menu/$shortcut ]] || fail "the installer made no shortcut $shortcut ($(ls "$menu" 2>&1))"
done
pass "installed silently, with the shortcuts $(ls "$menu" | tr '\n' ' ')"
wine "$installed/Uninstall.exe" /S >/dev/null 2>&1
for _ in $(seq 100); do [[ -e $installed || -e $menu ]] || break; sleep 0.1; done
[[ ! -e $installed ]] || fail "the uninstaller left $(find "$installed" | head -n5)"
[[ ! -e $menu ]] || fail "the uninstaller left the Start-menu folder"
pass "uninstalled silently, leaving nothing"

# The portable folder.
unzip -q "$zip" -d "$work"
dir=$work/labs-$version-windows-x64
answer=$(wine "$dir/Solution.exe" --version 2>/dev/null | tr -d '\r')
[[ $answer == "Solution $version" ]] || fail "Solution --version answered '$answer'"
pass "Solution --version answers '$answer'"
report=$(LABS_SOUND_REPORT=1 wine "$dir/Miscibil.exe" 2>/dev/null | tr -d '\r')
for line in "pourliq.wav: .*pourliq.wav" "poursol.wav: .*poursol.wav" "channel: .*labsound.dll"; do
    grep -qE "^$line\$" <<<"$report" || fail "the sounds are not found beside the program: $report"
done
grep -q ':/sounds' <<<"$report" && fail "the program took its embedded sounds: $report"
pass "the sounds and the sound channel are found beside the program"

# open PROGRAM TITLE: starts the program and waits for its window; its id in $wid.
open() {
    wine "$dir/$1.exe" >"$work/$1.log" 2>&1 &
    apps+=($!)
    wid=""
    for _ in $(seq 300); do
        wid=$(xdotool search --onlyvisible --name "^$2" 2>/dev/null | head -n1 || true)
        [[ -n $wid ]] && break
        sleep 0.1
    done
    [[ -n $wid ]] || fail "$1 opened no window"
    xdotool windowmove "$wid" 0 0
    sleep 1
}
# Gestures as lab-shot takes them, on the window in $wid, by real X input.
at() { xdotool mousemove --window "$wid" "$1" "$2"; sleep 0.2; }
click() { at "$1" "$2"; xdotool click 1; sleep 0.4; }
drag() {
    at "$2" "$3"; xdotool mousedown "$1"
    for step in 1 2 3 4 5 6 7 8; do
        at $(($2 + ($4 - $2) * step / 8)) $(($3 + ($5 - $3) * step / 8))
    done
    xdotool mouseup "$1"; sleep 0.4
}
# Kept in build-windows/wine-shots/ for a look afterwards.
shots=$build/wine-shots
rm -rf "$shots" && mkdir -p "$shots"
shot() { import -window "$wid" "$1"; cp "$1" "$shots/"; }

# The solutions lab: a beaker and a water bottle put on the bench from the materials menu and moved
# apart, then the bottle dragged with the right button onto the beaker. The menu's items stand lower than
# on Linux: Wine's menu font is another.
open Solution "Διαλύματα"
click 18 55; click 100 52; drag 1 75 60 200 260
click 18 55; click 100 172; drag 1 80 110 400 110
shot "$work/bench.png"
drag 3 400 110 200 260
sleep 1
shot "$work/pouring.png"
[[ $(compare -metric AE "$work/bench.png" "$work/pouring.png" null: 2>&1 || true) != 0 ]] ||
    fail "the bottle did not pour into the beaker"
pass "the water bottle pours into the beaker"

if [[ -x $root/build-tests/bin/Solution ]]; then
    LAB_SHOT_SCREEN=1024x768 /work/shared/tools/lab-shot "$root/build-tests/bin/Solution" "$work/linux.png" \
        "click 18 55" "wait 0.3" "click 100 48" "wait 0.3" "ldrag 75 60 200 260" "wait 0.3" "click 18 55" \
        "wait 0.3" "click 100 156" "wait 0.5" "ldrag 80 110 400 110" "wait 0.5" >/dev/null
    # lab-shot's picture has room around the window for menus; the window is its top left corner. The
    # bench is the window right of the tool strip (36 pixels), which takes the system's button colour.
    size=$(identify -format %wx%h "$work/bench.png")
    bench="$((${size%x*} - 36))x${size#*x}+36+0"
    convert "$work/linux.png" -crop "$bench" +repage "$work/linux.png"
    convert "$work/bench.png" -crop "$bench" +repage "$work/wine.png"
    differ=$(compare -metric AE "$work/linux.png" "$work/wine.png" "$work/difference.png" 2>&1 || true)
    cp "$work/linux.png" "$work/difference.png" "$shots/"
    [[ $differ == 0 ]] ||
        fail "the bench differs from the Linux build's in $differ pixels (build-windows/wine-shots/difference.png)"
    pass "the bench matches the Linux build's pixel for pixel"
else
    echo "windows test: no Linux build in build-tests/ to compare the bench with: skipped"
fi

# The dissolving lab: the test tube and the water bottle, the same way.
open Miscibil "Διαλυτότητα"
click 18 55; click 100 52; drag 1 50 80 250 250
click 18 55; click 100 127; drag 1 80 110 400 110
shot "$work/tube.png"
drag 3 400 110 250 250
sleep 1
shot "$work/tube-pouring.png"
[[ $(compare -metric AE "$work/tube.png" "$work/tube-pouring.png" null: 2>&1 || true) != 0 ]] ||
    fail "the bottle did not pour into the test tube"
pass "the water bottle pours into the test tube"

