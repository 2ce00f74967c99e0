#!/usr/bin/env bash
# Fuzzes the game's readers of the files a player gives it, each for a while (10 minutes by
# default), with clang's libFuzzer under AddressSanitizer and UndefinedBehaviorSanitizer: the raw
# BMP reader, the picture decoder and its checks, the settings file and the values read from it,
# and the sound clips' header check, decoder and conversion. Each starts from the game's own data
# files (build/bin) and the inputs in tests/fuzz/regressions (each of which once crashed, froze or
# misread something), and keeps what it finds in build-fuzz/corpus/ for the next run. A crash or
# a broken property stops with the input saved as build-fuzz/crash-<target>-*; the script then
# fails.
#   scripts/fuzz.sh [seconds per target] [target...]   (targets: raw_bmp picture settings sound_clip)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-600}"
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(raw_bmp picture settings sound_clip)

scripts/install-deps.sh
[ -f build/bin/FRONT.BMP ] || scripts/build.sh build  # the game's data files: the first seeds
cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++-14 -DVESK_FUZZ=ON \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz --target vesk_fuzz -j"$(nproc)"

data=build/bin
seeds() {
  case "$1" in
    raw_bmp) ls "$data"/*.BMP ;;
    picture) ls "$data"/*.BMP "$data"/BG/*.JPG ;;
    settings) ls "$data"/help/*.html ;;  # text, to start from; the regressions are settings
    sound_clip) ls "$data"/*.wav ;;
  esac
}

export LSAN_OPTIONS="suppressions=$PWD/tests/sanitizers/lsan-suppressions.txt"
export UBSAN_OPTIONS=print_stacktrace=1
failed=0
for target in "${targets[@]}"; do
  corpus=build-fuzz/corpus/$target
  seeded=build-fuzz/seeds/$target
  mkdir -p "$corpus" "$seeded"
  seeds "$target" | xargs -r cp -t "$seeded"
  log=build-fuzz/fuzz-$target.log
  # Inputs up to 64 KiB (the larger data files are read as far as that); a second's work or
  # 2 GiB for one input is a hang or a leak of its own.
  if ! build-fuzz/fuzz/fuzz_"$target" -max_total_time="$seconds" -max_len=65536 -timeout=10 \
      -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="build-fuzz/crash-$target-" \
      "$corpus" "$seeded" "tests/fuzz/regressions/$target" >"$log" 2>&1; then
    failed=1
    echo "FAIL fuzz_$target: see $log"
    grep -E 'ERROR|property broken|Test unit written' "$log" | head -5 || true
    continue
  fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
  echo "PASS fuzz_$target: $runs runs in $seconds s ($rate a second), corpus of" \
    "$(find "$corpus" -type f | wc -l) inputs"
done
exit $failed
