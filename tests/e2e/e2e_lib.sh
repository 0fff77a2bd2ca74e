# Shared by the end-to-end scripts, which run VORAN.exe under Wine on the X display and look at it
# from X (xdotool, xwininfo, xprop) and from a helper exe inside Wine. Sourced with the script's
# arguments: SCRIPTS_WINE VORAN_EXE HELPER_EXE SHIM_DIR [PROBE_EXE].
set -uo pipefail

wine=$1
voran_exe=$2
helper_exe=$3
# voran_layout_probe of this build: where the widgets are in a given state of the interface.
probe_exe=${5:-}
# The ProcessPrng stand-in of this build, unless the caller chose one.
export VORAN_WINE_SHIM_DIR=${VORAN_WINE_SHIM_DIR:-$4}
export WINEPREFIX=${VORAN_WINEPREFIX:-$(cd "$(dirname "$wine")/.." && pwd)/build/wine-prefix}

readonly TITLE='VORAN — tamsik prod.'
readonly LANGUAGE_KEY='HKCU\Software\VORAN'

work=$(mktemp -d) || exit 1
# Wine's own messages: a wineserver started by a call inherits its stderr, and must not hold a
# pipe of ours open or write into VORAN's stderr file.
log=$work/wine.log
voran_pid=

source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/checks.sh"
# Ends the script at once: what follows depends on this step.
fatal() {
  echo "FAIL: $*"
  exit 1
}
finish() {
  checks_end
  exit 0
}

stop_voran() {
  if [[ -n $voran_pid ]] && kill -0 "$voran_pid" 2>/dev/null; then
    kill "$voran_pid" 2>/dev/null
    local i
    for i in $(seq 30); do
      kill -0 "$voran_pid" 2>/dev/null || break
      sleep 0.1
    done
    kill -9 "$voran_pid" 2>/dev/null
  fi
  [[ -n $voran_pid ]] && wait "$voran_pid" 2>/dev/null
  voran_pid=
}
on_exit() {
  stop_voran
  restore_language
  rm -rf "$work"
}
trap on_exit EXIT

# A Wine call of ours, bounded; Windows line ends dropped.
run() { VORAN_WINE_TIMEOUT=40 "$wine" "$@" 2>>"$log" | tr -d '\r'; }
helper() { run "$helper_exe" "$@"; }

