#!/usr/bin/env bash
# The real game on X servers of its own (Xvfb, each with a fresh home):
# - its window carries the game's icon in every size a window's icon is drawn at, found beside
#   the game in its build or where the package installs it;
# - when the X server goes away under it, the choices made before are in the settings file and
#   the game ends at once with status 1: on the board, with a box up, and with a SIGTERM coming
#   at the same moment (status 0 or 1 then, whichever end came first).
#
#   tests/x11/x_server_test.sh GAME WORK_DIR
set -uo pipefail
GAME=$(realpath "$1")
WORK=$2
# shellcheck source=scripts/wait-for.sh
. "$(dirname "$0")/../../scripts/wait-for.sh"
rm -rf "$WORK"
mkdir -p "$WORK"
failures=0
pass() { echo "PASS: $*"; }
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

XPID= GPID= XD=
# An X server killed leaves its lock file and socket behind: they go with it.
kill_x_server() {
    kill -KILL "$XPID" 2>/dev/null
    wait "$XPID" 2>/dev/null
    local n=${XD#:}
    [ "$({ tr -d ' ' <"/tmp/.X$n-lock"; } 2>/dev/null)" = "$XPID" ] && rm -f "/tmp/.X$n-lock" "/tmp/.X11-unix/X$n"
    XPID=
}
stop_both() {
    [ -n "$GPID" ] && kill -KILL "$GPID" 2>/dev/null && wait "$GPID" 2>/dev/null
    [ -n "$XPID" ] && kill_x_server
    GPID=
}
trap stop_both EXIT

x() { DISPLAY=$XD "$@"; }
titled() { x xdotool search --onlyvisible --name "$1"; }

# start_game CASE GAME [VAR=VALUE...]: the game on a fresh Xvfb with a fresh home; sets XD, XPID,
# GPID, WIN and HOME_DIR.
start_game() {
    local name=$1 game=$2 n
    shift 2
    HOME_DIR=$WORK/$name
    mkdir -p "$HOME_DIR/.config" "$HOME_DIR/runtime"
    chmod 700 "$HOME_DIR/runtime"
    XPID=
    for n in $(free_x_displays); do
        Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp -noreset >"$HOME_DIR/xvfb.log" 2>&1 &
        XPID=$!
        XD=:$n
        wait_for 10 x xdpyinfo && break
        kill -KILL "$XPID" 2>/dev/null # another server took the display meanwhile
        wait "$XPID" 2>/dev/null
        XPID=
    done
    [ -n "$XPID" ] || { fail "$name: no X server started"; return 1; }
    env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE DISPLAY="$XD" HOME="$HOME_DIR" \
        XDG_CONFIG_HOME="$HOME_DIR/.config" XDG_RUNTIME_DIR="$HOME_DIR/runtime" SDL_AUDIODRIVER=dummy \
        "$@" "$game" >"$HOME_DIR/out" 2>"$HOME_DIR/err" &
    GPID=$!
    if ! wait_for 20 titled '^Talvira Solitaire'; then
        fail "$name: no window within 20 s ($(tr '\n' '|' <"$HOME_DIR/err"))"
        return 1
    fi
    WIN=$(titled '^Talvira Solitaire' | head -1)
}

# ---------------------------------------------------------------------------------------------
# The icon.
WANT_SIZES="16x16 22x22 24x24 32x32 48x48 64x64 128x128"
icon_sizes() {
    x xprop -id "$WIN" _NET_WM_ICON 2>/dev/null | sed -n 's/.*Icon (\([0-9]*\) x \([0-9]*\)).*/\1x\2/p' |
        tr '\n' ' ' | sed 's/ $//'
}
has_icon() { [ "$(icon_sizes)" = "$WANT_SIZES" ]; }
check_icon() { # check_icon CASE WHERE
    if wait_for 5 has_icon; then
        pass "$1: the window's icon, $WANT_SIZES, $2"
    else
        fail "$1: the window's icon is \"$(icon_sizes)\", not $WANT_SIZES ($2)"
    fi
    stop_both
}

start_game icon-beside "$GAME" && check_icon icon-beside "from beside the game"

# A copy of the game without the icons beside it, and the icons where a package puts them.
copy=$WORK/installed/game
mkdir -p "$copy" "$WORK/installed/share/icons"
for f in "$(dirname "$GAME")"/*; do
    case "$(basename "$f")" in vesksol | icons) ;; *) ln -s "$f" "$copy/" ;; esac
done
cp "$GAME" "$copy/vesksol"
ln -s "$(dirname "$GAME")/icons/hicolor" "$WORK/installed/share/icons/hicolor"
start_game icon-installed "$copy/vesksol" XDG_DATA_HOME="$WORK/installed/nothing" \
    XDG_DATA_DIRS="$WORK/installed/share" && check_icon icon-installed "from the installed icon theme"

# ---------------------------------------------------------------------------------------------
# The X server killed under the running game.
# display_loss CASE: German chosen from the menus and the debug menu revealed; then, by CASE:
#   board   the X server is killed;
#   box     the New Game box is up when it is killed;
#   sigterm a SIGTERM goes to the game at the moment the X server is killed.
display_loss() {
    local case=$1 status ini
    start_game "loss-$case" "$GAME" || { stop_both; return; }
    x xdotool type --delay 40 "reveal the tools"
    local k
    for k in alt+o Down Right Down Down Return; do
        x xdotool key "$k"
        sleep 0.2
    done
    if ! wait_for 5 titled '^Talvira Patience'; then
        fail "loss-$case: the language did not change to German"
        stop_both
        return
    fi
    if [ "$case" = box ]; then
        x xdotool key ctrl+n
        wait_for 5 titled '^Neues Spiel starten\?$' || fail "loss-$case: no New Game box"
    fi
    sleep 0.5
    kill -KILL "$XPID"
    [ "$case" = sigterm ] && kill -TERM "$GPID"
    kill_x_server
    # The end must not hang: at most 10 s.
    if ! wait_for 10 bash -c "! kill -0 $GPID"; then
        fail "loss-$case: the game still runs 10 s after its X server was killed"
        stop_both
        return
    fi
    wait "$GPID"
    status=$?
    GPID=
    ini=$HOME_DIR/.config/VeskSol/VeskSol.ini
    local statuses="1" settings
    [ "$case" = sigterm ] && statuses="0 1"
    settings=$(grep -cE '^(Front|Deck|BG|Draw|OrdinaryMove|GoalMove|Language|PlaySounds|Version)=' "$ini" 2>/dev/null)
    if [[ " $statuses " != *" $status "* ]]; then
        fail "loss-$case: status $status, not one of $statuses ($(tr '\n' '|' <"$HOME_DIR/err"))"
    elif ! grep -qx 'Language=DE' "$ini" 2>/dev/null || ! grep -qx 'Version=Debug' "$ini" 2>/dev/null ||
        [ "${settings:-0}" -ne 9 ]; then
        fail "loss-$case: the settings file lacks the choices (${settings:-0} of 9 settings): $({ tr '\n' ' ' <"$ini"; } 2>/dev/null)"
    else
        pass "loss-$case: status $status, the nine settings saved with Language=DE and Version=Debug"
    fi
}

for c in board box sigterm; do display_loss "$c"; done

echo "$failures failed"
[ "$failures" -eq 0 ]
