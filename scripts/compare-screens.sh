#!/usr/bin/env bash
# Plays the same scripted session with two builds of the game, each on a fresh Xvfb with a fresh
# HOME, at device scales 1, 2 and 1.5 (QT_SCALE_FACTOR), takes a screenshot of the board (the
# window's client area below the menu bar and above the status bar) after every step, and
# compares the two builds' screenshots pixel for pixel.
#
#   scripts/compare-screens.sh [--keep] [--scales 1,2,1.5] OLD_BINARY NEW_BINARY
#
# Each binary is a vesksol with its data directory beside it. The session: the unshuffled deal
# (Debug > No Shuffle Game, after typing the phrase that shows the Debug menu), stock presses
# through an empty stock and its turn-over, a drag to an illegal place held mid-drag and released,
# a legal drag, a turn-over, a double-click and a right click that send cards to their
# foundations, Options > Rules > Deal > Three Cards and more presses, the pause with another
# program's window over the board and closed again, Ctrl+Z after a move, and Help > About ended by
# a key. Every screenshot is taken once the screen has settled (two identical grabs in a row).
# Prints one line per step and scale (PASS/FAIL and the count of differing pixels), a count for
# each scale and "N identical, M differ"; the status is 1 when any differ, 2 when a session could
# not be played. The differing pairs and their diff images are kept in a folder whose path is
# printed (--keep keeps every screenshot). Points of the board are shown on the screen at the
# device pixel where the scale puts them, S times the board pixel.
set -uo pipefail
cd "$(dirname "$0")/.." || exit 2
ROOT=$PWD

keep=0
scales="1,2,1.5"
args=()
while [ $# -gt 0 ]; do
    case "$1" in
    --keep) keep=1 ;;
    --scales)
        scales=${2:-}
        shift
        ;;
    -h | --help)
        sed -n '2,21p' "$0" | sed 's/^# \{0,1\}//'
        exit 0
        ;;
    *) args+=("$1") ;;
    esac
    shift
