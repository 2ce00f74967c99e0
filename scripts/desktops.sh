#!/usr/bin/env bash
# Runs the real game under real window managers and compositors, headless on this machine, and
# checks what a player sees there: the window appears, a press on the stock draws a card, a drag
# of the empty board moves the window by the pointer's travel, menus open under their titles,
# Ctrl+N and Ctrl+Z work after the menus were used from the keyboard, and on Wayland without Qt's
# Wayland plugin the game says so in one line and ends with status 1.
#
#   scripts/desktops.sh [--quick] [--keep] [ENVIRONMENT...]
#
# Environments: xvfb (a bare X server), mutter-x11 (mutter as the X11 window manager and
# compositor of an Xvfb), mutter-xwayland and mutter-wayland (mutter as a nested Wayland
# compositor inside an Xvfb, the game on its XWayland or on native Wayland), sway-xwayland and
# sway-wayland (sway headless, the same two ways), kwin-x11 (KWin as KDE Plasma's X11 session runs
# it, window manager and compositor of an Xvfb, with the session's bus and environment) and
# kwin-x11-125 and kwin-x11-150 (the same at Plasma's 125 % and 150 % scale, where the session sets
# QT_SCREEN_SCALE_FACTORS and the fonts' DPI), kwin-xwayland and kwin-wayland (KWin as a virtual
# Wayland compositor with its XWayland, the game on each of the two). --quick runs xvfb and
# mutter-x11 only.
# --keep keeps the logs and screenshots (they are kept anyway when a check fails).
# Prints one line per check and "N passed, M failed"; the status is 1 when any check failed.
# The game is build/bin/vesksol (built when missing), or $VESKSOL.
set -uo pipefail
cd "$(dirname "$0")/.." || exit 2
ROOT=$PWD

ALL_ENVS=(xvfb mutter-x11 mutter-xwayland mutter-wayland sway-xwayland sway-wayland kwin-x11 kwin-x11-125
    kwin-x11-150 kwin-xwayland kwin-wayland)
QUICK_ENVS=(xvfb mutter-x11)
envs=()
keep=0
for arg in "$@"; do
    case "$arg" in
    --quick) envs+=("${QUICK_ENVS[@]}") ;;
    --keep) keep=1 ;;
    -h | --help)
        sed -n '2,21p' "$0" | sed 's/^# \{0,1\}//'
        exit 0
        ;;
    *)
        if [[ " ${ALL_ENVS[*]} " != *" $arg "* ]]; then
            echo "desktops.sh: unknown environment '$arg' (known: ${ALL_ENVS[*]})" >&2
            exit 2
        fi
        envs+=("$arg")
        ;;
    esac
