#!/usr/bin/env bash
# Shows the game as a screen reader meets it (a tool for developers, not run by test.sh): starts
# GAME under Xvfb with a private D-Bus session and the AT-SPI bus, prints the board's
# accessibility tree, sends KEYS (xdotool names: Right, Down, Return, Home, ...) and prints what
# assistive technologies were told. With --orca, Orca runs too, and what it would have said is
# printed (from its debug log; nothing is spoken). LANGUAGE: EN, DE or NO.
#   scripts/accessibility.sh [--orca] [--language LANGUAGE] [GAME] [KEY...]
# Needs: xvfb xdotool at-spi2-core gir1.2-atspi-2.0 python3-gi (and orca for --orca).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
orca=0 language=EN
while [ $# -gt 0 ]; do
    case "$1" in
        --orca) orca=1; shift ;;
        --language) language=$2; shift 2 ;;
        *) break ;;
    esac
done
game=${1:-$here/build/bin/vesksol}
[ $# -gt 0 ] && shift
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] || [ -z "${VESK_A11Y_SESSION:-}" ]; then
    exec env VESK_A11Y_SESSION=1 dbus-run-session -- "$0" $([ $orca = 1 ] && echo --orca) \
        --language "$language" "$game" "$@"
fi

work=$(mktemp -d)
pids=()
cleanup() {
    local k
    for ((k = ${#pids[@]} - 1; k >= 0; k--)); do kill "${pids[k]}" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# shellcheck source=scripts/wait-for.sh
. "$here/scripts/wait-for.sh"
read -r number < <(free_x_displays) || { echo "accessibility.sh: no free X display" >&2; exit 1; }
display=:$number
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 & pids+=($!)
export DISPLAY=$display
wait_for 5 xdotool getdisplaygeometry || true
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 & pids+=($!)
sleep 1
export HOME=$work XDG_CONFIG_HOME=$work/config SDL_AUDIODRIVER=dummy
mkdir -p "$XDG_CONFIG_HOME/VeskSol"
printf '[%s]\nLanguage=%s\n' "$(id -un)" "$language" > "$XDG_CONFIG_HOME/VeskSol/VeskSol.ini"
if [ $orca = 1 ]; then
    orca --replace --debug-file "$work/orca.log" -u "$work/orca" >/dev/null 2>&1 & orca_pid=$!
    pids+=("$orca_pid")
    sleep 4
fi
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$game" >"$work/game.log" 2>&1 & pids+=($!)
xdotool search --sync --onlyvisible --class vesksol >/dev/null
sleep 1.5
/usr/bin/python3 "$here/tools/a11y/read_board.py" "$@"
if [ $orca = 1 ]; then
    # Orca writes its log as it goes; what it has not written yet comes when it ends.
    sleep 2
    kill "$orca_pid" 2>/dev/null || true
    wait "$orca_pid" 2>/dev/null || true
    echo "== what Orca said"
    grep -a "SPEECH OUTPUT" "$work/orca.log" | sed "s/^[0-9:.]* - SPEECH OUTPUT: //; s/{'established'.*//; s/ voice=.*//" | uniq
fi
