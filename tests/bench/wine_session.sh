# shellcheck shell=bash
# Sourced by the Wine benchmarks, from the repository's root, after `set -uo pipefail` and with
# $root, $WINEPREFIX and $helper_exe (window_helper.exe) set. Gives them:
#   $work        a scratch folder, removed on exit with the Xvfb and the program started here,
#   $pid         the program in the background, ended on exit while it is set,
#   wine ARGS    scripts/wine with a cold start's time limit,
#   helper ARGS  window_helper.exe, its output without carriage returns,
#   process_of PID NAME  the process named NAME (Wine names one after its exe) that PID started:
#                the machine may run other copies of the same program,
#   await_window NAME  waits, at most 20 s, until a window whose title holds NAME shows,
#   $store_folder  VORAN's per-user store, which the benchmarks remove for a first start.
# An X display: the user's when it answers, else an Xvfb of our own (scripts/lib/xvfb.sh).

work=$(mktemp -d) || exit 1
source "$root/scripts/lib/xvfb.sh"
pid=
bench_cleanup() {
  if [[ -n $pid ]]; then
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
  fi
  xvfb_stop
  rm -rf "$work"
}
trap bench_cleanup EXIT

xvfb_display "$work/xvfb.log" || { echo "bench: no X display, and Xvfb did not start"; exit 1; }
[[ -n $xvfb_pid ]] && echo "bench: on Xvfb $DISPLAY"

wine() { VORAN_WINE_TIMEOUT=120 "$root/scripts/wine" "$@"; }
helper() { wine "$helper_exe" "$@" 2>>"$work/wine.log" | tr -d '\r'; }
process_of() {
  local parent=$1 name=${2:0:15} child
  for child in $(pgrep -P "$parent"); do
    if [[ $(cat "/proc/$child/comm" 2>/dev/null) == "$name" ]]; then
      echo "$child"
      return
    fi
    process_of "$child" "$name" && return
  done
  return 1
}
await_window() {
  local _
  for _ in $(seq 200); do
    xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 && return
    sleep 0.1
  done
}
# A warm server, as a user's second start has: the first Wine process of a session pays for it.
helper appdata >/dev/null
store_folder=$(helper appdata)
store_folder=${store_folder#[Cc]:\\}
store_folder=$WINEPREFIX/drive_c/${store_folder//\\//}/VORAN
