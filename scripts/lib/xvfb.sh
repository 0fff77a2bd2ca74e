# shellcheck shell=bash
# An X display for the programs run under Wine: the user's when it answers, else an Xvfb of our
# own. Sourced by scripts/run, scripts/test and the Wine benchmarks, which stop it when they end:
#   xvfb_display LOG   keeps $DISPLAY when it answers; else starts Xvfb on a free number from 90
#                      on, its output in LOG, and exports DISPLAY. Non-zero when none came up.
#   xvfb_start N LOG   starts Xvfb on :N and waits until it answers, at most 10 s. Non-zero, with
#                      nothing left running, when it did not come up.
#   xvfb_stop          ends the Xvfb started here, if any, and waits for it.
#   $xvfb_pid          that Xvfb while it runs, else empty.

xvfb_pid=

# xvfb_answers DISPLAY: an X server answers there.
xvfb_answers() {
  DISPLAY=$1 timeout 5 xdpyinfo >/dev/null 2>&1
}

xvfb_start() {
  local number=$1 log=$2 deadline=$((SECONDS + 10))
  Xvfb ":$number" -screen 0 1280x1024x24 -nolisten tcp >"$log" 2>&1 &
  xvfb_pid=$!
  # The shell reaps its children as they end, so an Xvfb that gave up is gone for kill -0.
  while kill -0 "$xvfb_pid" 2>/dev/null && ((SECONDS < deadline)); do
    # Another run may have taken the number a moment before: then the server that answers is
    # theirs. The lock file names the one that holds the number.
    if xvfb_answers ":$number" &&
      [[ $(tr -d ' \n' <"/tmp/.X$number-lock" 2>/dev/null) == "$xvfb_pid" ]]; then
      return 0
    fi
    sleep 0.1
  done
  xvfb_stop
  return 1
}

xvfb_display() {
  local log=$1 number tries=0
  if [[ -n ${DISPLAY:-} ]] && xvfb_answers "$DISPLAY"; then
    return 0
  fi
  for number in $(seq 90 140); do
    [[ -e /tmp/.X$number-lock || -e /tmp/.X11-unix/X$number ]] && continue
    if xvfb_start "$number" "$log"; then
      export DISPLAY=":$number"
      return 0
    fi
    # A number taken in the meantime costs one more try; an Xvfb that cannot start at all
    # would fail on every number.
    ((++tries < 3)) || return 1
  done
  return 1
}

xvfb_stop() {
  if [[ -n $xvfb_pid ]]; then
    kill "$xvfb_pid" 2>/dev/null
    wait "$xvfb_pid" 2>/dev/null
    xvfb_pid=
  fi
}
