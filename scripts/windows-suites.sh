#!/usr/bin/env bash
# Runs the test suites built for Windows (build-windows-tests/bin) under Wine on Qt's offscreen platform:
# one line a suite, passed, failed or skipped with the reason, and a suite's whole output when it fails;
# exits non-zero when one fails. Run by windows.sh --test and --suites with the cached libraries'
# prefixes (";"-separated); LABS_WINDOWS_CACHE holds the Wine prefix.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
prefixes=$1
bin=$root/build-windows-tests/bin
cache=${LABS_WINDOWS_CACHE:-$HOME/.cache/labs-windows}
export WINEPREFIX=$cache/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# The language a suite chooses is kept in the registry: none from an earlier run, none left behind.
forget() { wine reg delete 'HKCU\Software\chemistrylabs' /f >/dev/null 2>&1 || true; forget_bench; }
# The bench a lab started by a suite keeps by itself, in the user's LocalAppData: none from an earlier suite,
# whose killed lab would leave its question for the next one's lab to wait on.
forget_bench() { rm -rf "$WINEPREFIX"/drive_c/users/*/AppData/Local/chemistrylabs; }
work=$(mktemp -d)
trap 'forget; rm -rf "$work"' EXIT
say() { echo "windows suites: $*"; }

# What cannot run under Wine, a suite or one of its functions ("suite:function"), and why.
screens="its offscreen screens' file is named in QT_QPA_PLATFORM, which Qt cuts at the colon after a Windows drive letter"
declare -A skip=(
    [sound_channel_test]="it reads the libraries a Linux process maps, from /proc"
    [accessibility_test]=$screens
    [lab_zoom_test]=$screens
    [platform_rest_test]=$screens
    [lab_options_test:qtsOwnOptionsPass]="it counts the options of Qt for X11"
    [lab_options_test:programAnswers]="it reads the program's UTF-8 in the ANSI code page, and its cases without a display are X11's"
    [platform_services_test:theProgramsFoldersComeInThatOrder]="it checks the Linux layout's sound folder; the Windows one is beside the program (windows-test.sh)"
    [autosave_test:aLabKilledMidPourComesBack]="its lab is told where to keep its bench by XDG_STATE_HOME, Linux's; on Windows the folder is the user's LocalAppData, which a test cannot move"
    [readings_fit_test:fullSizeWhereItFits]="it counts the ink's pixels, and Qt's own FreeType here draws \"100,0\" a pixel wider than on Linux"
)

# Wine passes a Windows program no QT_ variable of the Linux side's unless it is written with WINE before
# it. The suites get the offscreen platform, and QtTest's lines on standard output: without a console,
# Qt on Windows sends them to the debugger, which no one listens to here.
export WINEQT_QPA_PLATFORM=offscreen WINEQT_FORCE_STDERR_LOGGING=1
# The offscreen platform on Windows draws with the faces of one folder alone: here the face with Arial's
# widths that the Linux suites get for "Arial", and no other, which it would take for "Arial" first.
fonts=$work/fonts
mkdir -p "$fonts"
ln -s /usr/share/fonts/truetype/liberation2/LiberationSans-*.ttf "$fonts/"
WINEQT_QPA_FONTDIR=$(winepath -w "$fonts" 2>/dev/null)
export WINEQT_QPA_FONTDIR
# Qt's libraries and plug-ins where they were built, and the compiler's run-time libraries.
runtime=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")
WINEPATH="$(winepath -w "${prefixes%%;*}/bin" 2>/dev/null);$(winepath -w "$runtime" 2>/dev/null)"
WINEPATH+=";$(winepath -w /usr/x86_64-w64-mingw32/lib 2>/dev/null)"
export WINEPATH
# No window of Wine's own on a desktop that happens to be there.
unset DISPLAY WAYLAND_DISPLAY
forget

started=$SECONDS
failed=() passed=0 skipped=0
cd "$bin"
for exe in *_test.exe; do
    suite=${exe%.exe}
    if [[ -n ${skip[$suite]:-} ]]; then
        say "$suite: skipped: ${skip[$suite]}"
        skipped=$((skipped + 1))
        continue
    fi
    forget_bench
    # The functions to run: all but those skipped here.
    functions=() left=()
    for key in "${!skip[@]}"; do [[ $key == "$suite:"* ]] && left+=("${key#*:}"); done
    if ((${#left[@]})); then
        while read -r function; do
            function=${function%()}
            [[ -n $function && ! " ${left[*]} " =~ " $function " ]] && functions+=("$function")
        done < <(wine "./$exe" -functions 2>/dev/null | tr -d '\r')
    fi
    log=$work/$suite.log
    status=0
    timeout -k 5 300 wine "./$exe" "${functions[@]}" >"$log" 2>&1 || status=$?
    totals=$(grep -a -m1 '^Totals:' "$log" | tr -d '\r' | sed -E 's/^Totals: ([0-9]+ passed, [0-9]+ failed, [0-9]+ skipped).*/\1/')
    if [[ $status == 0 && -n $totals ]]; then
        line="$suite: $totals"
        for function in "${left[@]}"; do line+="; not run: $function, as ${skip[$suite:$function]}"; done
        say "$line"
        passed=$((passed + 1))
    else
        tr -d '\r' <"$log" | grep -a -v '^PASS ' >&2 || true
        # Wine ends a program whose libraries are not all found with the status's low byte, 53.
        [[ $status == 53 && -z $totals ]] && status+=": a library it needs was not found"
        say "$suite: FAILED (exit status $status${totals:+; $totals})"
        failed+=("$suite")
    fi
done
say "$passed suites passed, ${#failed[@]} failed, $skipped skipped, in $((SECONDS - started)) s"
((${#failed[@]} == 0)) || { say "failed: ${failed[*]}" >&2; exit 1; }
