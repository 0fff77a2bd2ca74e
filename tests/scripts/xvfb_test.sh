#!/usr/bin/env bash
# scripts/lib/xvfb.sh on this machine's Xvfb: with no display it starts one that answers and
# stops it again; a display that answers is kept; a number another server holds is not taken
# for ours; an Xvfb that cannot start is tried a few times, not on every number.
#   xvfb_test.sh XVFB_SH
set -uo pipefail

work=$(mktemp -d) || exit 1
source "$1"
trap 'xvfb_stop; rm -rf "$work"' EXIT

source "$(dirname "$0")/../../scripts/lib/checks.sh"

unset DISPLAY
if xvfb_display "$work/xvfb.log"; then
  pass "with no display an Xvfb starts: $DISPLAY"
else
  fail "with no display no Xvfb started:"$'\n'"$(cat "$work/xvfb.log")"
  exit 1
fi
ours=$xvfb_pid
number=${DISPLAY#:}
if xvfb_answers "$DISPLAY" && [[ $(tr -d ' \n' <"/tmp/.X$number-lock") == "$ours" ]]; then
  pass "the display answers, and the Xvfb started holds it"
else
  fail "the display $DISPLAY does not answer, or another server holds it"
fi

kept=$(xvfb_pid= && xvfb_display "$work/kept.log" && echo "$DISPLAY ${xvfb_pid:-none}")
if [[ $kept == "$DISPLAY none" ]]; then
  pass "a display that answers is kept, and nothing starts"
else
  fail "with $DISPLAY answering: want '$DISPLAY none', got '$kept'"
fi

# The number is ours now; another start on it must see that the server answering is not its own.
start=$SECONDS
taken=$(xvfb_start "$number" "$work/taken.log" && echo started; echo "pid '${xvfb_pid}'")
if [[ $taken == "pid ''" ]] && ((SECONDS - start < 10)) && kill -0 "$ours" 2>/dev/null; then
  pass "a number another server holds is refused at once, and that server runs on"
else
  fail "a start on the held number $number said '$taken' after $((SECONDS - start)) s"
fi

xvfb_stop
if [[ -z $xvfb_pid ]] && ! kill -0 "$ours" 2>/dev/null && ! xvfb_answers ":$number"; then
  pass "xvfb_stop ends the Xvfb, and the display is gone"
else
  fail "after xvfb_stop the Xvfb $ours or the display :$number is still there"
fi

# An Xvfb that ends at once, as one that cannot start does.
mkdir "$work/bin"
printf '#!/bin/sh\necho start >>"%s"\nexit 1\n' "$work/starts" >"$work/bin/Xvfb"
chmod +x "$work/bin/Xvfb"
if PATH=$work/bin:$PATH xvfb_display "$work/broken.log"; then
  fail "an Xvfb that cannot start gave a display: $DISPLAY"
elif [[ $(wc -l <"$work/starts") == 3 ]]; then
  pass "an Xvfb that cannot start is tried three times, then the display fails"
else
  fail "an Xvfb that cannot start was tried $(wc -l <"$work/starts") times"
fi

checks_end