# The server first, so that VORAN's stderr file holds only what VORAN writes; the same start tells
# where VORAN's folder in the roaming application data lies, as a Linux path:
# C:\users\<name>\AppData\Roaming -> $WINEPREFIX/drive_c/users/<name>/AppData/Roaming.
roaming=$(helper appdata) || fatal "Wine does not start the helper (see below)$(cat "$log")"
roaming=${roaming#[Cc]:\\}
store_folder=$WINEPREFIX/drive_c/${roaming//\\//}/VORAN

# probe [OPTIONS...]: the probe's lines ("ID CX CY W H", "result_box CX CY W H", then "page H")
# for that state.
probe() { run "$probe_exe" "$@"; }

# probe_centre ID [OPTIONS...]: "CX CY" of the widget named ID in that state, in window pixels.
probe_centre() {
  local id=$1
  shift
  probe "$@" | awk -v id="$id" '$1 == id { print $2, $3; found = 1 } END { exit !found }'
}

clean_store() { rm -rf "$store_folder"; }

# probe_state [OPTIONS...]: the probe's places for that state, kept in `places` as "CX CY W H" by
# widget name.
declare -A places
probe_state() {
  places=()
  local id cx cy w h
  while read -r id cx cy w h; do
    [[ $id == page ]] && continue
    places[$id]="$cx $cy $w $h"
  done < <(probe "$@")
  [[ -n ${places[create]:-} ]] || fatal "the probe gave no places (${*:-start})"
}

# layouts OPTIONS...: the probe's places for each state that a --print NAME of the options names,
# kept as NAME (a probe run under Wine takes seconds, so it runs once).
layouts() {
  probe "$@" >"$work/layouts" || fatal "the probe failed for: $*"
  awk -v dir="$work" '$1 == "state" { file = dir "/layout." $2; next } file { print > file }' \
    "$work/layouts"
}

# at NAME ID: "X Y" on the screen of the widget named ID in the state NAME, for a window whose
# top-left corner is at $x $y.
at() {
  local cx cy
  read -r cx cy < <(awk -v id="$2" '$1 == id { print $2, $3 }' "$work/layout.$1")
  [[ -n $cx ]] || fatal "no $2 in the state $1"
  echo $((x + cx)) $((y + cy))
}

# The stored language is put back as it was when the script ends.
saved_language=$(run reg.exe query "$LANGUAGE_KEY" /v Language |
  sed -n -E 's/^ +Language +REG_SZ *(.*)$/\1/p')
language_changed=false
set_language() {
  language_changed=true
  run reg.exe add "$LANGUAGE_KEY" /v Language /t REG_SZ /d "$1" /f >/dev/null
}
restore_language() {
  $language_changed || return 0
  if [[ -n $saved_language ]]; then
    run reg.exe add "$LANGUAGE_KEY" /v Language /t REG_SZ /d "$saved_language" /f >/dev/null
  else
    run reg.exe delete "$LANGUAGE_KEY" /v Language /f >/dev/null
  fi
}

# start_voran [ENV=VALUE...]: VORAN in the background, its stdout and stderr in files. The pointer
# goes to the screen's far corner first, away from where the window shows: a window that shows
# under the pointer takes it as hovering until Wine reports the leave, some tenths of a second
# after the pointer moved off, so a pointer the last script left over Create showed Create's
# tooltip in the next start's first screenshot.
start_voran() {
  local screen_width screen_height
  read -r screen_width screen_height < <(screen_size)
  pointer_to $((screen_width - 1)) $((screen_height - 1))
  env "$@" VORAN_WINE_TIMEOUT=60 "$wine" "$voran_exe" >"$work/stdout" 2>"$work/stderr" &
  voran_pid=$!
}

# wait_exit SECONDS: VORAN's exit code, or 124 when it is still running after that.
wait_exit() {
  local tenths=$(($1 * 10)) i
  for ((i = 0; i < tenths; i++)); do
    if ! kill -0 "$voran_pid" 2>/dev/null; then
      wait "$voran_pid"
      local code=$?
      voran_pid=
      return $code
    fi
    sleep 0.1
  done
  return 124
}

# poll SECONDS COMMAND [ARGS...]: runs COMMAND, and again every tenth of a second until it
# succeeds; false when it has not within SECONDS. A wait for a state, not for a span: a busy
# machine only makes it longer. COMMAND runs in this shell, so what it sets stays set.
poll() {
  local end=$((${EPOCHREALTIME//[!0-9]/} + $1 * 1000000))
  shift
  until "$@"; do
    ((${EPOCHREALTIME//[!0-9]/} < end)) || return 1
    sleep 0.1
  done
}

# wait_for_x_window NAME_REGEX SECONDS: the id of the first visible X window whose name matches.
wait_for_x_window() {
  local pattern=$1 tenths=$(($2 * 10)) i id
  for ((i = 0; i < tenths; i++)); do
    id=$(xdotool search --onlyvisible --name "$pattern" 2>/dev/null | head -1)
    if [[ -n $id ]]; then
      echo "$id"
      return 0
    fi
    kill -0 "$voran_pid" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

# "WIDTH HEIGHT X Y" of an X window; without a window manager that is the Windows client area.
x_geometry() {
  xwininfo -id "$1" | awk '
    /Absolute upper-left X/ { x = $NF }
    /Absolute upper-left Y/ { y = $NF }
    /^ *Width:/ { w = $NF }
    /^ *Height:/ { h = $NF }
    END { print w, h, x, y }'
}

# wait_x_geometry WINDOW PATTERN SECONDS: polls until the window's "W H X Y" matches the glob
# PATTERN; prints the last one read, and is false when it never matched.
wait_x_geometry() {
  local id=$1 pattern=$2 got
  geometry_matches() {
    got=$(x_geometry "$id")
    [[ $got == $pattern ]]
  }
  poll "$3" geometry_matches
  local found=$?
  echo "$got"
  return $found
}

# wait_x_geometry_moved WINDOW OLD SECONDS: polls until the window's "W H X Y" differs from OLD
# and stays the same over two reads; prints the last one read.
wait_x_geometry_moved() {
  local id=$1 old=$2 got previous=
  geometry_settled() {
    got=$(x_geometry "$id")
    [[ $got != "$old" && $got == "$previous" ]] && return 0
    previous=$got
    return 1
  }
  poll "$3" geometry_settled
  local found=$?
  echo "$got"
  return $found
}

# window_drawn WINDOW: true once the window shows a frame: before its first one it is one colour.
# import waits for ever on a window that has gone, as it has when VORAN has ended.
window_drawn() {
  local colours
  [[ -z $voran_pid ]] || kill -0 "$voran_pid" 2>/dev/null || return 1
  colours=$(timeout 10 import -window "$1" -format '%k' info: 2>/dev/null)
  [[ $colours =~ ^[0-9]+$ ]] && ((colours > 4))
}
# wait_drawn WINDOW [SECONDS]: polls until the window has drawn a frame (10 s at most).
wait_drawn() { poll "${2:-10}" window_drawn "$1"; }
# open_voran: VORAN started at its first size (no store left), its window found (`window_id`,
# and `width height x y` on the screen) and its first frame drawn; the script ends when any of
# that fails.
open_voran() {
  start_voran
  window_id=$(wait_for_x_window 'tamsik prod' 30) || fatal "no window ($(cat "$work/stderr"))"
  read -r width height x y < <(x_geometry "$window_id")
  [[ "$width $height" == "480 700" ]] || fatal "the window is $width × $height, not 480 × 700"
  wait_drawn "$window_id" || fatal "the window never drew a frame"
}

# area_sum X Y W H: a checksum of that rectangle of the screen, to tell when it changes.
area_sum() {
  import -window root -crop "${3}x${4}+${1}+${2}" +repage rgb:- 2>/dev/null | md5sum | cut -d' ' -f1
}
# area_differs X Y W H SUM: true when that rectangle of the screen no longer has the checksum SUM.
area_differs() { [[ $(area_sum "$1" "$2" "$3" "$4") != "$5" ]]; }
# wait_area_change X Y W H SUM SECONDS: polls until that rectangle differs from SUM.
wait_area_change() { poll "$6" area_differs "$1" "$2" "$3" "$4" "$5"; }
# await_change "X Y W H" COMMAND [ARGS...]: runs COMMAND, then polls until that rectangle of the
# screen shows its effect (5 s at most); false when it never changed.
await_change() {
  local area sum
  read -r -a area <<<"$1"
  shift
  sum=$(area_sum "${area[@]}")
  "$@"
  wait_area_change "${area[@]}" "$sum" 5
}

screen_size() { xdpyinfo | awk '/dimensions:/ { split($2, size, "x"); print size[1], size[2] }'; }

# pointer_to X Y: the pointer at that point of the screen. xdotool's --sync waits for the pointer
# to move, which it never does when it is there already: the call then hangs for 15 seconds.
pointer_to() {
  local X Y SCREEN WINDOW
  eval "$(xdotool getmouselocation --shell)"
  [[ "$X $Y" == "$1 $2" ]] || xdotool mousemove --sync "$1" "$2"
}
# click X Y: a press and a release the program sees in separate frames.
click() {
  pointer_to "$1" "$2"
  xdotool mousedown 1
  sleep 0.15
  xdotool mouseup 1
  sleep 0.15
}
# double_click X Y: in one xdotool call, since separate calls can take longer than the toolkit's
# double-click time.
double_click() {
  pointer_to "$1" "$2"
  xdotool click --repeat 2 --delay 80 1
  sleep 0.25
}
# keys KEY...: keys go to the focused window, which a click into VORAN made its own.
keys() {
  xdotool key "$@"
  sleep 0.2
}
# drag X Y DX DY: press, move in steps, release.
drag() {
  local x=$1 y=$2 dx=$3 dy=$4 step
  pointer_to "$x" "$y"
  xdotool mousedown 1
  sleep 0.2
  for step in 1 2 3 4 5 6 7 8 9 10; do
    xdotool mousemove --sync $((x + dx * step / 10)) $((y + dy * step / 10))
    sleep 0.05
  done
  sleep 0.2
  xdotool mouseup 1
  sleep 0.3
}
# clipboard_text: the X clipboard's text, read with xclip; false when it holds none. Its owner
# (Wine) may leave a read unanswered under load: such a read is made again, 20 s at most.
clipboard_text() {
  local attempt text status
  for attempt in 1 2 3 4; do
    text=$(timeout 5 xclip -o -selection clipboard 2>/dev/null)
    status=$?
    ((status == 124)) || break
  done
  printf '%s' "$text"
  return $status
}
# clipboard_changed PREVIOUS: the clipboard's text once it differs from PREVIOUS; false when it
# does not within 5 seconds.
clipboard_changed() {
  local previous=$1 text
  copy_arrived() {
    text=$(clipboard_text) && [[ -n $text && $text != "$previous" ]]
  }
  poll 5 copy_arrived || return 1
  printf '%s' "$text"
}
# copied PREVIOUS: Ctrl+Shift+C, then the clipboard's text once it differs from PREVIOUS.
copied() {
  keys ctrl+shift+c
  clipboard_changed "$1"
}

# pixel X Y: the colour at that point of the screen, as #RRGGBB.
pixel() {
  import -window root -crop "1x1+$1+$2" -depth 8 txt:- 2>/dev/null |
    sed -n -E '2s/.*(#[0-9A-Fa-f]{6}).*/\1/p'
}

# expect WHAT WANT GOT
expect() {
  if [[ $3 == "$2" ]]; then pass "$1: $3"; else fail "$1: want '$2', got '$3'"; fi
}
