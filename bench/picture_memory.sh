#!/usr/bin/env bash
# Peak memory of the real program started on damaged data directories: pictures whose headers
# claim sizes far beyond the decode limit, and the largest picture still decoded. Each case
# runs the game (offscreen) for a few seconds beside a copy of the generated data, with one
# file replaced, and reports its maximum resident set size as /usr/bin/time measures it.
#   bench/picture_memory.sh [seconds per case]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-4}"
[ -x build/bin/vesksol ] || scripts/build.sh build
[ -x /usr/bin/time ] || { echo "needs /usr/bin/time (Debian package: time)"; exit 1; }
bin="$PWD/build/bin"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Little-endian 16- and 32-bit numbers as bytes.
le16() { printf "$(printf '\\%03o\\%03o' $(($1 & 255)) $((($1 >> 8) & 255)))"; }
le32() { le16 $(($1 & 65535)); le16 $((($1 >> 16) & 65535)); }

# A 24-bit BMP of the given size whose header claims the given size; `data` bytes of pixels
# follow (all of them for a real picture, a few for a header that lies).
bmp() {  # width height data-bytes
  local pixels=$(( ($1 * 3 + 3) / 4 * 4 * $2 ))
  printf 'BM'; le32 $((54 + pixels)); le32 0; le32 54
  le32 40; le32 "$1"; le32 "$2"; le16 1; le16 24; le32 0; le32 "$pixels"
  le32 2835; le32 2835; le32 0; le32 0
  head -c "$3" /dev/zero
}

# The generated BG1.JPG with its frame header claiming 20000 x 20000 pixels.
jpeg_claiming_20000() {
  local file="$1"
  cp "$bin/BG/BG1.JPG" "$file"
  local at
  at=$(LC_ALL=C grep -obUaP '\xff[\xc0\xc2]' "$file" | head -1 | cut -d: -f1)
  # Marker (2), length (2), precision (1), then height and width, big-endian: 20000 = 0x4E20.
  printf '\x4e\x20\x4e\x20' | dd of="$file" bs=1 seek=$((at + 5)) conv=notrunc status=none
}

# Runs the game beside the data with `name` replaced by the file `replacement` ("" for none).
run_case() {  # label name replacement
  local dir="$work/case" config="$work/config"
  rm -rf "$dir" "$config"
  mkdir -p "$dir/BG" "$config"
  for f in "$bin"/*.BMP "$bin"/*.wav "$bin"/BG/*; do
    ln -s "$f" "$dir/${f#"$bin"/}"
  done
  cp "$bin/vesksol" "$dir/"  # a copy: the program looks for its data beside its real file
  if [ -n "$2" ]; then rm -f "$dir/$2"; cp "$3" "$dir/$2"; fi
  XDG_CONFIG_HOME="$config" QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy \
    /usr/bin/time -f %M -o "$work/rss" timeout "$seconds" "$dir/vesksol" >/dev/null 2>&1 || true
  printf '%-62s %6d MiB\n' "$1" $(( $(tail -1 "$work/rss") / 1024 ))
}

jpeg_claiming_20000 "$work/huge.jpg"
bmp 100000 100000 1024 > "$work/claims.bmp"
bmp 4096 4096 $((4096 * 3 * 4096)) > "$work/limit.bmp"
bmp 4097 4096 $((4097 * 3 * 4096 + 4096)) > "$work/beyond.bmp"

echo "peak resident memory, ${seconds} s per run"
run_case "the generated data" "" ""
run_case "BG1.JPG: a JPEG claiming 20000 x 20000 (refused)" BG/BG1.JPG "$work/huge.jpg"
run_case "FRONT.BMP: a BMP header claiming 100000 x 100000 (refused)" FRONT.BMP "$work/claims.bmp"
run_case "BG1.JPG: 4097 x 4096, just beyond the limit (refused)" BG/BG1.JPG "$work/beyond.bmp"
run_case "BG1.JPG: 4096 x 4096, the largest decoded (64 MiB of pixels)" BG/BG1.JPG "$work/limit.bmp"
