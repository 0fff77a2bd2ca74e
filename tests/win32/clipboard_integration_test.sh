#!/usr/bin/env bash
# The clipboard code against Wine's clipboard, looked at from X with xclip (Wine's clipboard is
# the X CLIPBOARD selection): what a copy puts there, that a clear empties it, that a copy made by
# someone else is left alone, and that a clipboard held open by another program makes a copy fail
# and a clear wait.
#   clipboard_integration_test.sh SCRIPTS_WINE CLIPBOARD_DRIVER.exe CLIPBOARD_HOLDER.exe
# Needs DISPLAY and xclip. Prints a PASS or FAIL line per check; exits non-zero on any failure.
# Only fixed test texts are used.
set -uo pipefail

if (($# != 3)); then
  echo "usage: $0 SCRIPTS_WINE CLIPBOARD_DRIVER.exe CLIPBOARD_HOLDER.exe" >&2
  exit 2
fi
wine=$1 driver_exe=$2 holder_exe=$3

source "$(dirname "$0")/../../scripts/lib/checks.sh"

tmp=$(mktemp -d) || exit 1
driver_pid='' holder_pid='' xclip_pid=''
driver_in='' driver_out='' holder_in='' holder_out=''

# ends PID SECONDS: true when the process ends by itself within SECONDS; it is ended otherwise.
ends() {
  local pid=$1 tenths=$(($2 * 10)) i
  for ((i = 0; i < tenths; i++)); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$pid" 2>/dev/null; then
    kill -TERM "$pid" 2>/dev/null
    sleep 1
    kill -KILL "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    return 1
  fi
  wait "$pid" 2>/dev/null
  return 0
}

cleanup() {
  [[ -n $xclip_pid ]] && ends "$xclip_pid" 0
  if [[ -n $holder_pid ]]; then
    [[ -n $holder_in ]] && exec {holder_in}>&-
    ends "$holder_pid" 5
  fi
  if [[ -n $driver_pid ]]; then
    [[ -n $driver_in ]] && printf 'quit\n' >&"$driver_in" && exec {driver_in}>&-
    ends "$driver_pid" 5
  fi
  rm -rf "$tmp"
}
trap cleanup EXIT

[[ -n ${DISPLAY:-} ]] || { fail "DISPLAY is not set"; exit 1; }
command -v xclip >/dev/null || { fail "xclip is missing (scripts/setup installs it)"; exit 1; }

# The test texts, as bytes: ASCII, Cyrillic, U+200B ZERO WIDTH SPACE and U+1F511 beyond U+FFFF.
printf 'VORAN check: Проверка\xe2\x80\x8b key \xf0\x9f\x94\x91 end' >"$tmp/first"
printf 'second copy of the driver' >"$tmp/second"
printf 'written by xclip' >"$tmp/other"
printf 'third copy of the driver' >"$tmp/third"
printf 'copy while the clipboard is held' >"$tmp/held"

hex_of() { od -An -tx1 -v "$1" | tr -d ' \n'; }

# The fifos are opened read-write here, so that no open blocks; every child closes our ends, so
# that a program's stdin ends once we close it.
mkfifo "$tmp/driver.in" "$tmp/driver.out" "$tmp/holder.in" "$tmp/holder.out" || exit 1
exec {driver_in}<>"$tmp/driver.in" {driver_out}<>"$tmp/driver.out"
exec {holder_in}<>"$tmp/holder.in" {holder_out}<>"$tmp/holder.out"

# start IN OUT ERR COMMAND...: runs COMMAND in the background on those files; $! is its process.
start() {
  local in=$1 out=$2 err=$3
  shift 3
  "$@" <"$in" >"$out" 2>"$err" {driver_in}>&- {driver_out}>&- {holder_in}>&- {holder_out}>&- &
}

# The driver keeps running throughout: Wine serves the clipboard to X only while a program of
# ours runs.
start "$tmp/driver.in" "$tmp/driver.out" "$tmp/driver.err" timeout -k 5 100 "$wine" "$driver_exe"
driver_pid=$!

# reply [SECONDS]: sets `answer` to the driver's next line.
answer=
reply() {
  local line
  answer='(no answer)'
  IFS= read -r -t "${1:-20}" -u "$driver_out" line || return 1
  answer=${line%$'\r'}
}

# ask COMMAND: sends one line to the driver and sets `answer` to its reply.
ask() {
  printf '%s\n' "$1" >&"$driver_in"
  reply
}

# expect_answer COMMAND WANTED WHAT: asks and checks the reply.
expect_answer() {
  ask "$1"
  if [[ $answer == "$2" ]]; then
    pass "$3 gives $answer"
  else
    fail "$3 gives $answer, not $2"
  fi
}

# expect_copy FILE WANTED WHAT: copies the text in FILE and checks the reply.
expect_copy() { expect_answer "copy $(hex_of "$1")" "$2" "$3"; }

clip_out() { timeout 5 xclip -o -selection clipboard "$@" 2>/dev/null; }

# shows FILE [SECONDS]: true once xclip prints exactly the bytes of FILE, within SECONDS; Wine
# takes the X selection a moment after the copy.
shows() {
  local tenths=$((${2:-5} * 10)) i
  for ((i = 0; i < tenths; i++)); do
    clip_out >"$tmp/got" && cmp -s "$tmp/got" "$1" && return 0
    sleep 0.1
  done
  return 1
}

# shows_no_text: true once xclip finds no text, within 5 s.
shows_no_text() {
  local i
  for ((i = 0; i < 50; i++)); do
    if ! clip_out >"$tmp/got" || [[ ! -s $tmp/got ]]; then
      return 0
    fi
    sleep 0.1
  done
  return 1
}

got_hex() { hex_of "$tmp/got"; }

# Wine's first start in a fresh prefix can be slow.
if ! reply 60 || [[ $answer != ready ]]; then
  fail "the driver did not start under Wine: $answer $(tail -3 "$tmp/driver.err" | tr '\n' ' ')"
  exit 1
fi

echo "-- a copy puts the text and the exclusion flags on the clipboard"
expect_copy "$tmp/first" ok "the copy of the mixed text"
if shows "$tmp/first"; then
  pass "xclip prints exactly the UTF-8 of the copied text"
else
  fail "xclip prints $(got_hex), not $(hex_of "$tmp/first")"
fi
clip_out -target TARGETS >"$tmp/targets"
for flag in CanIncludeInClipboardHistory CanUploadToCloudClipboard; do
  if tr -d '\r' <"$tmp/targets" | grep -qx "$flag"; then
    pass "TARGETS lists $flag"
  else
    fail "TARGETS does not list $flag: $(tr '\n' ' ' <"$tmp/targets")"
  fi
  if clip_out -target "$flag" >"$tmp/flag" && [[ -s $tmp/flag ]]; then
    if [[ $(hex_of "$tmp/flag") == 00000000 ]]; then
      pass "$flag holds four zero bytes"
    else
      fail "$flag holds $(hex_of "$tmp/flag"), not four zero bytes"
    fi
  else
    echo "NOTE: Wine hands out no data for $flag"
  fi
done

echo "-- a clear empties the clipboard"
ask pending
copied=$answer
expect_answer clear Cleared "clear after the copy"
if [[ $answer != Cleared ]]; then
  ask number
  echo "NOTE: the pending clear expects sequence number ${copied%% *}; the clipboard's is $answer"
fi
if shows_no_text; then
  pass "xclip finds no text after the clear"
else
  fail "xclip still finds text after the clear: $(got_hex)"
fi

echo "-- a copy made by someone else is left alone"
expect_copy "$tmp/second" ok "the second copy"
# Only once Wine serves our copy may xclip write, or Wine's late grab would replace xclip's text.
if shows "$tmp/second"; then
  pass "xclip prints the second copy"
else
  fail "xclip prints $(got_hex), not the second copy"
fi
ask number
before=$answer
# -quiet keeps xclip in the foreground, so that $! is the process to end.
start "$tmp/other" /dev/null /dev/null timeout -k 5 60 xclip -quiet -i -selection clipboard
xclip_pid=$!
# Wine sees the new owner of the selection only some seconds later; a clear before that would
# wrongly empty xclip's text, so wait for the sequence number to move first.
noticed=
for ((i = 0; i < 30; i++)); do
  ask number
  if [[ $answer != "$before" ]]; then
    noticed=1
    break
  fi
  sleep 0.5
done
if [[ -n $noticed ]]; then
  pass "Wine notices xclip's text (sequence number $before -> $answer)"
else
  fail "Wine did not notice xclip's text within 15 s (sequence number stays $before)"
fi
expect_answer clear ChangedElsewhere "clear after xclip wrote"
if shows "$tmp/other" 2; then
  pass "xclip still prints its own text after the clear"
else
  fail "xclip prints $(got_hex) after the clear, not its own text"
fi

echo "-- a clipboard held open by another program"
# This copy takes the selection from xclip, which then ends by itself.
expect_copy "$tmp/third" ok "the third copy"
if shows "$tmp/third"; then
  pass "xclip prints the third copy"
else
  fail "xclip prints $(got_hex), not the third copy"
fi
if ends "$xclip_pid" 5; then
  pass "the xclip writer ended once it lost the selection"
else
  fail "the xclip writer was still running and had to be ended"
fi
xclip_pid=
ask pending
pending_before=$answer

start "$tmp/holder.in" "$tmp/holder.out" "$tmp/holder.err" timeout -k 5 60 "$wine" "$holder_exe" 40
holder_pid=$!
line=
if IFS= read -r -t 30 -u "$holder_out" line && [[ ${line%$'\r'} == held ]]; then
  pass "the holder holds the clipboard open"
else
  fail "the holder did not get the clipboard: ${line:-(no answer)}" \
    "$(tail -3 "$tmp/holder.err" | tr '\n' ' ')"
fi
expect_copy "$tmp/held" failed "a copy while the clipboard is held"
ask pending
if [[ $answer == "$pending_before" ]]; then
  pass "the failed copy leaves the pending clear as it was"
else
  fail "the failed copy changed the pending clear from '$pending_before' to '$answer'"
fi
expect_answer clear Busy "clear while the clipboard is held"

exec {holder_in}>&-
holder_in=
if IFS= read -r -t 15 -u "$holder_out" line && [[ ${line%$'\r'} == released ]] &&
  ends "$holder_pid" 10; then
  pass "the holder let go and ended once its input closed"
else
  fail "the holder did not end by itself once its input closed"
  ends "$holder_pid" 0
fi
holder_pid=
expect_answer clear Cleared "clear after the holder ended"
if shows_no_text; then
  pass "xclip finds no text after that clear"
else
  fail "xclip still finds text after that clear: $(got_hex)"
fi

printf 'quit\n' >&"$driver_in"
exec {driver_in}>&-
driver_in=
if ends "$driver_pid" 10; then
  pass "the driver ended on quit"
else
  fail "the driver did not end on quit"
fi
driver_pid=

echo
if ((failures > 0)); then
  echo "FAIL: $failures check(s) failed"
  exit 1
fi
echo "PASS: all checks"