done
if [ ${#args[@]} -ne 2 ] || ! [[ $scales =~ ^[0-9.]+(,[0-9.]+)*$ ]]; then
    echo "usage: scripts/compare-screens.sh [--keep] [--scales 1,2,1.5] OLD_BINARY NEW_BINARY" >&2
    exit 2
fi
OLD=$(realpath -e "${args[0]}" 2>/dev/null) || { echo "compare-screens.sh: no ${args[0]}" >&2; exit 2; }
NEW=$(realpath -e "${args[1]}" 2>/dev/null) || { echo "compare-screens.sh: no ${args[1]}" >&2; exit 2; }
for b in "$OLD" "$NEW"; do
    [ -x "$b" ] || { echo "compare-screens.sh: $b is not executable" >&2; exit 2; }
done

"$ROOT/scripts/install-packages.sh" xvfb xdotool x11-utils x11-apps imagemagick ||
    { echo "compare-screens.sh: installing xvfb xdotool x11-utils x11-apps imagemagick failed" >&2; exit 2; }

# ---------------------------------------------------------------------------------------------
# Bookkeeping: every process started here runs in its own process group (display-session.sh) and
# is ended at the end.
# shellcheck source=scripts/display-session.sh
. "$ROOT/scripts/display-session.sh"
WORK=$(mktemp -d /tmp/vesksol-screens.XXXXXX)
stop_all() {
    stop_groups "${PGIDS[@]}"
    PGIDS=()
}
KEEP_WORK=0 # set once the results are kept; an interrupted run leaves nothing behind
finish() {
    stop_all
    [ $KEEP_WORK -eq 1 ] || rm -rf "$WORK"
}
trap finish EXIT
trap 'exit 130' INT TERM HUP

# ---------------------------------------------------------------------------------------------
# Input and screenshots on the run's display. Board points are in board pixels (the window's
# logical pixels, src/model/board_layout.h); S is the device scale, whole or not.
x() { DISPLAY=$XD "$@"; }
# Board pixels to device pixels: S times B, or S times B times N over D, cut to a whole number.
dev() { awk -v s="$S" -v b="$1" -v n="${2:-1}" -v d="${3:-1}" 'BEGIN { printf "%d", s * b * n / d }'; }
at() { echo $((OX + $(dev "$1"))) $((OY + $(dev "$2"))); } # board point to screen point
move_to() { # move_to BX BY
    local sx sy
    read -r sx sy <<<"$(at "$1" "$2")"
    x xdotool mousemove "$sx" "$sy"
    sleep 0.1
}
# A press soon after the last one near it would be the second press of a double-click, which the
# window sees as no press at all (a drag would not start): every single press waits until the
# double-click time (Qt's 400 ms) has passed since the last press.
LAST_PRESS=0
press_gap() {
    local now wait
    now=${EPOCHREALTIME/./}
    wait=$((LAST_PRESS + 600000 - now))
    [ $wait -gt 0 ] && sleep "$(printf '0.%06d' "$wait")"
    LAST_PRESS=${EPOCHREALTIME/./}
}
click_at() { # click_at BX BY [BUTTON]
    move_to "$1" "$2"
    press_gap
    x xdotool click "${3:-1}"
}
double_click_at() {
    move_to "$1" "$2"
    press_gap
    x xdotool click --repeat 2 --delay 80 1
}
# Presses the left button at BX,BY and moves by DX,DY in 20 steps, the button held.
press_and_move() { # press_and_move BX BY DX DY
    local sx sy i
    read -r sx sy <<<"$(at "$1" "$2")"
    x xdotool mousemove "$sx" "$sy"
    sleep 0.1
    press_gap
    x xdotool mousedown 1
    sleep 0.15
    local -a steps=()
    for i in $(seq 1 20); do
        steps+=(mousemove $((sx + $(dev "$3" "$i" 20))) $((sy + $(dev "$4" "$i" 20))) sleep 0.008)
    done
    x xdotool "${steps[@]}"
}
keys() { # keys COMBO...: one after the other
    local k
    for k in "$@"; do
        x xdotool key "$k"
        sleep 0.25
    done
}
# Where no pointer rests on a card: the status bar's left end (a press there does nothing).
park_pointer() {
    x xdotool mousemove $((OX + $(dev 4))) $((WY + WH - $(dev 4)))
}

grab() { # grab FILE [W H X Y]: the board, or the given rectangle, as 8-bit PPM (no metadata)
    x import -window root -crop "${2:-$BW}x${3:-$BH}+${4:-$BX}+${5:-$BY}" +repage -depth 8 "ppm:$1" 2>/dev/null
}
# Grabs the board until two grabs in a row are identical, for 10 s at most; leaves it in FILE.
# Returns 1 when the screen never settled.
settled_grab() { # settled_grab FILE
    local prev=$RUN/settle.ppm end=$((SECONDS + 10))
    grab "$prev"
    while :; do
        sleep 0.15
        grab "$1"
        cmp -s "$prev" "$1" && return 0
        [ $SECONDS -ge $end ] && return 1
        cp "$1" "$prev"
    done
}

STEPS=()
PROBLEMS=()
# Waits up to 5 s for the board to differ from FILE; returns 1 when it never did.
wait_change_from() { # wait_change_from FILE
    local now=$RUN/change.ppm end=$((SECONDS + 5))
    while :; do
        grab "$now"
        cmp -s "$1" "$now" || return 0
        [ $SECONDS -ge $end ] && return 1
        sleep 0.1
    done
}
# The screenshot of a step, once the screen has settled. A step's action is expected to change
# the board (so a slow game cannot be shot before it answered) unless EXPECT is "any"; one that
# changed nothing means the session did not do what it says, which spoils the comparison.
step() { # step NAME [EXPECT]
    local file last=""
    [ ${#STEPS[@]} -gt 0 ] && last=$RUN/$(printf '%02d' ${#STEPS[@]})-${STEPS[-1]}.ppm
    STEPS+=("$1")
    file=$RUN/$(printf '%02d' ${#STEPS[@]})-$1.ppm
    if [ "${2:-change}" = any ] || [ -z "$last" ]; then
        sleep 0.5
    elif ! wait_change_from "$last"; then
        PROBLEMS+=("$LABEL: step ${#STEPS[@]} $1 changed nothing on the board")
    fi
    settled_grab "$file" || PROBLEMS+=("$LABEL: the board did not settle after step ${#STEPS[@]} $1")
}

# The game's main window: its id, or nothing.
game_window() { x xdotool search --onlyvisible --name "^$GAME_NAME" 2>/dev/null | head -1; }
# Sets WX WY WW WH: the window's place and size on the screen.
window_geometry() {
    local id=$1
    read -r WX WY WW WH < <(x xwininfo -id "$id" 2>/dev/null | awk '
        /Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4} /Width:/ {w=$2} /Height:/ {h=$2}
        END {if (x=="" || h=="") exit 1; print x, y, w, h}')
    [ -n "${WH:-}" ]
}
# Sets BX BY BW BH, the board's rectangle on the screen, and OX OY, its origin: the rows between
# the menu bar and the status bar. Both bars are grey; the board's left edge (left of the stock)
# shows only its green background, so the board's rows are those whose pixel there is not grey.
find_board() {
    local col=$RUN/edge.txt
    grab "$RUN/window.ppm" "$WW" "$WH" "$WX" "$WY" || return 1
    convert "$RUN/window.ppm" -crop "1x${WH}+$(dev 2)+0" +repage -depth 8 txt:- 2>/dev/null |
        awk -F'[(),: ]+' 'NR > 1 {print $2, ($3 != $4 || $4 != $5) ? 1 : 0}' >"$col"
    local top bottom
    top=$(awk '$2 == 1 {print $1; exit}' "$col")
    bottom=$(awk '$2 == 1 {b = $1} END {print b}' "$col")
    [ -n "$top" ] && [ -n "$bottom" ] || return 1
    BX=$WX BY=$((WY + top)) BW=$WW BH=$((bottom - top + 1))
    OX=$BX OY=$BY
}

# ---------------------------------------------------------------------------------------------
# The board's places are display-session.sh's: the middle of the stock, and of column C's card N.
read -r -a STOCK <<<"$(stock_middle)"

# The unshuffled deal: column C holds the deck's cards in order, suit by suit, ace to king; its
# top card is face up. Column 1: the ace of the first suit. Column 2: (two of the first suit
# face down,) three of the first suit. Column 4: ten of the first suit. Column 6: eight of the
# second suit. Column 7: (six cards face down, the ace of the third suit last,) two of the third
# suit, which column 2's three takes. The stock is drawn from the king of the fourth suit down.
# shellcheck disable=SC2154 # ColumnSpacing and FanStep are read from the source (display-session.sh)
session() {
    step deal

    # The stock: a card at a time, through the last, then the turn-over of the waste.
    local i
    for i in 1 2 3; do
        click_at "${STOCK[@]}"
        step "stock-draw-$i"
    done
    for i in $(seq 4 24); do
        click_at "${STOCK[@]}"
    done
    step stock-empty
    click_at "${STOCK[@]}"
    step stock-turned-over
    click_at "${STOCK[@]}"
    step stock-draw-after-turn

    # Column 4's ten dragged over column 6's eight: held there, then released; it glides back.
    local bx by
    read -r bx by <<<"$(column_card 4 4)"
    press_and_move "$bx" "$by" 150 40
    step illegal-drag-held
    x xdotool mouseup 1
    step illegal-drag-released

    # Column 7's two onto column 2's three: its top-left corner to the place of column 2's card 3.
    read -r bx by <<<"$(column_card 7 7)"
    press_and_move "$bx" "$by" $((-ColumnSpacing * 5)) $((-FanStep * 5 + FanStep))
    x xdotool mouseup 1
    step legal-drag-to-column

    # Column 1's ace to its foundation with a double-click.
    read -r bx by <<<"$(column_card 1 1)"
    double_click_at "$bx" "$by"
    park_pointer
    step double-click-to-foundation

    # Column 7's face-down top card turned over (the third suit's ace), then sent to its
    # foundation with a right click.
    read -r bx by <<<"$(column_card 7 6)"
    click_at "$bx" "$by"
    park_pointer
    step turn-over
    click_at "$bx" "$by" 3
    park_pointer
    step right-click-to-foundation

    # Options > Rules > Deal > Three Cards, then stock presses.
    keys alt+o Down Down Down Right Right Down Return
    step draw-three-chosen any
    for i in 1 2 3; do
        click_at "${STOCK[@]}"
        step "draw-three-press-$i"
    done

    # The pause, with another program's window over part of the board and closed again: the part
    # it uncovered is painted anew, blank while paused. Then the pause ends.
    keys p
    step paused any
    local logo sx sy
    read -r sx sy <<<"$(at 150 120)"
    start "$RUN/xlogo.log" env DISPLAY="$XD" xlogo -geometry "$(dev 200)x$(dev 160)+$sx+$sy"
    logo=${PGIDS[-1]}
    wait_for 10 bash -c "DISPLAY=$XD xdotool search --onlyvisible --name '^xlogo\$' | grep -q ."
    step paused-covered
    stop_groups "$logo"
    step paused-uncovered
    keys p
    step pause-ended any

    # A move and its undo: column 7's next face-down card turned over (the second suit's king),
    # dragged to the empty column 1, then Ctrl+Z.
    read -r bx by <<<"$(column_card 7 5)"
    click_at "$bx" "$by"
    park_pointer
    step turn-over-king
    press_and_move "$bx" "$by" $((-ColumnSpacing * 6)) $((-FanStep * 4))
    x xdotool mouseup 1
    park_pointer
    step king-to-empty-column
    keys ctrl+z
    step undo

    # Help > About: its frames depend on timing; a key ends it, and the board is shown again.
    keys alt+h Down Return
    wait_change_from "$RUN/$(printf '%02d' ${#STEPS[@]})-${STEPS[-1]}.ppm" ||
        PROBLEMS+=("$LABEL: Help > About showed nothing on the board")
    sleep 1
    keys space
    step about-ended any
}

# Runs one build through the session at scale S; its screenshots go to RUN.
run_build() { # run_build BINARY
    local bin=$1 home=$RUN/home
    mkdir -p "$home/.config" "$RUN/runtime"
    chmod 700 "$RUN/runtime"
    start_xvfb "$(dev "$SCREEN_W")x$(dev "$SCREEN_H")" "$RUN/xvfb.log" || { echo "FAIL $LABEL: no Xvfb"; return 1; }
    local -a vars=(DISPLAY="$XD" HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_RUNTIME_DIR="$RUN/runtime"
        SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb)
    [ "$S" != 1 ] && vars+=(QT_SCALE_FACTOR="$S")
    start "$RUN/game.log" env -u WAYLAND_DISPLAY -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS \
        -u QT_AUTO_SCREEN_SCALE_FACTOR "${vars[@]}" "$bin"
    local id="" end=$((SECONDS + 20))
    while [ -z "$id" ] && [ $SECONDS -lt $end ]; do
        sleep 0.3
        id=$(game_window)
    done
    [ -n "$id" ] || { echo "FAIL $LABEL: no window within 20 s (see $RUN/game.log)"; return 1; }
    window_geometry "$id" || { echo "FAIL $LABEL: the window's place is unknown"; return 1; }
    OX=$WX OY=$WY BX=$WX BY=$WY BW=$WW BH=$WH # the whole window until the board is found
    park_pointer
    settled_grab "$RUN/first.ppm"
    find_board || { echo "FAIL $LABEL: the board was not found in the window"; return 1; }
    echo "# $LABEL: window ${WW}x${WH}+$WX+$WY, board ${BW}x${BH}+$BX+$BY"

    # The keyboard: a click on the status bar gives the window the focus. Then the phrase that
    # shows the Debug menu, typed until the menu bar changes.
    x xdotool click 1
    sleep 0.3
    local bar=$RUN/bar
    grab "$bar-0.ppm" "$WW" $((BY - WY)) "$WX" "$WY"
    local _
    for _ in 1 2 3; do
        x xdotool type --delay 40 "reveal the tools"
        sleep 0.5
        grab "$bar-1.ppm" "$WW" $((BY - WY)) "$WX" "$WY"
        cmp -s "$bar-0.ppm" "$bar-1.ppm" || break
    done
    if cmp -s "$bar-0.ppm" "$bar-1.ppm"; then
        echo "FAIL $LABEL: the Debug menu did not appear"
        return 1
    fi
    # Debug: Win Game, a separator, No Shuffle Game.
    settled_grab "$RUN/before-deal.ppm"
    keys alt+d Down Return
    park_pointer
    if ! wait_change_from "$RUN/before-deal.ppm"; then
        echo "FAIL $LABEL: Debug > No Shuffle Game changed nothing"
        return 1
    fi

    STEPS=()
    PROBLEMS=()
    session
    stop_all
}

# ---------------------------------------------------------------------------------------------
KEPT=$WORK/kept
mkdir -p "$KEPT"
same=0
differ=0
broken=0
tally=()
for S in ${scales//,/ }; do
    names=() # the steps, the same for both builds
    same_here=$same differ_here=$differ
    for which in old new; do
        bin=$OLD
        [ $which = new ] && bin=$NEW
        RUN=$WORK/scale$S-$which
        LABEL="scale $S, $which build"
        mkdir -p "$RUN"
        if ! run_build "$bin"; then
            stop_all
            broken=1
            continue 2
        fi
        if [ ${#PROBLEMS[@]} -gt 0 ]; then
            printf 'FAIL %s\n' "${PROBLEMS[@]}"
            broken=1
        fi
        names=("${STEPS[@]}")
    done
    for i in "${!names[@]}"; do
        name=${names[$i]}
        f=$(printf '%02d' $((i + 1)))-$name
        a=$WORK/scale$S-old/$f.ppm b=$WORK/scale$S-new/$f.ppm
        if [ ! -s "$a" ] || [ ! -s "$b" ]; then
            echo "FAIL scale $S step $((i + 1)) $name: no screenshot"
            differ=$((differ + 1))
            continue
        fi
        n=$(compare -metric AE "$a" "$b" "$WORK/diff.png" 2>&1 >/dev/null)
        status=$?
        if [ $status -eq 0 ]; then
            echo "PASS scale $S step $((i + 1)) $name: 0 pixels differ"
            same=$((same + 1))
        else
            if [ $status -eq 1 ]; then
                n="${n%% *} pixels differ"
            else
                n="not comparable (sizes $(identify -format '%wx%h' "$a") and $(identify -format '%wx%h' "$b"))"
            fi
            echo "FAIL scale $S step $((i + 1)) $name: $n"
            differ=$((differ + 1))
            convert "$a" "$KEPT/scale$S-$f-old.png"
            convert "$b" "$KEPT/scale$S-$f-new.png"
            [ -s "$WORK/diff.png" ] && mv "$WORK/diff.png" "$KEPT/scale$S-$f-diff.png"
        fi
        rm -f "$WORK/diff.png"
    done
    tally+=("scale $S: $((same - same_here)) identical, $((differ - differ_here)) differ")
done

printf '%s\n' "${tally[@]}"
echo "$same identical, $differ differ"
if [ $keep -eq 1 ] || [ $broken -eq 1 ]; then
    for f in "$WORK"/scale*/[0-9]*.ppm; do
        [ -e "$f" ] || continue
        d=$(basename "$(dirname "$f")")
        convert "$f" "$KEPT/$d-$(basename "${f%.ppm}").png"
    done
fi
if [ $differ -gt 0 ] || [ $broken -eq 1 ] || [ $keep -eq 1 ]; then
    echo "Kept: $KEPT (logs in $WORK)"
    find "$WORK" -name '*.ppm' -delete
    KEEP_WORK=1
fi
[ $broken -eq 1 ] && exit 2
[ $differ -eq 0 ]