done
[ ${#envs[@]} -eq 0 ] && envs=("${ALL_ENVS[@]}")
wants() { [[ " ${envs[*]} " == *" $1"* ]]; }

# ---------------------------------------------------------------------------------------------
# What it needs: Debian packages (when missing), the game, and the input client for sway.
packages=(xvfb xauth xdotool x11-utils imagemagick dbus)
wants mutter && packages+=(mutter dbus-user-session qt6-wayland)
wants sway && packages+=(sway grim xwayland jq qt6-wayland)
# For tools/wlinput, the input of sway and of KWin on Wayland.
if wants sway || wants kwin-wayland || wants kwin-xwayland; then
    packages+=(gcc libc6-dev pkg-config libwayland-dev libwayland-bin libxkbcommon-dev plasma-wayland-protocols)
fi
wants kwin && packages+=(kwin-style-breeze x11-xserver-utils)
wants kwin-x11 && packages+=(kwin-x11)
wants kwin-wayland || wants kwin-xwayland && packages+=(kwin-wayland xwayland qt6-wayland python3-dbus)
"$ROOT/scripts/install-packages.sh" "${packages[@]}" >/dev/null ||
    { echo "desktops.sh: installing ${packages[*]} failed" >&2; exit 2; }

if [ -z "${VESKSOL:-}" ]; then
    VESKSOL=$ROOT/build/bin/vesksol
    if [ ! -x "$VESKSOL" ] || [ ! -e "$ROOT/build/bin/FRONT.BMP" ]; then
        scripts/build.sh build || exit 2
    fi
fi
[ -x "$VESKSOL" ] || { echo "desktops.sh: no game at $VESKSOL" >&2; exit 2; }

WLINPUT=$ROOT/build/wlinput/wlinput
if wants sway || wants kwin-wayland || wants kwin-xwayland; then
    src=$ROOT/tools/wlinput
    # KWin's fake input protocol comes with KDE's protocol descriptions.
    fake_input=/usr/share/plasma-wayland-protocols/fake-input.xml
    if [ ! -x "$WLINPUT" ] || [ -n "$(find "$src" -newer "$WLINPUT" 2>/dev/null)" ]; then
        out=$(dirname "$WLINPUT")
        mkdir -p "$out"
        for xml in "$src/virtual-pointer.xml" "$src/virtual-keyboard.xml" "$fake_input"; do
            p=$(basename "$xml" .xml)
            wayland-scanner client-header "$xml" "$out/$p-client-protocol.h" &&
                wayland-scanner private-code "$xml" "$out/$p-protocol.c" || exit 2
        done
        # shellcheck disable=SC2046
        cc -std=c11 -O2 -Wall -Wextra -I"$out" -o "$WLINPUT" "$src/wlinput.c" \
            "$out/virtual-pointer-protocol.c" "$out/virtual-keyboard-protocol.c" "$out/fake-input-protocol.c" \
            $(pkg-config --cflags --libs wayland-client xkbcommon) || exit 2
    fi
fi

# ---------------------------------------------------------------------------------------------
# Bookkeeping: results, and every process started here (each in a process group of its own,
# display-session.sh), ended at the end whatever happens.
# shellcheck source=scripts/display-session.sh
. "$ROOT/scripts/display-session.sh"
WORK=$(mktemp -d /tmp/vesksol-desktops.XXXXXX)
chmod 755 "$WORK"
passed=0
failed=0
RUNTIMES=() # runtime folders handed to compositors; their leftover processes are found by them
XLOCKS=()   # X displays whose lock files a compositor made

pass() { echo "PASS $ENV: $*"; passed=$((passed + 1)); }
fail() { echo "FAIL $ENV: $*"; failed=$((failed + 1)); }

# The processes whose environment names one of the runtime folders made here: what a compositor
# started on its own (XWayland, a session bus) and left behind.
leftovers() {
    local pid rt
    for pid in /proc/[0-9]*; do
        pid=${pid#/proc/}
        [ "$pid" = $$ ] && continue
        for rt in "${RUNTIMES[@]}"; do
            if { tr "\\0" "\\n" <"/proc/$pid/environ"; } 2>/dev/null | grep -qx "XDG_RUNTIME_DIR=$rt"; then
                echo "$pid"
            fi
        done
    done
}

stop_all() {
    local pid n
    stop_groups "${PGIDS[@]}"
    if [ ${#RUNTIMES[@]} -gt 0 ]; then
        for pid in $(leftovers); do kill -TERM "$pid" 2>/dev/null; done
        sleep 0.3
        for pid in $(leftovers); do kill -KILL "$pid" 2>/dev/null; done
    fi
    # A compositor killed before it could clean up leaves its X display's lock and socket.
    for n in "${XLOCKS[@]}"; do
        local owner
        owner=$({ tr -dc '0-9' <"/tmp/.X$n-lock"; } 2>/dev/null)
        if [ -n "$owner" ] && ! kill -0 "$owner" 2>/dev/null; then
            rm -f "/tmp/.X$n-lock" "/tmp/.X11-unix/X$n"
        fi
    done
    PGIDS=()
    RUNTIMES=()
    XLOCKS=()
}

finish() {
    stop_all
    if [ $keep -eq 1 ] || [ $failed -gt 0 ]; then
        echo "Logs and screenshots: $WORK" >&2
    else
        rm -rf "$WORK"
    fi
}
trap finish EXIT
trap 'exit 130' INT TERM HUP

# An Xvfb of the screen or of the size given, the environment's display server (display-session.sh).
start_display() { # start_display [WxH]
    start_xvfb "${1:-${SCREEN_W}x$SCREEN_H}" "$DIR/xvfb.log" || return
    DISPLAY_SERVER=$XVFB DISPLAY_LOCK=$XVFB_NUMBER
}

# ---------------------------------------------------------------------------------------------
# What differs between environments: how input is sent, how the window's place is read and how
# the screen is shot. Positions are in the input's coordinates (the screen of the compositor).
#   INPUT=x11 (xdotool on $IN_DISPLAY) | wl (wlinput on $WAYLAND_DISPLAY of the compositor)
#   GEOM=x11 (xwininfo on $GAME_DISPLAY) | sway (swaymsg) | pixels (the board found on the screen)
#   SHOT=x11 (import on $SHOT_DISPLAY) | grim | kwin (KWin's screenshot service on $BUS)
# Under a scale (SCALE_MILLI, thousandths of the device pixels to a pixel of the game, as Plasma's
# 125 % and 150 % give), the checks work in the game's own pixels: the input is scaled up to the
# screen's, and the window's place and the screenshots are scaled down from them.
SCALE_MILLI=1000
scaled() { # scaled N [DIVIDE]: N times the scale (divided by it with DIVIDE), rounded
    local n=$(($1 < 0 ? -$1 : $1)) r
    if [ -n "${2:-}" ]; then r=$(((n * 1000 + SCALE_MILLI / 2) / SCALE_MILLI)); else r=$(((n * SCALE_MILLI + 500) / 1000)); fi
    echo $(($1 < 0 ? -r : r))
}

in_x11() { DISPLAY=$IN_DISPLAY xdotool "$@"; }
in_wl() { env XDG_RUNTIME_DIR="$RT" WAYLAND_DISPLAY="$WL_DISPLAY" "$WLINPUT" -s "${SCREEN_W}x$SCREEN_H" "$@"; }

pointer_move() {
    set -- "$(scaled "$1")" "$(scaled "$2")"
    if [ "$INPUT" = x11 ]; then in_x11 mousemove "$1" "$2"; else in_wl move "$1" "$2"; fi
    sleep 0.1
}
pointer_click() { # pointer_click X Y [double]
    set -- "$(scaled "$1")" "$(scaled "$2")" "${3:-}"
    if [ "$INPUT" = x11 ]; then
        in_x11 mousemove "$1" "$2"
        sleep 0.1
        if [ "${3:-}" = double ]; then in_x11 click --repeat 2 --delay 80 1; else in_x11 click 1; fi
    else
        in_wl move "$1" "$2" sleep 150 "$([ "${3:-}" = double ] && echo dclick || echo click)"
    fi
    sleep 0.3
}
# A drag with the left button from X,Y by DX,DY in 20 steps, with a pause after the press, as a
# hand holds still for a moment before it moves.
pointer_drag() {
    local x y dx dy i
    x=$(scaled "$1") y=$(scaled "$2") dx=$(scaled "$3") dy=$(scaled "$4")
    if [ "$INPUT" = x11 ]; then
        in_x11 mousemove "$x" "$y"
        sleep 0.1
        in_x11 mousedown 1
        sleep 0.15
        # One xdotool for the whole motion, 8 ms a step as a mouse reports: a window manager
        # that applies a move later than the next step must not make the window drift.
        local -a steps=()
        for i in $(seq 1 20); do
            steps+=(mousemove $((x + dx * i / 20)) $((y + dy * i / 20)) sleep 0.008)
        done
        in_x11 "${steps[@]}"
        sleep 0.1
        in_x11 mouseup 1
    else
        in_wl move "$x" "$y" down sleep 150 glide $((x + dx)) $((y + dy)) 20 sleep 100 up
    fi
    sleep 0.6
}
keys() { # keys COMBO...: one after the other
    local k
    for k in "$@"; do
        if [ "$INPUT" = x11 ]; then in_x11 key "$k"; else in_wl key "$k"; fi
        sleep 0.3
    done
}
type_text() {
    if [ "$INPUT" = x11 ]; then in_x11 type --delay 40 "$1"; else in_wl type "$1"; fi
    sleep 0.3
}

shot() { # shot FILE
    case "$SHOT" in
    x11) DISPLAY=$SHOT_DISPLAY import -window root "$1" 2>/dev/null ;;
    kwin) kwin_shot "$1" ;;
    *) env XDG_RUNTIME_DIR="$RT" WAYLAND_DISPLAY="$WL_DISPLAY" grim "$1" ;;
    esac || return
    [ "$SCALE_MILLI" -eq 1000 ] ||
        mogrify -filter Box -resize "$(awk -v m="$SCALE_MILLI" 'BEGIN { printf "%.4f%%", 100000 / m }')" "$1" 2>/dev/null
}

# Runs an X client on the game's X display (with the key that display wants, if any).
GAME_XAUTH=
xgame() { env DISPLAY="$GAME_DISPLAY" XAUTHORITY="${GAME_XAUTH:-${XAUTHORITY:-}}" "$@"; }

# The game's main window: its id on X11, or nothing.
game_xwindow() {
    xgame xdotool search --onlyvisible --name "^$GAME_NAME" 2>/dev/null | head -1
}

# Prints "X Y" of the window's client area (the menu bar's top-left corner), or fails.
window_origin() {
    local x y
    read -r x y <<<"$(window_origin_on_screen)"
    [ -n "$y" ] || return 1
    [ "$GEOM" = pixels ] || { x=$(scaled "$x" divide) && y=$(scaled "$y" divide); }
    echo "$x $y"
}
# The same on the screen: in its pixels, or for GEOM=pixels in the screenshots'.
window_origin_on_screen() {
    case "$GEOM" in
    x11)
        local id
        id=$(game_xwindow)
        [ -n "$id" ] || return 1
        xgame xwininfo -id "$id" 2>/dev/null |
            awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4} END {if (x=="") exit 1; print x, y}'
        ;;
    sway)
        env XDG_RUNTIME_DIR="$RT" SWAYSOCK="$SWAYSOCK" swaymsg -r -t get_tree 2>/dev/null |
            jq -r --arg name "$GAME_NAME" '[.. | objects | select(.name? != null and (.name | startswith($name)) and (.pid? != null))][0]
                   | "\(.rect.x + .window_rect.x) \(.rect.y + .window_rect.y)"' 2>/dev/null | grep -E '^[0-9-]+ [0-9-]+$'
        ;;
    pixels)
        # The board's textured green, found on the screen; the menu bar lies above it.
        local f=$DIR/locate.png box
        shot "$f" || return 1
        box=$(convert "$f" -fuzz 5% -fill black +opaque "srgb(37,103,60)" -fill white -opaque "srgb(37,103,60)" \
            -format '%@' info: 2>/dev/null)
        [[ "$box" =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] || return 1
        [ "${BASH_REMATCH[1]}" -ge 600 ] && [ "${BASH_REMATCH[2]}" -ge 400 ] || return 1
        echo "${BASH_REMATCH[3]} $((BASH_REMATCH[4] - MENU_BAR))"
        ;;
    esac
}

