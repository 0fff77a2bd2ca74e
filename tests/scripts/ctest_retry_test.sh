#!/usr/bin/env bash
# scripts/ctest_retry against the fixture project beside this script: only a test that died with
# no output, or whose death test's process Wine could not start, is run again, once; it says so;
# intermittent failures of any other kind and second failures fail the run. A test may be one
# GoogleTest case or a process of many: the failed cases are named.
#   ctest_retry_test.sh CTEST_RETRY CMAKE
set -uo pipefail

retry=$1
cmake=$2
fixture=$(cd "$(dirname "$0")/ctest_retry_fixture" && pwd)
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT

source "$(dirname "$0")/../../scripts/lib/checks.sh"

# run_fixture NAME [CTEST_ARGS...]: a fresh build of the fixture and one ctest_retry run; its
# output in $out and its status in $status. With CAPTURE set, the fixture's death tests leave
# their reports there and ctest_retry reads them.
run_fixture() {
  local build=$work/$1
  shift
  local defines=()
  [[ -n ${CAPTURE:-} ]] && defines=(-DCAPTURE="$CAPTURE")
  "$cmake" -S "$fixture" -B "$build" "${defines[@]}" >"$work/configure.log" 2>&1 || {
    cat "$work/configure.log"
    exit 1
  }
  out=$(CTEST_RETRY_CAPTURE_DIR=${CAPTURE:-} bash "$retry" "$build" -j 4 "$@" 2>&1)
  status=$?
}
has_line() { grep -qxF -- "$1" <<<"$out"; }
expect_line() {
  if has_line "$2"; then pass "$1"; else fail "$1: no line '$2' in:"$'\n'"$out"; fi
}
expect_no_line_matching() {
  if grep -qE -- "$2" <<<"$out"; then fail "$1: a line matches '$2' in:"$'\n'"$out"; else pass "$1"; fi
}

note='retried once (Wine process died at start with no output): '
run_fixture all
expect_line "a test that died with no output is run once more, by its exact name" \
  "${note}Start/Death.Once/0"
expect_line "a test that died with no output twice fails" "failed twice: dies_twice"
expect_line "a death by a signal counts as a death with no output" "failed twice: dies_by_signal"
expect_no_line_matching "a failure with output is not run again" '(retried once|failed twice).*flaky_with_output'
expect_no_line_matching "a time-out is not run again" '(retried once|failed twice).*flaky_hang'
expect_no_line_matching "no test that passed is run again" '(retried once|failed twice).*(passes|DeathXOnce)'
expect_no_line_matching "a process of many cases that failed some is not run again" \
  '(retried once|failed twice).*case'
expect_line "a process of many cases names each case it failed" "failed case: A.One (in cases_fail)"
expect_line "a failed case's parameter is left out of its name" \
  "failed case: B/Param.Three/0 (in cases_fail)"
expect_line "a process that crashed names the case it stopped in" \
  "stopped in case: A.Crash (in case_crashes)"
expect_line "the count: the retried test passed, six failed" \
  "ctest_retry: 3 passed, 6 failed out of 9"
if ((status != 0)); then pass "failures fail the run"; else fail "the run passed with failures"; fi

# When the only failure is the known one, the run passes and still names the test.
run_fixture known_only -E '^(dies_twice|dies_by_signal|flaky_with_output|flaky_hang|case.*)$'
expect_line "known failure only: named" "${note}Start/Death.Once/0"
expect_line "known failure only: the count" "ctest_retry: 3 passed, 0 failed out of 3"
if ((status == 0)); then pass "known failure only: the run passes"; else fail "known failure only: status $status:"$'\n'"$out"; fi

# The second way of the known failure: GoogleTest's reports of its failed process calls are read
# from the capture folder; they are taken only when each case that stopped after its first line
# has one, since a report does not name its case.
CAPTURE=$work/capture
mkdir -p "$CAPTURE"
others='Start/.*|dies_.*|flaky_.*|case.*'
CAPTURE=$CAPTURE run_fixture child_start -E "^($others|stops_.*)\$"
report=$(cat "$CAPTURE/gte1A2B.tmp")
expect_line "a death test whose process calls failed is run once more, with GoogleTest's report" \
  "retried once (Wine could not start a death test's process: $report): Death/Start.Child/0"
expect_line "the same under a ctest prefix" \
  "retried once (Wine could not start a death test's process: $report): prefix.Death/Prefixed.Child/0"
expect_line "the same in a process of many cases" \
  "retried once (Wine could not start a death test's process: $report): Shard.death_child"
expect_line "death test starts only: the count" "ctest_retry: 4 passed, 0 failed out of 4"
if ((status == 0)); then pass "death test starts only: the run passes"; else fail "death test starts only: status $status:"$'\n'"$out"; fi

rm -f "$CAPTURE"/gte*.tmp
CAPTURE=$CAPTURE run_fixture one_report_two_stops -E "^($others|passes|prefix\..*|Shard\..*|stops_with_.*)\$"
expect_no_line_matching "two stopped cases and one report: neither is run again" \
  '(retried once|failed twice).*(Death/Start|stops_mid_case)'
expect_line "two stopped cases and one report: the report is shown" \
  "ctest_retry: a test process left a captured report that no retry accounts for (gte1A2B.tmp): $report"
expect_line "two stopped cases and one report: the count" "ctest_retry: 0 passed, 2 failed out of 2"
if ((status != 0)); then pass "two stopped cases and one report: the run fails"; else fail "two stopped cases and one report: the run passed"; fi

rm -f "$CAPTURE"/gte*.tmp
CAPTURE=$CAPTURE run_fixture own_report -E "^($others|passes|Death/.*|prefix\..*|Shard\..*|stops_mid_case)\$"
expect_no_line_matching "a case that stopped with a report of its own is not run again" \
  '(retried once|failed twice).*stops_'
expect_line "a report that is not GoogleTest's is shown, not taken as the known failure" \
  "ctest_retry: a test process left a captured report that no retry accounts for (gte0C0D.tmp): malformed UTF-8 in a secret"
expect_line "own report: the count" "ctest_retry: 0 passed, 1 failed out of 1"

checks_end
