#!/usr/bin/env bash
# Kills a child that creates, deletes, awards and cures, KILLS times (default
# 1000) at random instants, and checks after each kill that "deti.dat" and
# "VYSLEDKY.DAT" read as before or as after the operation under way.
#   scripts/kill_test.sh [KILLS] [SEED]
set -euo pipefail
ZOO_ROOT=$(cd "$(dirname "$0")/.." && pwd)
. "$ZOO_ROOT/scripts/common.sh"
zoo_install_packages
cmake -S "$ZOO_ROOT" -B "$ZOO_ROOT/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$ZOO_ROOT/build" -j "$(nproc)" --target content test_world
export ZOO_KILLS=${1:-1000} ZOO_KILL_SEED=${2:-15}
export ZOO_BINARY_DIR="$ZOO_ROOT/build" ZOO_SOURCE_DIR="$ZOO_ROOT"
"$ZOO_ROOT/build/test_world" --gtest_filter='SaveKills.*'