# Whether a top-level window titled like $1 is shown.
not_titled() { ! window_titled "$1"; }
window_titled() {
    case "$GEOM" in
    x11) xgame xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 ;;
    sway) env XDG_RUNTIME_DIR="$RT" SWAYSOCK="$SWAYSOCK" swaymsg -r -t get_tree 2>/dev/null |
        jq -e --arg t "$1" '[.. | objects | select(.name? == $t)] | length > 0' >/dev/null ;;
    *) return 2 ;;
    esac
}

# The number of pixels that differ between two screenshots in a rectangle (W H X Y).
differ() {
    convert "$1" "$2" -crop "$3x$4+$5+$6" +repage -compose difference -composite \
        -colorspace gray -threshold 3% -format '%[fx:round(mean*w*h)]' info: 2>/dev/null || echo 0
}

# Pixels that differ between two screenshots outside the game's window, whose client area (menu
# bar and board) has its top-left corner at (X, Y): a window of the game's own, such as a box,
# that the compositor placed away from the board.
# shellcheck disable=SC2154 # the window's size is read from the source (display-session.sh)
differ_outside() { # differ_outside BEFORE AFTER X Y
    local x=$3 y=$4 top=$(($4 - WINDOW_FRAME_TOP)) right=$(($3 + WindowOuterWidth)) bottom=$(($4 + WindowOuterHeight))
    local w=$SCREEN_W h=$SCREEN_H total=0 n
    [ "$top" -gt 0 ] && n=$(differ "$1" "$2" "$w" "$top" 0 0) && total=$((total + n))
    [ "$bottom" -lt "$h" ] && n=$(differ "$1" "$2" "$w" $((h - bottom)) 0 "$bottom") && total=$((total + n))
    [ "$x" -gt 0 ] && n=$(differ "$1" "$2" "$x" $((bottom - top)) 0 "$top") && total=$((total + n))
    [ "$right" -lt "$w" ] && n=$(differ "$1" "$2" $((w - right)) $((bottom - top)) "$right" "$top") &&
        total=$((total + n))
    echo "$total"
}
WINDOW_FRAME_TOP=40 # a title bar, at most

# Shoots the screen into AFTER until the count of pixels of the rectangle (W H X Y) that differ
# from BEFORE is at least (MODE "more") or at most (MODE "less") LIMIT, for 6 s at most (the
# machine may be busy); prints the count. A screenshot that cannot be compared counts as the
# wrong answer.
wait_count() { # wait_count MODE BEFORE AFTER LIMIT W H X Y
    local mode=$1 before=$2 after=$3 limit=$4 n end=$((SECONDS + 6))
    shift 4
    while :; do
        shot "$after"
        n=$(differ "$before" "$after" "$@")
        if [ "$mode" = more ]; then
            n=${n:-0}
            [ "$n" -ge "$limit" ] && break
        else
            n=${n:-99999}
            [ "$n" -le "$limit" ] && break
        fi
        [ $SECONDS -ge $end ] && break
        sleep 0.3
    done
    echo "$n"
}
wait_change() { wait_count more "$@"; } # BEFORE AFTER MIN W H X Y
wait_same() { wait_count less "$@"; }   # BEFORE AFTER MAX W H X Y
# The window's origin once it has stayed put for a moment (a window manager may still be moving it).
settled_origin() {
    local a b end=$((SECONDS + 5))
    a=$(window_origin)
    while :; do
        sleep 0.3
        b=$(window_origin)
        [ "$a" = "$b" ] || [ $SECONDS -ge $end ] && break
        a=$b
    done
    echo "$b"
}

