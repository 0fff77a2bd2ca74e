#!/usr/bin/env bash
# Where a GUI-subsystem program of ours writes its standard-error lines: started from a console
# with no standard error of its own, into that console; with a standard error given, there. The
# fatal-error report, ImGui's assertion and a failed run's line alike.
#   error_console_test.sh SCRIPTS_WINE CONSOLE_PARENT.exe ERROR_LINE_CHILD.exe
set -uo pipefail

wine=$1
parent=$2
child=$3

source "$(dirname "$0")/../../scripts/lib/checks.sh"

log=$(mktemp) || exit 1
trap 'rm -f "$log"' EXIT
# Wine's own messages go to the log: a wineserver started by a call would hold a pipe open.
run() { VORAN_WINE_TIMEOUT=90 "$wine" "$@" 2>>"$log" | tr -d '\r'; }

# Exit codes as the console parent prints them: the fail-fast service's is the system's own.
readonly RUN_FAILED=1

# from_console MODE WANT_REGEX WHAT
from_console() {
  local mode=$1 want=$2 what=$3 out line code
  out=$(run "$parent" "$child" "$mode")
  line=$(grep -v '^exit code: ' <<<"$out")
  code=$(sed -n 's/^exit code: //p' <<<"$out")
  if [[ $line =~ $want && $(wc -l <<<"$line") -eq 1 ]]; then
    pass "$what: the console shows '$line'"
  else
    fail "$what: want one console line matching '$want', the console parent said:"$'\n'"$out"
  fi
  case $mode in
    error-line) [[ $code == "$RUN_FAILED" ]] ;;
    *) [[ -n $code && $code != 0 && $code != "$RUN_FAILED" ]] ;;
  esac && pass "$what: exit code $code" || fail "$what: exit code '$code'"
}

fatal_report='^embedded VORAN icon: test diagnostic \(.*error_line_child\.cpp:[0-9]+\)$'
from_console fail-fast "$fatal_report" "fatal-error report"
from_console imgui-assert '^ImGui assertion failed: test_expression \(test_file\.cpp:7\)$' \
  "ImGui assertion"
from_console error-line '^Error: test run error$' "failed run's line"

# A standard error of its own is used as it is.
line=$(VORAN_WINE_TIMEOUT=90 "$wine" "$child" fail-fast 2>&1 >/dev/null | tr -d '\r')
if [[ $line =~ $fatal_report ]]; then
  pass "redirected: the report goes to the given standard error"
else
  fail "redirected: standard error held '$line'"
fi

((failures == 0)) || { echo "$failures check(s) failed"; cat "$log"; exit 1; }
echo "all checks passed"
