#!/usr/bin/env bash
# Start-up benchmark. Under a fresh Xvfb, starts the game and a bare Qt 6 Widgets window (menu
# bar, status bar, same outer size) RUNS times each, interleaved, each run with a fresh HOME,
# and prints for both the medians of: the time from exec to the window being mapped, the CPU time
# the main thread had used by then (less moved by other load on the machine than the time), the
# resident memory SETTLE_MS after the mapping and the CPU time of all threads by then; and the
# game's ratios.
#
#   bench/startup.sh [BUILD_DIR]           the game of BUILD_DIR (default build/)
#   VESKSOL=/usr/games/vesksol bench/startup.sh    an installed game instead
#   QT_SCALE_FACTOR=2 bench/startup.sh     all on a screen of twice the density (the screen is
#                                          made that much larger, so it holds as much)
#   COMPARE=other/bin/vesksol bench/startup.sh     also another build of the game, in the same
#                                                  interleaved runs (a before-and-after on a
#                                                  machine whose load changes)
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
game="${VESKSOL:-$build/bin/vesksol}"
bare="$build/bench/startup/vesk_bare_window"
probe="$build/bench/startup/vesk_startup_probe"
runs="${RUNS:-10}"
settle_ms="${SETTLE_MS:-1500}"
compare="${COMPARE:-}"
scale="${QT_SCALE_FACTOR:-1}"
screen=$(awk -v s="$scale" 'BEGIN { printf "%dx%dx24", 1280 * s + 0.5, 1024 * s + 0.5 }')
for f in "$game" "$bare" "$probe" ${compare:+"$compare"}; do
  [ -x "$f" ] || { echo "missing $f: build first (scripts/build.sh $build)" >&2; exit 1; }
done

work=$(mktemp -d)
display=":$((90 + RANDOM % 100))"
Xvfb "$display" -screen 0 "$screen" -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.1; done

# One measured start of "$@" with a fresh HOME; appends "map_ms main_cpu_ms rss_kib cpu_ms" to $out.
measure() {
  local out="$1"; shift
  local home
  home=$(mktemp -d "$work/home.XXXX")
  mkdir -m 700 "$home/run"
  env -i PATH="$PATH" DISPLAY="$display" HOME="$home" XDG_RUNTIME_DIR="$home/run" \
      SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}" ${QT_SCALE_FACTOR:+QT_SCALE_FACTOR="$scale"} \
      "$probe" "$settle_ms" "$@" 2>>"$work/stderr.log" |
    sed -E 's/map_ms=([^ ]+) main_cpu_ms=([^ ]+) rss_kib=([^ ]+) cpu_ms=([^ ]+)/\1 \2 \3 \4/' >>"$out"
  rm -rf "$home"
}

median() {  # column $2 of file $1
  sort -g -k"$2,$2" "$1" | awk -v c="$2" '{ v[NR] = $c } END {
    print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

names=(game bare)
programs=("$game" "$bare")
if [ -n "$compare" ]; then
  names+=(compare)
  programs+=("$compare")
fi
for p in "${programs[@]}"; do measure /dev/null "$p"; done  # warm the file cache; not counted
# Each round starts with the next program in turn, so none always follows the same one.
for round in $(seq "$runs"); do
  for k in "${!programs[@]}"; do
    i=$(((round + k) % ${#programs[@]}))
    measure "$work/${names[$i]}" "${programs[$i]}"
  done
done
for f in "${names[@]}"; do
  [ "$(wc -l <"$work/$f")" -eq "$runs" ] || { cat "$work/stderr.log" >&2; echo "a $f run failed" >&2; exit 1; }
done

echo "median of $runs runs, fresh HOME each; memory and CPU ${settle_ms} ms after the window maps;" \
  "QT_SCALE_FACTOR=$scale"
printf "%-12s %12s %14s %12s %10s\n" "" "to window" "main thread" "resident" "CPU"
row() {  # label, file: its medians
  printf "%-12s %9.1f ms %11.1f ms %8.1f MiB %7d ms\n" "$1" "$(median "$2" 1)" "$(median "$2" 2)" \
    "$(echo "$(median "$2" 3)" | awk '{ print $1 / 1024 }')" "$(median "$2" 4)"
}
ratio() {  # label, file: its medians over the bare window's
  local r=()
  for c in 1 2 3 4; do
    r+=("$(awk -v a="$(median "$2" $c)" -v b="$(median "$work/bare" $c)" 'BEGIN { print a / b }')")
  done
  printf "%-12s %11.2fx %13.2fx %11.2fx %9.2fx\n" "$1" "${r[@]}"
}
row game "$work/game"
row "bare window" "$work/bare"
ratio ratio "$work/game"
if [ -n "$compare" ]; then
  row compare "$work/compare"
  ratio "its ratio" "$work/compare"
fi