# The box around the pixels that differ between two screenshots within a rectangle, in screen
# coordinates: "X Y W H", or nothing when none differ.
changed_box() {
    local box
    box=$(convert "$1" "$2" -crop "$3x$4+$5+$6" +repage -compose difference -composite \
        -colorspace gray -threshold 8% -format '%@' info: 2>/dev/null)
    [[ "$box" =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] || return 1
    [ "${BASH_REMATCH[1]}" -gt 1 ] || return 1
    echo "$((BASH_REMATCH[3] + $5)) $((BASH_REMATCH[4] + $6)) ${BASH_REMATCH[1]} ${BASH_REMATCH[2]}"
}

# ---------------------------------------------------------------------------------------------
# The game. Board positions (src/model/board_layout.h, read by display-session.sh) are below
# the menu bar; a box is "W H X Y".
MENU_BAR=19
read -r STOCK_X STOCK_Y <<<"$(stock_middle)"
read -r ACE_X ACE_Y <<<"$(column_card 1 1)" # column 1's one card, an ace in the unshuffled deal
WASTE_BOX=("$CardWidth" "$CardHeight" "$WasteLeft" "$TopRowY") # the waste's first card, any rule
COLUMN1_BOX=("$CardWidth" "$CardHeight" "$ColumnLeft" "$ColumnTop")
# The seven columns as dealt: the last holds seven cards.
TABLEAU_BOX=($((ColumnSpacing * (LastColumn - 1) + CardWidth)) $((FanStep * (LastColumn - 1) + CardHeight))
    "$ColumnLeft" "$ColumnTop")
EMPTY_X=40 EMPTY_Y=300             # empty board: left of the columns, below the stock
DEBUG_TITLE_X=127 DEBUG_ITEM_Y=53  # Debug's title and, under it, No Shuffle Game (window pixels)
FILE_TITLE_X=18

GAME_PID=
start_game() {
    local home=$DIR/home-$1
    mkdir -p "$home/.config"
    local -a vars=(HOME="$home" XDG_CONFIG_HOME="$home/.config" SDL_AUDIODRIVER=dummy)
    vars+=("${GAME_ENV[@]}")
    local -a as=()
    if [ -n "$GAME_USER" ]; then
        chown -R "$GAME_USER" "$home"
        as=(runuser -u "$GAME_USER" --)
    fi
    start "$DIR/game-$1.log" "${as[@]}" env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE \
        "${vars[@]}" "$VESKSOL"
    GAME_PID=${PGIDS[-1]}
}
stop_game() {
    [ -n "$GAME_PID" ] && kill -TERM -- "-$GAME_PID" 2>/dev/null
    wait_for 5 bash -c "! kill -0 -- -$GAME_PID"
    kill -KILL -- "-$GAME_PID" 2>/dev/null
    GAME_PID=
}

# Types the phrase that shows the Debug menu, until its title appears in the menu bar (keys sent
# while XWayland takes a new keyboard's keymap can be lost); $DIR/reveal-before.png is the menu bar
# before, $DIR/reveal-after.png after.
reveal_debug() {
    local _
    for _ in 1 2 3; do
        type_text "reveal the tools"
        [ "$(wait_change "$DIR/reveal-before.png" "$DIR/reveal-after.png" 50 "$WindowOuterWidth" $((MENU_BAR - 2)) "$OX" \
            $((OY + 1)))" -ge 50 ] && break
    done
}

# Board point (bx, by) to input coordinates, from the window's origin OX OY.
at() { echo $((OX + $1)) $((OY + MENU_BAR + $2)); }
# A board rectangle "W H X Y" as the screen's rectangle, for differ and wait_change.
on_screen() { echo "$1 $2 $(at "$3" "$4")"; }
# The pointer to a point of the board no card of the checks lies under (a drawn pointer is no
# part of the board).
pointer_away() { pointer_move $((OX + 300)) $((OY + MENU_BAR + 300)); }
# A click on the status bar: the keyboard to the window, as a player's hand comes back to it.
click_status_bar() { pointer_click $((OX + 300)) $((OY + MENU_BAR + 495)); }

# The checks of one environment, in order: each needs the game as the ones before it left it.
CHECKS=(check_menu_click_deals check_stock_press check_board_drags check_file_menu_place
    check_ctrl_n_after_menu check_ctrl_z_after_menu)
run_checks() {
    start_game 1
    if ! check_window_appears; then
        local c
        for c in "a menu item chosen with the mouse runs" "a stock press draws a card" \
            "the board drag follows the pointer" \
            "File menu opens under its title" "Ctrl+N after Alt+O, Escape, Escape" \
            "Ctrl+Z after Alt+F, Escape, Escape" "the game's keys after Alt, Escape"; do
            fail "$c (not run: no window)"
        done
        stop_game
        return
    fi
    local check
    for check in "${CHECKS[@]}"; do "$check"; done
    [[ $ENV == mutter-* ]] && check_keys_after_menu_bar
    stop_game
}

# The window appears (through the Wayland shell the environment wants); sets OX OY, its origin.
check_window_appears() {
    local origin=""
    local end=$((SECONDS + 20))
    while [ $SECONDS -lt $end ]; do
        origin=$(window_origin) && break
        sleep 0.3
    done
    if [ -z "$origin" ]; then
        fail "window appears (none within 20 s; see $DIR/game-1.log)"
        return 1
    fi
    sleep 1.5 # the first paint
    read -r OX OY <<<"$(window_origin)"
    local shell=""
    [ "$GEOM" = sway ] && shell=$(env XDG_RUNTIME_DIR="$RT" SWAYSOCK="$SWAYSOCK" swaymsg -r -t get_tree |
        jq -r --arg name "$GAME_NAME" '[.. | objects | select(.name? != null and (.name | startswith($name)))][0].shell')
    if [ -n "${WANT_SHELL:-}" ] && [ "$shell" != "$WANT_SHELL" ]; then
        fail "window appears through $WANT_SHELL (it came through $shell)"
    else
        pass "window appears (client area at $OX,$OY${shell:+, through $shell})"
    fi
}

# A known deal: Debug > No Shuffle Game, chosen with the mouse. A click on the status bar first
# gives the window the keyboard where the compositor has not (sway's XWayland).
check_menu_click_deals() {
    click_status_bar
    shot "$DIR/reveal-before.png"
    reveal_debug
    shot "$DIR/deal-before.png"
    pointer_click $((OX + DEBUG_TITLE_X)) $((OY + 9))
    sleep 0.4
    shot "$DIR/debug-menu.png"
    pointer_click $((OX + DEBUG_TITLE_X + 40)) $((OY + DEBUG_ITEM_Y))
    pointer_away
    local n
    local -a tableau
    read -r -a tableau <<<"$(on_screen "${TABLEAU_BOX[@]}")"
    n=$(wait_change "$DIR/deal-before.png" "$DIR/deal-after.png" 1000 "${tableau[@]}")
    if [ "${n:-0}" -ge 1000 ]; then
        pass "a menu item chosen with the mouse runs (Debug > No Shuffle Game deals anew)"
    else
        fail "a menu item chosen with the mouse runs (Debug > No Shuffle Game: the deal stayed)"
        # The rest needs the known deal: chosen from the keyboard then (Alt+D, Down, Return), with
        # the Debug menu shown again if the press chose another of its items.
        shot "$DIR/reveal-before.png"
        [ "$(differ "$DIR/reveal-before.png" "$DIR/reveal-after.png" "$WindowOuterWidth" $((MENU_BAR - 2)) "$OX" \
            $((OY + 1)))" -lt 50 ] || reveal_debug
        keys alt+d Down Return
    fi
    sleep 1
}

# A press on the stock draws a card onto the waste.
check_stock_press() {
    local n bx by
    read -r OX OY <<<"$(window_origin)"
    shot "$DIR/stock-before.png"
    read -r bx by <<<"$(at "$STOCK_X" "$STOCK_Y")"
    pointer_click "$bx" "$by"
    local -a waste
    read -r -a waste <<<"$(on_screen "${WASTE_BOX[@]}")"
    n=$(wait_change "$DIR/stock-before.png" "$DIR/stock-after.png" 500 "${waste[@]}")
    if [ "${n:-0}" -gt 500 ]; then
        pass "a stock press draws a card ($n pixels of the waste changed)"
    else
        fail "a stock press draws a card (${n:-?} pixels of the waste changed)"
    fi
}

# Three drags of the empty board; the window follows the pointer's travel each time.
check_board_drags() {
    local bx by moves="" good=1 step dx dy x0 y0 x1 y1
    for step in "-100 60" "100 -60" "-100 60"; do
        read -r dx dy <<<"$step"
        read -r x0 y0 <<<"$(window_origin)"
        OX=$x0 OY=$y0
        read -r bx by <<<"$(at $EMPTY_X $EMPTY_Y)"
        pointer_drag "$bx" "$by" "$dx" "$dy"
        if ! read -r x1 y1 <<<"$(settled_origin)" || [ -z "$x1" ]; then
            good=0
            moves+=" ($dx,$dy): window lost;"
            continue
        fi
        local mx=$((x1 - x0)) my=$((y1 - y0))
        moves+=" ($dx,$dy)->($mx,$my)"
        if [ $((mx - dx)) -gt 2 ] || [ $((dx - mx)) -gt 2 ] || [ $((my - dy)) -gt 2 ] ||
            [ $((dy - my)) -gt 2 ]; then
            good=0
        fi
    done
    if [ $good -eq 1 ]; then
        pass "the board drag follows the pointer, three times:$moves"
    else
        fail "the board drag follows the pointer, three times:$moves"
    fi
}

# After the drags, the File menu opens right under its title.
check_file_menu_place() {
    read -r OX OY <<<"$(window_origin)"
    pointer_away
    shot "$DIR/menu-before.png"
    pointer_click $((OX + FILE_TITLE_X)) $((OY + 9))
    wait_change "$DIR/menu-before.png" "$DIR/menu-after.png" 100 "$WindowOuterWidth" $((MENU_BAR - 2)) "$OX" $((OY + 1)) >/dev/null
    sleep 0.3
    shot "$DIR/menu-after.png"
    local title popup tx tw px py
    # The title, lit up in the menu bar, and the popup: what changed below the menu bar, anywhere
    # on the screen.
    title=$(changed_box "$DIR/menu-before.png" "$DIR/menu-after.png" "$WindowOuterWidth" $((MENU_BAR - 2)) "$OX" $((OY + 1)))
    popup=$(changed_box "$DIR/menu-before.png" "$DIR/menu-after.png" "$SCREEN_W" $((SCREEN_H - OY - MENU_BAR)) 0 \
        $((OY + MENU_BAR)))
    if [ -n "$title" ] && [ -n "$popup" ]; then
        read -r tx _ tw _ <<<"$title"
        read -r px py _ _ <<<"$popup"
        local where="popup at $px,$py; File's title from $tx to $((tx + tw - 1)), its bottom at $((OY + MENU_BAR))"
        if [ $((px - tx)) -le 2 ] && [ $((tx - px)) -le 2 ] && [ $((py - OY - MENU_BAR)) -le 2 ] &&
            [ $((OY + MENU_BAR - py)) -le 2 ]; then
            pass "File menu opens under its title ($where)"
        else
            fail "File menu opens under its title ($where)"
        fi
    else
        fail "File menu opens under its title (title lit: ${title:-no}; popup: ${popup:-none seen})"
    fi
    pointer_click $((OX + FILE_TITLE_X)) $((OY + 9)) # closes it again
    sleep 0.3
    pointer_away
}

# Ctrl+N after Alt+O, Escape, Escape: the "Start New Game?" box. First a click on the status
# bar, as a player's hand comes back to the window: under mutter on Wayland the window is left
# without the keyboard when its menu is closed by a click on the title.
check_ctrl_n_after_menu() {
    local n
    click_status_bar
    pointer_away
    shot "$DIR/ctrln-before.png"
    keys alt+o Escape Escape ctrl+n
    n=$(wait_change "$DIR/ctrln-before.png" "$DIR/ctrln-after.png" 3000 300 150 $((OX + 173)) $((OY + 190)))
    local titled="" away
    window_titled "Start New Game?" && titled="; a window titled \"Start New Game?\""
    # A compositor that places windows itself may put the box away from the board.
    away=$(differ_outside "$DIR/ctrln-before.png" "$DIR/ctrln-after.png" "$OX" "$OY")
    if [ "${n:-0}" -gt 3000 ]; then
        pass "Ctrl+N after Alt+O, Escape, Escape shows the box ($n pixels over the board changed$titled)"
    elif [ "${away:-0}" -gt 20000 ]; then
        pass "Ctrl+N after Alt+O, Escape, Escape shows the box ($away pixels changed beside the window$titled)"
    else
        fail "Ctrl+N after Alt+O, Escape, Escape shows the box (no box: $n pixels over the board, $away beside the window changed)"
    fi
    keys Escape # No: the game goes on
    sleep 0.5
    # The box must be gone before the board is clicked: a modal box takes the click.
    wait_for 5 not_titled "Start New Game?" || true
}

# Ctrl+Z after Alt+F, Escape, Escape: a move (the ace to its foundation) is taken back.
check_ctrl_z_after_menu() {
    local bx by
    read -r OX OY <<<"$(window_origin)"
    pointer_away
    shot "$DIR/undo-0.png"
    read -r bx by <<<"$(at "$ACE_X" "$ACE_Y")"
    local -a column1
    read -r -a column1 <<<"$(on_screen "${COLUMN1_BOX[@]}")"
    local moved _
    # The input tool's two clicks may come too far apart to make a double-click on a loaded
    # machine; the game then only lifts the card and puts it back. That is no check of Ctrl+Z:
    # the double-click is tried once more.
    for _ in 1 2; do
        pointer_click "$bx" "$by" double
        pointer_away
        moved=$(wait_change "$DIR/undo-0.png" "$DIR/undo-1.png" 1000 "${column1[@]}")
        [ "${moved:-0}" -ge 1000 ] && break
        sleep 0.6 # beyond the double-click time, so the next click starts afresh
    done
    sleep 1 # the card's flight to its foundation
    keys alt+f Escape Escape ctrl+z
    local back
    back=$(wait_same "$DIR/undo-0.png" "$DIR/undo-2.png" 50 "${column1[@]}")
    if [ "${moved:-0}" -lt 1000 ]; then
        fail "Ctrl+Z after Alt+F, Escape, Escape undoes a move (a double-click on column 1's card moved nothing: $moved pixels)"
    elif [ "${back:-99999}" -lt 50 ]; then
        pass "Ctrl+Z after Alt+F, Escape, Escape undoes a move (the ace is back on column 1)"
    else
        fail "Ctrl+Z after Alt+F, Escape, Escape undoes a move (the move stays: $back pixels differ)"
    fi
}

# Whether the game's window is minimized: iconic on X11, gone from the screen where the board is
# found by its pixels.
game_minimized() {
    case "$GEOM" in
    x11) xgame xprop -id "$(xgame xdotool search --name "^$GAME_NAME" | head -1)" WM_STATE |
        grep -q Iconic ;;
    pixels) ! window_origin ;;
    *) return 2 ;;
    esac
}

