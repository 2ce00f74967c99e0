#!/usr/bin/env bash
# Starts an installed game the way its desktop entry does, under a fresh Xvfb and HOME, and
# checks what a player would: the window maps, shows our cards, and the win fanfare is heard
# (SDL's disk audio driver records what would have gone to the speakers). Leaves a screenshot.
#
#   scripts/smoke-installed.sh DESKTOP_FILE [SCREENSHOT.png]
set -euo pipefail
desktop="$1"
shot="${2:-/tmp/vesksol-smoke.png}"
exec_line=$(sed -n 's/^Exec=//p' "$desktop")
[ -n "$exec_line" ] || { echo "no Exec line in $desktop" >&2; exit 1; }

work=$(mktemp -d)
display=":$((200 + RANDOM % 100))"
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
game=""
trap 'kill $game $xvfb 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.1; done

mkdir -m 700 "$work/run"
env -i PATH=/usr/local/bin:/usr/bin:/bin:/usr/games DISPLAY="$display" HOME="$work" \
    XDG_RUNTIME_DIR="$work/run" SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/audio.raw" \
    $exec_line >"$work/game.log" 2>&1 &
game=$!
export DISPLAY="$display"
win=$(xdotool search --sync --onlyvisible --class vesksol | head -1)
sleep 1
xdotool windowactivate --sync "$win" 2>/dev/null || xdotool windowfocus --sync "$win"
import -window root "$shot"
echo "window $win mapped; screenshot in $shot"

# The debug menu's Win Game plays the fanfare (the window stays still while it plays).
xdotool type --delay 30 "reveal the tools"
sleep 0.5
xdotool key alt+d
sleep 0.5
xdotool key Return
sleep 3
samples=$(od -An -td2 -v "$work/audio.raw" 2>/dev/null | tr -s ' ' '\n' | grep -cv '^0$\|^$' || true)
echo "audio device received $samples samples that are not silence"
[ "$samples" -gt 10000 ] || { cat "$work/game.log" >&2; echo "no sound was played" >&2; exit 1; }
echo "smoke test passed"
