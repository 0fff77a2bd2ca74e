#!/usr/bin/env bash
# run_suite of scripts/lib/run_suite.sh, as scripts/test calls it, on the fixture project beside
# this script: what the suite's run counts and whether it fails. In the Wine suite's way a test
# that died with no output is run once more, named, and then passes; a real failure fails the
# suite. The host suites' way runs nothing again.
#   run_suite_test.sh RUN_SUITE_SH
set -uo pipefail

fixture=$(cd "$(dirname "$0")/run_suite_fixture" && pwd)
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT

# What run_suite reads from its caller. No Wine here, so its temporary folder holds no report.
jobs=2
wineprefix=$work/prefix
source "$1"

source "$(dirname "$0")/../../scripts/lib/checks.sh"

# suite RETRY NAME [CMAKE_ARGS...]: a fresh build of the fixture run by run_suite, from counts of
# zero; its output in $out. RETRY is run_suite's RETRY_START_DEATHS.
suite() {
  local retry=$1 name=$2
  shift 2
  total_passed=0 total_failed=0 failed_suites=()
  RETRY_START_DEATHS=$retry run_suite "$name" "$fixture" "$work/$name" "$@" >"$work/$name.out" 2>&1
  out=$(cat "$work/$name.out")
}
# expect_counts WHAT PASSED FAILED FAILED_SUITES
expect_counts() {
  local got="$total_passed passed, $total_failed failed, failed suites: ${failed_suites[*]}"
  local want="$2 passed, $3 failed, failed suites: $4"
  if [[ $got == "$want" ]]; then pass "$1: $got"; else fail "$1: want '$want', got '$got' from:"$'\n'"$out"; fi
}
expect_line() {
  if grep -qxF -- "$2" <<<"$out"; then pass "$1"; else fail "$1: no line '$2' in:"$'\n'"$out"; fi
}

suite true start_death -DSTART_DEATH=ON
expect_line "the test Wine could not start is named" \
  "retried once (Wine process died at start with no output): start_death"
expect_counts "one start death, retried: the suite passes" 2 0 ""

suite true real_failure -DSTART_DEATH=ON -DREAL_FAILURE=ON
expect_counts "a real failure beside a start death: the suite fails" 2 1 real_failure

suite false host_start_death -DSTART_DEATH=ON
expect_counts "the host suites run nothing again" 1 1 host_start_death

suite false host_passes
expect_counts "a host suite that passes" 1 0 ""

checks_end