# The game's own keys once the menu bar is left from the keyboard (Alt, then Escape): the phrase
# that hides the Debug menu reaches the game, without opening the menus whose access keys are among
# its letters, and so does Escape, which minimizes the window.
check_keys_after_menu_bar() {
    read -r OX OY <<<"$(window_origin)"
    pointer_away
    shot "$DIR/keys-before.png"
    keys alt Escape
    type_text "close the tools"
    local bar below
    bar=$(wait_change "$DIR/keys-before.png" "$DIR/keys-after.png" 50 "$WindowOuterWidth" $((MENU_BAR - 2)) "$OX" $((OY + 1)))
    below=$(differ "$DIR/keys-before.png" "$DIR/keys-after.png" "$WindowOuterWidth" 200 "$OX" $((OY + MENU_BAR)))
    keys Escape
    local gone=no
    wait_for 5 game_minimized && gone=yes
    if [ "${bar:-0}" -ge 50 ] && [ "${below:-1}" -eq 0 ] && [ $gone = yes ]; then
        pass "the game's keys after Alt, Escape: the typed phrase hid the Debug menu, Escape minimized"
    else
        fail "the game's keys after Alt, Escape (menu bar: ${bar:-?} pixels changed, below it: ${below:-?}; minimized: $gone)"
    fi
}

