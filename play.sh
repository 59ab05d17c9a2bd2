#!/usr/bin/env bash
# Builds the game and its sample content, then starts it in a window.
# Extra arguments go to the program (for example --screen 800x600 or --fullscreen).
set -euo pipefail
ZOO_ROOT=$(cd "$(dirname "$0")" && pwd)
. "$ZOO_ROOT/scripts/common.sh"
zoo_install_packages
zoo_build_game "$ZOO_ROOT/build"
exec "$ZOO_ROOT/build/zoo" --windir "$ZOO_ROOT/build/windows" "$@"
