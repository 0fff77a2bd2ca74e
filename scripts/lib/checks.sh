# shellcheck shell=bash
# The checks of a test script, one line each. Sourced by the scripts' tests, the Win32 integration
# scripts and the end-to-end ones:
#   pass WHAT       "PASS: WHAT"
#   fail WHAT       "FAIL: WHAT", counted in $failures
#   checks_end      "all checks passed", or "N check(s) failed" and exit status 1
#   $checks         the checks so far, passed or failed
# A script whose lines read otherwise sets $pass_mark and $fail_mark (the words before WHAT).

checks=0
failures=0
pass_mark=PASS:
fail_mark=FAIL:

pass() {
  checks=$((checks + 1))
  echo "$pass_mark $*"
}

fail() {
  checks=$((checks + 1))
  failures=$((failures + 1))
  echo "$fail_mark $*"
}

checks_end() {
  if ((failures > 0)); then
    echo "$failures check(s) failed"
    exit 1
  fi
  echo "all checks passed"
}
