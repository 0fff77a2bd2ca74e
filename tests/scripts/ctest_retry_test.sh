#!/usr/bin/env bash
# scripts/ctest_retry against the fixture project beside this script: only a test that died with
# no output is run again, once; it says so; intermittent failures of any other kind and second
# failures fail the run.
#   ctest_retry_test.sh CTEST_RETRY CMAKE
set -uo pipefail

retry=$1
cmake=$2
fixture=$(cd "$(dirname "$0")/ctest_retry_fixture" && pwd)
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT

failures=0
pass() { echo "PASS: $*"; }
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# run_fixture NAME [CTEST_ARGS...]: a fresh build of the fixture and one ctest_retry run; its
# output in $out and its status in $status.
run_fixture() {
  local build=$work/$1
  shift
  "$cmake" -S "$fixture" -B "$build" >"$work/configure.log" 2>&1 || {
    cat "$work/configure.log"
    exit 1
  }
  out=$(bash "$retry" "$build" -j 4 "$@" 2>&1)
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
expect_line "the count: the retried test passed, four failed" \
  "ctest_retry: 3 passed, 4 failed out of 7"
if ((status != 0)); then pass "failures fail the run"; else fail "the run passed with failures"; fi

# When the only failure is the known one, the run passes and still names the test.
run_fixture known_only -E '^(dies_twice|dies_by_signal|flaky_with_output|flaky_hang)$'
expect_line "known failure only: named" "${note}Start/Death.Once/0"
expect_line "known failure only: the count" "ctest_retry: 3 passed, 0 failed out of 3"
if ((status == 0)); then pass "known failure only: the run passes"; else fail "known failure only: status $status:"$'\n'"$out"; fi

((failures == 0)) || { echo "$failures check(s) failed"; exit 1; }
echo "all checks passed"