# On Wayland without Qt's Wayland platform plugin and without X11: one clear line, status 1.
# Qt also looks in its own plugin folder whatever the environment says, so the plugin is hidden
# from a copy of the game whose qt.conf names a plugin folder without it (the data beside it are
# links to the game's).
check_missing_plugin() {
    local qtplatforms copy=$DIR/no-wayland-plugin
    qtplatforms=$(dirname "$(dpkg -L libqt6gui6 2>/dev/null | grep '/platforms/libqxcb.so$' | head -1)")
    mkdir -p "$copy/bin" "$copy/plugins/platforms"
    find "$qtplatforms" -maxdepth 1 -name '*.so' ! -name '*wayland*' -exec cp {} "$copy/plugins/platforms/" \;
    local f
    for f in "$(dirname "$VESKSOL")"/*; do
        [ "$f" = "$VESKSOL" ] || ln -s "$f" "$copy/bin/"
    done
    cp "$VESKSOL" "$copy/bin/vesksol"
    printf '[Paths]\nPlugins=%s\n' "$copy/plugins" >"$copy/bin/qt.conf"
    local err=$DIR/missing-plugin.err status
    # In a shell of its own, whose report of a death by signal goes nowhere: the status says it.
    env -u DISPLAY -u QT_QPA_PLATFORM -u QT_PLUGIN_PATH -u QT_QPA_PLATFORM_PLUGIN_PATH \
        HOME="$DIR/home-np" XDG_CONFIG_HOME="$DIR/home-np/.config" XDG_RUNTIME_DIR="$RT" \
        WAYLAND_DISPLAY="$WL_DISPLAY" XDG_SESSION_TYPE=wayland \
        bash -c 'ulimit -c 0; timeout 20 "$1" >/dev/null 2>"$2"; exit $?' - "$copy/bin/vesksol" "$err" 2>/dev/null
    status=$?
    local lines line
    lines=$(grep -c '^vesksol: ' "$err")
    line=$(grep -m1 '^vesksol: ' "$err")
    if [ $status -eq 1 ] && [ "$lines" -eq 1 ] && [[ "$line" == *qt6-wayland* ]]; then
        pass "without Qt's Wayland plugin: status 1 and \"$line\""
    else
        fail "without Qt's Wayland plugin: status $status, $lines line(s) \"vesksol: ...\"; its errors: $(tail -c 400 "$err" | tr '\n' '|')"
    fi
}

# The display going away under the running game (its X server or its compositor killed, as a
# session can end): the choice made before, German from the menus, is in the settings file, and
# the game ends at once with status 1. The last check of an environment: its display is gone.
check_display_loss() {
    start_game loss
    local ox="" end=$((SECONDS + 20))
    until ox=$(window_origin) || [ $SECONDS -ge $end ]; do sleep 0.3; done
    if [ -z "$ox" ]; then
        fail "the display's end saves the settings (no window; see $DIR/game-loss.log)"
        stop_game
        return
    fi
    sleep 1.5 # the first paint
    read -r OX OY <<<"$(window_origin)"
    click_status_bar
    keys alt+o Down Right Down Down Return
    sleep 1
    kill -KILL -- "-$DISPLAY_SERVER" 2>/dev/null
    { wait "$DISPLAY_SERVER"; } 2>/dev/null # without the shell's word on its death
    [ -n "${DISPLAY_LOCK:-}" ] && XLOCKS+=("$DISPLAY_LOCK") # an X server killed leaves its lock
    if ! wait_for 10 bash -c "! kill -0 $GAME_PID"; then
        fail "the display's end saves the settings (the game still runs 10 s after)"
        stop_game
        return
    fi
    wait "$GAME_PID"
    local status=$? ini=$DIR/home-loss/.config/VeskSol/VeskSol.ini
    GAME_PID=
    if [ $status -eq 1 ] && grep -qx 'Language=DE' "$ini" 2>/dev/null; then
        pass "the display's end saves the settings (status 1, Language=DE; $(grep -c = "$ini") settings)"
    else
        fail "the display's end saves the settings (status $status; $({ tr '\n' ' ' <"$ini"; } 2>/dev/null || echo no settings file))"
    fi
}

# ---------------------------------------------------------------------------------------------
# The environments.

env_xvfb() {
    start_display || { fail "Xvfb starts"; return; }
    INPUT=x11 GEOM=x11 SHOT=x11 IN_DISPLAY=$XD GAME_DISPLAY=$XD SHOT_DISPLAY=$XD
    GAME_ENV=(DISPLAY="$XD" XDG_RUNTIME_DIR="$RT")
    run_checks
}

env_mutter_x11() {
    start_display || { fail "Xvfb starts"; return; }
    RUNTIMES+=("$RT")
    start "$DIR/mutter.log" env -u WAYLAND_DISPLAY DISPLAY="$XD" XDG_RUNTIME_DIR="$RT" \
        dbus-run-session -- mutter --x11 --replace --sm-disable
    if ! wait_for 20 bash -c "DISPLAY=$XD xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'"; then
        fail "mutter starts as the X11 window manager (see $DIR/mutter.log)"
        return
    fi
    sleep 1
    INPUT=x11 GEOM=x11 SHOT=x11 IN_DISPLAY=$XD GAME_DISPLAY=$XD SHOT_DISPLAY=$XD
    GAME_ENV=(DISPLAY="$XD" XDG_RUNTIME_DIR="$RT")
    run_checks
}

# mutter as a nested Wayland compositor in a window of an Xvfb, with its XWayland. Input goes to
# the Xvfb, where the nested window sits at 0,0 and covers the screen.
start_mutter_nested() {
    start_display || { fail "Xvfb starts"; return 1; }
    RUNTIMES+=("$RT")
    WL_DISPLAY=vesk-mutter
    start "$DIR/mutter.log" env -u WAYLAND_DISPLAY DISPLAY="$XD" XDG_RUNTIME_DIR="$RT" \
        MUTTER_DEBUG_DUMMY_MODE_SPECS="${SCREEN_W}x$SCREEN_H" \
        dbus-run-session -- mutter --nested --wayland-display "$WL_DISPLAY" --sm-disable
    DISPLAY_SERVER=${PGIDS[-1]} DISPLAY_LOCK=
    if ! wait_for 20 bash -c "test -S '$RT/$WL_DISPLAY' && grep -q 'Using public X11 display' '$DIR/mutter.log'"; then
        fail "mutter starts nested (see $DIR/mutter.log)"
        return 1
    fi
    local n
    n=$(sed -n 's/.*Using public X11 display :\([0-9]*\).*/\1/p' "$DIR/mutter.log" | head -1)
    XLOCKS+=("$n")
    n2=$(sed -n 's/.*using :\([0-9]*\) for managed services.*/\1/p' "$DIR/mutter.log" | head -1)
    [ -n "$n2" ] && XLOCKS+=("$n2")
    MUTTER_X=:$n
    # mutter's XWayland admits only clients that show the key it wrote into the runtime folder.
    MUTTER_XAUTH=$(ls "$RT"/.mutter-Xwaylandauth.* 2>/dev/null | head -1)
    sleep 2
}

env_mutter_xwayland() {
    start_mutter_nested || return
    # As in a GNOME session: both displays are there; the game picks X11.
    INPUT=x11 GEOM=x11 SHOT=x11 IN_DISPLAY=$XD GAME_DISPLAY=$MUTTER_X SHOT_DISPLAY=$XD
    GAME_XAUTH=$MUTTER_XAUTH
    GAME_ENV=(DISPLAY="$MUTTER_X" XAUTHORITY="$MUTTER_XAUTH" WAYLAND_DISPLAY="$WL_DISPLAY" XDG_SESSION_TYPE=wayland
        XDG_RUNTIME_DIR="$RT")
    run_checks
}

