#!/usr/bin/env bash
# Checks that the include graph of src/ reads top-down: the adapters (qt, sdl, platform and
# main.cpp) over the shell (shell, dialogs), over play, over render and sound (the held clips),
# over model. Any layer may include the record of all state, game.h, and the toolkit interface
# it holds, toolkit.h; those two include the state of every layer themselves. So may every layer
# include version.h, the game's version, which includes nothing. Prints every
# include that goes up and exits 1 when there is one that is not listed below as known.
# The record lets every layer reach every layer's state, so the lower layers are also checked for
# reads of a higher layer's state: render and model read no play or shell state (`g.play.`,
# `g.shell.`), unless listed below as known.
#   scripts/check-layers.sh [SOURCE_DIR]   (default: the src/ folder of this checkout)
set -euo pipefail
src="${1:-$(dirname "$0")/../src}"

# Includes allowed to go up, as "from to" pairs, each with its reason: none. Anything that needs
# a higher layer is called from that layer instead, or is a service of the record (game.h).
known=()
# Reads of a higher layer's state allowed in render and model, as "file field" pairs, each with its
# reason:
# - render/picture.cpp shell.DataPath: a background's file name is in the data directory, which
#   start-up fixes; the background count and the layout dialog ask render for it.
known_reads=("render/picture.cpp shell.DataPath")

rank() {
    case "$1" in
        game.h | toolkit.h | version.h) echo 0 ;;
        model/*) echo 1 ;;
        render/* | sound/*) echo 2 ;;
        play/*) echo 3 ;;
        shell/* | dialogs/*) echo 4 ;;
        qt/* | sdl/* | platform/*) echo 5 ;;
        *) echo 6 ;;  # main.cpp
    esac
}

status=0
# report FROM VERB TO KNOWN...: prints one dependency that goes up, as known when "FROM TO" is one
# of KNOWN, and otherwise marks the check failed.
report() {
    local from=$1 verb=$2 to=$3 pair
    shift 3
    for pair in "$@"; do
        if [ "$pair" = "$from $to" ]; then
            echo "known:  $from $verb $to"
            return
        fi
    done
    echo "UPWARD: $from $verb $to"
    status=1
}

while IFS= read -r file; do
    from="${file#"$src"/}"
    case "$from" in game.h | toolkit.h | version.h) continue ;; esac
    from_rank=$(rank "$from")
    while IFS= read -r to; do
        [ -e "$src/$to" ] || continue  # not one of ours
        [ "$(rank "$to")" -le "$from_rank" ] && continue
        report "$from" includes "$to" ${known[@]+"${known[@]}"}
    done < <(sed -n 's/^#include "\([^"]*\)".*/\1/p' "$file")
done < <(find "$src" -name '*.cpp' -o -name '*.h' | sort)

while IFS= read -r file; do
    from="${file#"$src"/}"
    while IFS= read -r field; do
        report "$from" reads "$field" "${known_reads[@]}"
    done < <(sed 's://.*$::' "$file" | grep -oE '[A-Za-z_)]+(\.|->)(play|shell)\.[A-Za-z_]+' |
        sed -E 's/.*(play|shell)\./\1./' | sort -u)
done < <(find "$src/render" "$src/model" -name '*.cpp' -o -name '*.h' 2>/dev/null | sort)
exit $status
