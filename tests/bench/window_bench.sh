#!/usr/bin/env bash
# Measurements of VORAN.exe under Wine, by hand (CTest does not run this):
#   - frames drawn in 5 idle seconds once start-up has settled, once the value is masked and the
#     mask has settled, and with the session history open and the value masked (goal: 0 each),
#   - time from process start to the first frame, beside bare_window.exe (goal: at most 1.5×),
#   - peak memory of each, and the size of VORAN.exe (goal: at most 4 MB).
# Frames are counted from Wine's trace of glClear, which each drawn frame calls once, so the
# program is measured as it ships.
#   tests/bench/window_bench.sh [BUILD_DIR]     BUILD_DIR defaults to build/win64, built already
# Peak memory beside another build's VORAN.exe, and what makes it up: tests/bench/memory_bench.sh.
set -uo pipefail
cd "$(dirname "$0")/../.."
root=$(pwd)
build=${1:-build/win64}
[[ $build == /* ]] || build=$root/$build
voran=$build/VORAN.exe
bare=$build/tests/bin/bare_window.exe
helper=$build/tests/bin/window_helper.exe
probe=$build/tests/bin/voran_layout_probe.exe
for file in "$voran" "$bare" "$helper" "$probe"; do
  [[ -f $file ]] || { echo "bench: $file is missing; build $build first"; exit 1; }
done
export VORAN_WINE_SHIM_DIR=$build/wine-shim
export WINEPREFIX=${VORAN_WINEPREFIX:-$root/build/wine-prefix}
runs=${BENCH_RUNS:-5}

helper_exe=$helper
source tests/bench/wine_session.sh
# The first start of VORAN, as it is measured, has no store.
rm -rf "$store_folder"

frames_in() { grep -c 'trace:opengl:glClear ' "$1"; }

# first_frame EXE CLASS: seconds from the start of the process to its first glClear.
first_frame() {
  local exe=$1 class=$2 fifo=$work/trace.fifo
  rm -f "$fifo" "$work/first"
  mkfifo "$fifo"
  (
    while IFS= read -r line; do
      if [[ $line == *trace:opengl:glClear\ * ]]; then
        echo "$EPOCHREALTIME" >"$work/first"
        break
      fi
    done
    cat >/dev/null
  ) <"$fifo" &
  local reader=$!
  local start=$EPOCHREALTIME
  WINEDEBUG=trace+opengl wine "$exe" >/dev/null 2>"$fifo" &
  pid=$!
  for _ in $(seq 300); do
    [[ -s $work/first ]] && break
    sleep 0.05
  done
  helper close "$class" >/dev/null
  wait "$pid" 2>/dev/null
  pid=
  wait "$reader" 2>/dev/null
  [[ -s $work/first ]] || { echo "no frame"; return; }
  awk -v a="$start" -v b="$(cat "$work/first")" 'BEGIN { printf "%.3f\n", b - a }'
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

echo "== time to the first frame ($runs runs each, alternating)"
: >"$work/voran.times"
: >"$work/bare.times"
for ((i = 0; i < runs; i++)); do
  first_frame "$voran" VORAN >>"$work/voran.times"
  first_frame "$bare" BareWindow >>"$work/bare.times"
done
voran_median=$(median <"$work/voran.times")
bare_median=$(median <"$work/bare.times")
echo "VORAN.exe:       $(tr '\n' ' ' <"$work/voran.times")-> median ${voran_median} s"
echo "bare_window.exe: $(tr '\n' ' ' <"$work/bare.times")-> median ${bare_median} s"
awk -v v="$voran_median" -v b="$bare_median" 'BEGIN { printf "ratio: %.2f (goal <= 1.5)\n", v / b }'

# idle_frames WHAT [PROBE_OPTIONS CLICK...]: frames in 5 idle seconds after start-up has settled
# and the widgets named CLICK (found by the probe in the state of PROBE_OPTIONS) were clicked.
idle_frames() {
  local what=$1 options=$2
  shift 2
  local positions=
  if (($# > 0)); then
    # shellcheck disable=SC2086
    positions=$(wine "$probe" $options 2>>"$work/wine.log" | tr -d '\r')
  fi
  rm -rf "$store_folder"
  WINEDEBUG=trace+opengl wine "$voran" >/dev/null 2>"$work/idle.trace" &
  pid=$!
  local window=
  for _ in $(seq 200); do
    window=$(xdotool search --onlyvisible --name 'tamsik prod' 2>/dev/null | head -1)
    [[ -n $window ]] && break
    sleep 0.1
  done
  local wx wy
  read -r wx wy < <(xwininfo -id "$window" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF } END { print x, y }')
  sleep 1
  local id cx cy
  for id in "$@"; do
    read -r cx cy < <(awk -v id="$id" '$1 == id { print $2, $3 }' <<<"$positions")
    [[ -n $cx ]] || { echo "bench: the probe has no $id"; break; }
    xdotool mousemove --sync $((wx + cx)) $((wy + cy)) mousedown 1
    sleep 0.15
    xdotool mouseup 1
    sleep 0.3
  done
  # Settled: no frame for two seconds (at most 30 s).
  local previous=-1 now
  for _ in $(seq 30); do
    now=$(frames_in "$work/idle.trace")
    ((now == previous)) && break
    previous=$now
    sleep 2
  done
  local start_frames voran_pid cpu_before cpu_after
  start_frames=$(frames_in "$work/idle.trace")
  voran_pid=$(process_of "$pid" VORAN.exe)
  cpu_before=$(awk '{ print $14 + $15 }' "/proc/$voran_pid/stat" 2>/dev/null)
  sleep 5
  local idle=$(($(frames_in "$work/idle.trace") - start_frames))
  cpu_after=$(awk '{ print $14 + $15 }' "/proc/$voran_pid/stat" 2>/dev/null)
  echo "$what: frames drawn until settled: $start_frames"
  echo "$what: frames drawn in 5 idle seconds: $idle (goal 0)"
  echo "$what: CPU time in those 5 s: $(((cpu_after - cpu_before) * 1000 / $(getconf CLK_TCK))) ms"
  helper close VORAN >/dev/null
  wait "$pid" 2>/dev/null
  pid=
}

echo "== frames while idle"
idle_frames "at start" ""
idle_frames "masked" "" show_hide
# The section's header and the show/hide toggle lie where they are with the section open.
idle_frames "history open, masked" "--open activity" section/activity show_hide

echo "== peak memory (maximum resident set size, 3 s after the window appears)"
peak() {
  local exe=$1 class=$2 name=$3
  /usr/bin/time -v -o "$work/time.txt" scripts/wine "$exe" >/dev/null 2>>"$work/wine.log" &
  pid=$!
  await_window "$name"
  sleep 3
  helper close "$class" >/dev/null
  wait "$pid" 2>/dev/null
  pid=
  awk -F': ' '/Maximum resident set size/ { printf "%.1f MB\n", $2 / 1024 }' "$work/time.txt"
}
echo "VORAN.exe:       $(peak "$voran" VORAN 'tamsik prod')"
echo "bare_window.exe: $(peak "$bare" BareWindow 'bare window')"
rm -rf "$store_folder"

echo "== size"
stripped=$work/VORAN.stripped.exe
x86_64-w64-mingw32-strip -o "$stripped" "$voran"
awk -v full="$(stat -c %s "$voran")" -v bare="$(stat -c %s "$stripped")" 'BEGIN {
  printf "VORAN.exe: %.2f MB as built, %.2f MB without debug information (goal <= 4 MB)\n",
    full / 1048576, bare / 1048576 }'