env_mutter_wayland() {
    start_mutter_nested || return
    INPUT=x11 GEOM=pixels SHOT=x11 IN_DISPLAY=$XD SHOT_DISPLAY=$XD
    GAME_ENV=(WAYLAND_DISPLAY="$WL_DISPLAY" XDG_SESSION_TYPE=wayland XDG_RUNTIME_DIR="$RT")
    run_checks
    check_missing_plugin
    check_display_loss
}

# sway headless, run as an unprivileged user (it refuses root).
SWAY_USER=vesksol-desktop
start_sway() { # start_sway enable|disable (XWayland)
    local user=$SWAY_USER
    if [ "$(id -u)" -eq 0 ]; then
        id "$user" >/dev/null 2>&1 ||
            useradd --system --no-create-home --home-dir /nonexistent --shell /usr/sbin/nologin "$user" ||
            { fail "a user to run sway"; return 1; }
        chown "$user" "$RT"
    fi
    RUNTIMES+=("$RT")
    cat >"$DIR/sway.config" <<EOF
output HEADLESS-1 mode ${SCREEN_W}x$SCREEN_H position 0 0
xwayland $([ "$1" = enable ] && echo force || echo disable)
focus_follows_mouse no
exec sh -c 'echo "\$WAYLAND_DISPLAY \${DISPLAY:-none}" > "$RT/displays.tmp" && mv "$RT/displays.tmp" "$RT/displays"'
EOF
    chmod 644 "$DIR/sway.config"
    local -a run=()
    [ "$(id -u)" -eq 0 ] && run=(runuser -u "$user" --)
    start "$DIR/sway.log" "${run[@]}" env -i PATH=/usr/bin:/bin HOME="$DIR" XDG_RUNTIME_DIR="$RT" \
        WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman sway -c "$DIR/sway.config"
    DISPLAY_SERVER=${PGIDS[-1]} DISPLAY_LOCK=
    if ! wait_for 20 test -s "$RT/displays"; then
        fail "sway starts headless (see $DIR/sway.log)"
        return 1
    fi
    read -r WL_DISPLAY SWAY_X <"$RT/displays"
    SWAYSOCK=$(ls "$RT"/sway-ipc.*.sock 2>/dev/null | head -1)
    # The seat's pointer and keyboard for the whole run (see wlinput's "hold").
    start "$DIR/wlinput-hold.log" env XDG_RUNTIME_DIR="$RT" WAYLAND_DISPLAY="$WL_DISPLAY" "$WLINPUT" \
        -s "${SCREEN_W}x$SCREEN_H" move $((SCREEN_W - 1)) $((SCREEN_H - 1)) hold
    if [ "$1" = enable ]; then
        [ "$SWAY_X" != none ] || { fail "sway starts XWayland (see $DIR/sway.log)"; return 1; }
        XLOCKS+=("${SWAY_X#:}")
    fi
    sleep 1
}

# The game runs as sway's user there: sway's XWayland admits only clients of its own user.
env_sway_xwayland() {
    start_sway enable || return
    INPUT=wl GEOM=sway SHOT=grim GAME_DISPLAY=$SWAY_X
    [ "$(id -u)" -eq 0 ] && GAME_USER=$SWAY_USER
    WANT_SHELL=xwayland
    GAME_ENV=(DISPLAY="$SWAY_X" WAYLAND_DISPLAY="$WL_DISPLAY" XDG_SESSION_TYPE=wayland XDG_RUNTIME_DIR="$RT")
    run_checks
}

env_sway_wayland() {
    start_sway disable || return
    INPUT=wl GEOM=sway SHOT=grim
    [ "$(id -u)" -eq 0 ] && GAME_USER=$SWAY_USER
    WANT_SHELL=xdg_shell
    GAME_ENV=(WAYLAND_DISPLAY="$WL_DISPLAY" XDG_SESSION_TYPE=wayland XDG_RUNTIME_DIR="$RT")
    run_checks
    check_missing_plugin
    check_display_loss
}

# KDE Plasma's X11 session (Debian 12's Plasma 5.27): KWin as the window manager and compositor
# of an Xvfb (OpenGL on Mesa's software renderer here), the session's bus shared by KWin and the
# game, and what Plasma's session says in the environment. Plasma's scale, set in its display
# settings, comes to the session as QT_SCREEN_SCALE_FACTORS (by the screen's output name) and as
# the fonts' DPI (Xft.dpi, 96 times the scale); the screens are ones people choose those scales for.
PLASMA_ENV=(XDG_CURRENT_DESKTOP=KDE KDE_FULL_SESSION=true KDE_SESSION_VERSION=5 DESKTOP_SESSION=plasma
    XDG_SESSION_DESKTOP=KDE)
kwin_composites() {
    env DBUS_SESSION_BUS_ADDRESS="$BUS" dbus-send --session --print-reply --dest=org.kde.KWin /Compositor \
        org.freedesktop.DBus.Properties.Get string:org.kde.kwin.Compositing string:active 2>/dev/null |
        grep -q 'boolean true'
}
env_kwin_x11() { # env_kwin_x11 [SCALE_MILLI WxH]
    local scale=${1:-1000}
    start_display "${2:-}" || { fail "Xvfb starts"; return; }
    RUNTIMES+=("$RT")
    BUS=unix:path=$RT/bus
    start "$DIR/dbus.log" dbus-daemon --session --nofork --address="$BUS"
    wait_for 10 test -S "$RT/bus" || { fail "the session's bus starts (see $DIR/dbus.log)"; return; }
    local -a scaling=()
    if [ "$scale" -ne 1000 ]; then
        local output factor
        output=$(DISPLAY=$XD xrandr | awk '$2 == "connected" {print $1; exit}')
        factor=$(awk -v m="$scale" 'BEGIN { printf "%g", m / 1000 }')
        scaling=(QT_SCREEN_SCALE_FACTORS="$output=$factor;")
        echo "Xft.dpi: $((96 * scale / 1000))" | DISPLAY=$XD xrdb -merge
    fi
    mkdir -p "$DIR/kde-home"
    start "$DIR/kwin.log" env -u WAYLAND_DISPLAY DISPLAY="$XD" XDG_RUNTIME_DIR="$RT" HOME="$DIR/kde-home" \
        DBUS_SESSION_BUS_ADDRESS="$BUS" "${PLASMA_ENV[@]}" "${scaling[@]}" kwin_x11 --replace
    if ! wait_for 20 bash -c "DISPLAY=$XD xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'"; then
        fail "KWin starts as the X11 window manager (see $DIR/kwin.log)"
        return
    fi
    if wait_for 10 kwin_composites; then
        echo "# $ENV: KWin composites ($(grep -m1 'OpenGL renderer string' "$DIR/kwin.log" | sed 's/.*: *//'))"
    else
        echo "# $ENV: KWin does not composite here"
    fi
    sleep 1
    SCALE_MILLI=$scale
    INPUT=x11 GEOM=x11 SHOT=x11 IN_DISPLAY=$XD GAME_DISPLAY=$XD SHOT_DISPLAY=$XD
    GAME_ENV=(DISPLAY="$XD" XDG_RUNTIME_DIR="$RT" DBUS_SESSION_BUS_ADDRESS="$BUS" XDG_SESSION_TYPE=x11
        "${PLASMA_ENV[@]}" "${scaling[@]}")
    run_checks
    [ "$scale" -eq 1000 ] && check_display_loss
}
env_kwin_x11_125() { env_kwin_x11 1250 1920x1080; }
env_kwin_x11_150() { env_kwin_x11 1500 2560x1440; }

