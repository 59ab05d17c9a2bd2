#!/usr/bin/env bash
# Builds everything and runs every test. With --sanitize the suite also runs in a
# build with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
ZOO_ROOT=$(cd "$(dirname "$0")" && pwd)
. "$ZOO_ROOT/scripts/common.sh"
sanitize=0
for a in "$@"; do
  case "$a" in
    --sanitize) sanitize=1 ;;
    *) echo "usage: $0 [--sanitize]"; exit 2 ;;
  esac
done
zoo_install_packages

run_suite() {
  local dir=$1
  # The real-window tests need a display; every test gets a virtual one.
  (cd "$dir" && xvfb-run -a -s "-screen 0 1280x1024x24" \
      ctest -j "$(nproc)" --output-on-failure --timeout 600)
}

zoo_build "$ZOO_ROOT/build"
run_suite "$ZOO_ROOT/build"
if [ $sanitize -eq 1 ]; then
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
  zoo_build "$ZOO_ROOT/build-sanitize" -DZOO_SANITIZE=ON
  run_suite "$ZOO_ROOT/build-sanitize"
fi
echo "All tests passed."
