#!/usr/bin/env bash
# A click shows what it did with no further input: with the pointer left on Create, each of three
# clicks brings a new value into the result box, and nudging the pointer by a pixel afterwards
# changes nothing there; a kind clicked the same way wears the accent at once.
#   frame_after_click_test.sh SCRIPTS_WINE VORAN_EXE HELPER_EXE SHIM_DIR PROBE_EXE
source "$(dirname "$0")/e2e_lib.sh"

readonly ACCENT='5FB3BA'

# "CX CY W H" of the widget named $1 in the start-up state, from the probe (run once).
place() {
  awk -v id="$1" '$1 == id { print $2, $3, $4, $5; found = 1 } END { exit !found }' "$work/places"
}

# box_pixels FILE: the result box's pixels, row by row.
box_pixels() {
  local cx cy w h
  read -r cx cy w h <<<"$box"
  convert "$1" -crop "${w}x${h}+$((cx - w / 2))+$((cy - h / 2))" +repage -depth 8 rgb:- | od -An -v -tx1
}
# import waits for ever on a window that has gone.
shot() { kill -0 "$voran_pid" 2>/dev/null && timeout 10 import -window "$window_id" "$1"; }

# box_changes_from FILE SECONDS: true once the box differs from the one in FILE, within SECONDS.
box_changes_from() {
  local before=$1
  box_differs() {
    shot "$work/now.png" || fatal "VORAN is gone"
    ! cmp -s <(box_pixels "$before") <(box_pixels "$work/now.png")
  }
  poll "$2" box_differs
}

clean_store
set_language en
probe >"$work/places" || fatal "the probe failed"
start_voran
window_id=$(wait_for_x_window 'tamsik prod' 30) || fatal "no window ($(cat "$work/stderr"))"
read -r _ _ x y < <(x_geometry "$window_id")
box=$(place result_box) || fatal "the probe names no result box"
read -r create_x create_y _ _ < <(place create) || fatal "the probe names no Create"
create_x=$((x + create_x))
create_y=$((y + create_y))
wait_drawn "$window_id" || fatal "the window never drew a frame"
pointer_to "$create_x" "$create_y"
# Hovered: what the pointer's arrival changes has come before the first click.
sleep 0.5

for n in 1 2 3; do
  shot "$work/before.png" || fatal "VORAN is gone"
  xdotool mousedown 1
  sleep 0.15
  xdotool mouseup 1
  if box_changes_from "$work/before.png" 5; then
    pass "Create $n: the new value shows with the pointer left still"
  else
    fail "Create $n: the box kept the previous value"
  fi
  # Whatever frame was still owed has come by now; a pixel of movement brings none that differs.
  sleep 0.5
  shot "$work/after.png" || fatal "VORAN is gone"
  pointer_to $((create_x + 1)) "$create_y"
  if box_changes_from "$work/after.png" 1; then
    fail "Create $n: nudging the pointer changed the box"
  else
    pass "Create $n: nudging the pointer changes nothing in the box"
  fi
  pointer_to "$create_x" "$create_y"
done

# A kind clicked the same way: HEX after URL-safe, a token of the same length with the same
# settings, so nothing on the page changes its size (which would bring a frame of its own).
# top_accent KIND: the top edge of its button, a few pixels either side of where the probe puts
# it, is the accent.
top_accent() {
  local cx cy w h row
  read -r cx cy w h < <(place "kind/$1") || fatal "the probe names no kind/$1"
  for row in -2 -1 0 1 2; do
    [[ $(pixel $((x + cx)) $((y + cy - h / 2 + row))) == "#$ACCENT" ]] && return 0
  done
  return 1
}
park_and_click() {
  local cx cy
  read -r cx cy _ _ < <(place "kind/$1") || fatal "the probe names no kind/$1"
  pointer_to $((x + cx)) $((y + cy))
  # Its description's tooltip has come and settled.
  sleep 1
  xdotool mousedown 1
  sleep 0.15
  xdotool mouseup 1
}
park_and_click urlsafe
# Moving on to HEX brings the frames that show URL-safe, fault or not.
park_and_click hex
poll 5 top_accent hex && pass "the clicked kind wears the accent with the pointer left still" ||
  fail "the clicked kind's border is not the accent until the pointer moves"

stop_voran
clean_store
finish
