# shellcheck shell=bash disable=SC2034,SC2154 # what is set here the sourcing scripts read
# Sourced by the scripts that play the real game on display servers of their own
# (scripts/desktops.sh, scripts/compare-screens.sh): the processes they start, each in a process
# group of its own and ended at the end; an Xvfb on a free display; and what they know of the game,
# read from its source so that it is written once: its window's title and the board's places.
# ROOT is the checkout.

# shellcheck source=scripts/wait-for.sh
. "$ROOT/scripts/wait-for.sh"

# ---------------------------------------------------------------------------------------------
# Processes. PGIDS holds the process groups started here, each named by its leader.
PGIDS=()
# start LOG COMMAND...: runs the command in the background in a process group of its own, its
# output to LOG.
start() {
    local log=$1
    shift
    setsid "$@" >"$log" 2>&1 </dev/null &
    PGIDS+=($!)
}
# stop_groups GROUP...: ends the process groups, with SIGTERM and after 2 s SIGKILL, and waits for
# their leaders.
stop_groups() {
    local g n alive
    for g in "$@"; do kill -TERM -- "-$g" 2>/dev/null; done
    for n in 1 2 3 4 5 6 7 8 9 10; do
        alive=0
        for g in "$@"; do kill -0 -- "-$g" 2>/dev/null && alive=1; done
        [ $alive -eq 0 ] && break
        sleep 0.2
    done
    for g in "$@"; do kill -KILL -- "-$g" 2>/dev/null; done
    for g in "$@"; do wait "$g" 2>/dev/null; done
}

# ---------------------------------------------------------------------------------------------
# The screen of the display servers started here, in the pixels the game is laid out in.
SCREEN_W=1280
SCREEN_H=1024
# start_xvfb WxH LOG: an Xvfb of that screen on a free display (wait-for.sh); sets XD to its
# display, XVFB to its process group and XVFB_NUMBER to its display's number.
start_xvfb() {
    local n
    for n in $(free_x_displays); do
        # -noreset: a server that resets when its last client (the probe below) leaves refuses
        # connections for that moment.
        start "$2" Xvfb ":$n" -screen 0 "${1}x24" -nolisten tcp -noreset
        XD=:$n XVFB=${PGIDS[-1]} XVFB_NUMBER=$n
        wait_for 10 env DISPLAY="$XD" xdpyinfo && return 0
        stop_groups "$XVFB" # another server took the display meanwhile
        unset 'PGIDS[-1]'
    done
    return 1
}

# ---------------------------------------------------------------------------------------------
# The game, as its source says.
source_value() { # source_value FILE NAME: the number or the text that FILE defines NAME as
    sed -n -E -e "s/^inline constexpr [a-z0-9_]+ $2 = ([0-9]+);.*/\1/p" \
        -e "s/^#define $2 \"(.*)\"$/\1/p" "$ROOT/src/$1" | head -1
}
# The title of the game's main window starts with the game's name.
GAME_NAME=$(source_value version.h VESK_NAME)
[ -n "$GAME_NAME" ] || { echo "$(basename "$0"): the game's name was not found in $ROOT/src" >&2; exit 2; }
# The window's outer size, and the board's places in board pixels (the window's own logical
# pixels), each as a variable of its name in the source.
for measure in shell/startup.h:WindowOuterWidth shell/startup.h:WindowOuterHeight \
    model/board_layout.h:{CardWidth,CardHeight,FanStep,ColumnLeft,ColumnSpacing,ColumnTop} \
    model/board_layout.h:{TopRowY,StockLeft,WasteLeft} model/piles.h:LastColumn; do
    value=$(source_value "${measure%%:*}" "${measure#*:}")
    if ! [[ "$value" =~ ^[0-9]+$ ]]; then
        echo "$(basename "$0"): ${measure#*:} was not found in $ROOT/src/${measure%%:*}" >&2
        exit 2
    fi
    printf -v "${measure#*:}" %s "$value"
done
unset measure value
# The middle of the stock, and of card N (counted from 1) of column C, as "X Y".
stock_middle() { echo $((StockLeft + CardWidth / 2)) $((TopRowY + CardHeight / 2)); }
column_card() { echo $((ColumnLeft + ColumnSpacing * ($1 - 1) + CardWidth / 2)) $((ColumnTop + FanStep * ($2 - 1) + CardHeight / 2)); }
