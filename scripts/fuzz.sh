#!/usr/bin/env bash
# Runs the fuzz targets (tests/fuzz/targets) on their seed corpora (tests/fuzz/corpus).
#   scripts/fuzz.sh [--minutes N | --seconds N] [--jobs J] [--build DIR] [--scratch] [target...]
# Each target runs N minutes (default 10), at most J at a time (default 7), at low
# priority. Without --build the fuzz build (build-fuzz) is configured and built first.
# New inputs found go to DIR/fuzz-corpus/<target> (with --scratch to a folder removed
# afterwards, as the test suite runs it), logs to DIR/fuzz-logs, and a crashing input
# to DIR/fuzz-crashes/<target>/: copy it into the target's seed corpus once the fault
# is mended, so it stays a regression case.
set -euo pipefail
ZOO_ROOT=$(cd "$(dirname "$0")/.." && pwd)
. "$ZOO_ROOT/scripts/common.sh"

seconds=600
jobs=7
build=""
scratch=0
targets=()
while [ $# -gt 0 ]; do
  case "$1" in
    --minutes) seconds=$(($2 * 60)); shift 2 ;;
    --seconds) seconds=$2; shift 2 ;;
    --jobs) jobs=$2; shift 2 ;;
    --build) build=$2; shift 2 ;;
    --scratch) scratch=1; shift ;;
    -h|--help) sed -n '2,9p' "$0"; exit 0 ;;
    -*) echo "unknown option $1" >&2; exit 2 ;;
    *) targets+=("$1"); shift ;;
  esac
done
if [ -z "$build" ]; then
  build="$ZOO_ROOT/build-fuzz"
  zoo_install_packages
  zoo_build_fuzz "$build"
fi
if [ ${#targets[@]} -eq 0 ]; then
  for f in "$ZOO_ROOT"/tests/fuzz/targets/*.cpp; do targets+=("$(basename "$f" .cpp)"); done
fi

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:allocator_may_return_null=1
export LSAN_OPTIONS=suppressions=$ZOO_ROOT/scripts/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

run_one() {
  local t=$1
  local exe="$build/fuzz_$t" seeds="$ZOO_ROOT/tests/fuzz/corpus/$t"
  local work="$build/fuzz-corpus/$t" crashes="$build/fuzz-crashes/$t" log="$build/fuzz-logs/$t.log"
  if [ $scratch -eq 1 ]; then
    log="$build/fuzz-logs/$t.test.log"
    mkdir -p "$build/fuzz-scratch"
    work=$(mktemp -d "$build/fuzz-scratch/$t.XXXXXX")
    trap 'rm -rf "$work"' RETURN
  fi
  mkdir -p "$work" "$crashes" "$build/fuzz-logs"
  [ -x "$exe" ] || { echo "$t: $exe is not built" >&2; return 1; }
  # -timeout: one input running this long is a hang; -rss_limit_mb: memory a
  # hostile file must not make us take.
  local rc=0
  nice -n 10 "$exe" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
      -print_final_stats=1 -artifact_prefix="$crashes/" "$work" "$seeds" >"$log" 2>&1 || rc=$?
  local last execs
  last=$(grep -aE '^#[0-9]+.*cov: ' "$log" | tail -n 1 || true)
  execs=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -n 1)
  printf '%-16s %s exec/s: %s\n' "$t" "$(sed -E 's/^#([0-9]+)[[:space:]]+[A-Z]+[[:space:]]+/runs: \1 /; s/ corp:.*//' <<<"$last")" "${execs:-?}"
  if [ $rc -ne 0 ]; then
    echo "$t: FAILED (exit $rc), see $log; input kept in $crashes/" >&2
    tail -n 40 "$log" >&2 || true
    return 1
  fi
}

status=$(mktemp -d)
# The targets' scratch files, removed even when a target crashed.
TMPDIR=$(mktemp -d "$( [ -d /dev/shm ] && echo /dev/shm || echo "${TMPDIR:-/tmp}" )/zoo-fuzz-run.XXXXXX")
export TMPDIR
trap 'rm -rf "$status" "$TMPDIR"' EXIT
for t in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
  (run_one "$t" && touch "$status/$t") &
done
wait
failed=0
for t in "${targets[@]}"; do [ -e "$status/$t" ] || failed=1; done
exit $failed
