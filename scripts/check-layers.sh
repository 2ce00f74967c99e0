#!/usr/bin/env bash
# The layers of the core are held apart by the build (cmake/VeskLayers.cmake): an upward include
# does not compile, an upward call does not link. The compiler looks for a quoted include in the
# including file's own folder first, so one written with "../" reaches past the layer's include
# folder; this finds any such include under src/ and exits 1 when there is one.
#   scripts/check-layers.sh [SOURCE_DIR]   (default: the src/ folder of this checkout)
set -euo pipefail
src="${1:-$(dirname "$0")/../src}"
if grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"([^"]*/)?\.\./' "$src" \
    --include='*.cpp' --include='*.h'; then
    echo "An include above climbs out of its folder: write it from src/, as \"layer/file.h\"." >&2
    exit 1
fi