# KWin as the Wayland compositor of Plasma's Wayland session, on its virtual output, with its
# XWayland. Debian's kwin_wayland carries a file capability (cap_sys_resource) that this
# machine's sandbox lacks, so it cannot start here; a copy without it runs. KWin lends its fake
# input only to programs whose desktop entry asks for it, and shows its screen only to those
# allowed to: tools/wlinput gets an entry, and the screenshot service is opened to all.
kwin_shot() { # kwin_shot FILE: the whole workspace as a PNG, from KWin's screenshot service
    env DBUS_SESSION_BUS_ADDRESS="$BUS" /usr/bin/python3 - "$1" <<'PY'
import os, subprocess, sys
import dbus
service = dbus.Interface(dbus.SessionBus().get_object("org.kde.KWin", "/org/kde/KWin/ScreenShot2"),
                         "org.kde.KWin.ScreenShot2")
read_end, write_end = os.pipe()
image = service.CaptureWorkspace(dbus.Dictionary({}, signature="sv"), dbus.types.UnixFd(write_end))
os.close(write_end)
raw = sys.argv[1] + ".raw"
with open(raw, "wb") as out:
    while chunk := os.read(read_end, 1 << 20):
        out.write(chunk)
# The pixels as Qt holds them (32 bits, blue first in memory), one row a stride apart.
width, height, stride = int(image["width"]), int(image["height"]), int(image["stride"])
subprocess.run(["convert", "-size", f"{stride // 4}x{height}", "-depth", "8", f"bgra:{raw}",
                "-crop", f"{width}x{height}+0+0", "+repage", "-alpha", "off", sys.argv[1]], check=True)
os.remove(raw)
PY
}
start_kwin_wayland() {
    RUNTIMES+=("$RT")
    BUS=unix:path=$RT/bus
    start "$DIR/dbus.log" dbus-daemon --session --nofork --address="$BUS"
    wait_for 10 test -S "$RT/bus" || { fail "the session's bus starts (see $DIR/dbus.log)"; return 1; }
    local home=$DIR/kde-home
    mkdir -p "$home/.local/share/applications"
    printf '[Desktop Entry]\nType=Application\nName=wlinput\nExec=%s\nNoDisplay=true\n%s\n' "$WLINPUT" \
        'X-KDE-Wayland-Interfaces=org_kde_kwin_fake_input' >"$home/.local/share/applications/vesk-wlinput.desktop"
    cp /usr/bin/kwin_wayland "$DIR/kwin_wayland" # a copy has no file capability
    WL_DISPLAY=vesk-kwin
    start "$DIR/kwin.log" env -i PATH=/usr/bin:/bin HOME="$home" XDG_RUNTIME_DIR="$RT" DBUS_SESSION_BUS_ADDRESS="$BUS" \
        "${PLASMA_ENV[@]}" KWIN_SCREENSHOT_NO_PERMISSION_CHECKS=1 \
        "$DIR/kwin_wayland" --virtual --width "$SCREEN_W" --height "$SCREEN_H" --socket "$WL_DISPLAY" --xwayland \
        --no-lockscreen --no-global-shortcuts
    local kwin=${PGIDS[-1]}
    DISPLAY_SERVER=$kwin DISPLAY_LOCK=
    if ! wait_for 20 test -S "$RT/$WL_DISPLAY"; then
        fail "KWin starts on Wayland (see $DIR/kwin.log)"
        return 1
    fi
    # Its XWayland, started with it: the display it was given.
    local xw=""
    wait_for 20 bash -c "pgrep -g $kwin -x Xwayland" && xw=$(pgrep -g "$kwin" -x Xwayland | head -1)
    KWIN_X=$(tr '\0' '\n' <"/proc/$xw/cmdline" 2>/dev/null | grep -m1 '^:[0-9]*$')
    [ -n "$KWIN_X" ] || { fail "KWin starts its XWayland (see $DIR/kwin.log)"; return 1; }
    XLOCKS+=("${KWIN_X#:}")
    wait_for 20 env DISPLAY="$KWIN_X" xdpyinfo || { fail "KWin's XWayland answers"; return 1; }
    # The seat's pointer and keyboard for the whole run (see wlinput's "hold").
    start "$DIR/wlinput-hold.log" env XDG_RUNTIME_DIR="$RT" WAYLAND_DISPLAY="$WL_DISPLAY" "$WLINPUT" \
        -s "${SCREEN_W}x$SCREEN_H" move $((SCREEN_W - 1)) $((SCREEN_H - 1)) hold
    if wait_for 10 kwin_composites; then
        echo "# $ENV: KWin composites ($(grep -m1 'OpenGL renderer string' "$DIR/kwin.log" | sed 's/.*: *//'))"
    fi
    sleep 1
}

# As in Plasma's Wayland session: both displays are there; the game picks X11.
env_kwin_xwayland() {
    start_kwin_wayland || return
    INPUT=wl GEOM=x11 SHOT=kwin GAME_DISPLAY=$KWIN_X
    GAME_ENV=(DISPLAY="$KWIN_X" WAYLAND_DISPLAY="$WL_DISPLAY" XDG_SESSION_TYPE=wayland XDG_RUNTIME_DIR="$RT"
        DBUS_SESSION_BUS_ADDRESS="$BUS" "${PLASMA_ENV[@]}")
    run_checks
}

env_kwin_wayland() {
    start_kwin_wayland || return
    INPUT=wl GEOM=pixels SHOT=kwin
    GAME_ENV=(WAYLAND_DISPLAY="$WL_DISPLAY" XDG_SESSION_TYPE=wayland XDG_RUNTIME_DIR="$RT"
        DBUS_SESSION_BUS_ADDRESS="$BUS" "${PLASMA_ENV[@]}")
    run_checks
    check_missing_plugin
    check_display_loss
}

# ---------------------------------------------------------------------------------------------
started=$SECONDS
for ENV in "${envs[@]}"; do
    DIR=$WORK/$ENV
    RT=$DIR/runtime
    mkdir -p "$RT"
    chmod 755 "$DIR"
    chmod 700 "$RT"
    t0=$SECONDS
    GAME_XAUTH=
    GAME_USER=
    WANT_SHELL=
    SCALE_MILLI=1000
    DISPLAY_LOCK=
    "env_${ENV//-/_}"
    stop_all
    echo "# $ENV: $((SECONDS - t0)) s"
done
echo "# all: $((SECONDS - started)) s"
echo "$passed passed, $failed failed"
[ $failed -eq 0 ]
