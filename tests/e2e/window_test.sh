#!/usr/bin/env bash
# VORAN's window: one undecorated window with the exact title, 480 × 700 and centred at the first
# start, never smaller than 420 × 540, its size restored and the window centred again at the next
# start, and a close through WM_CLOSE that ends the run with code 0 and nothing on stderr.
#   window_test.sh SCRIPTS_WINE VORAN_EXE HELPER_EXE SHIM_DIR
source "$(dirname "$0")/e2e_lib.sh"

read -r screen_width screen_height < <(screen_size)
title_pattern='tamsik prod'

# expect_window WIDTH HEIGHT WHAT: the X window's size and place, centred on the screen.
expect_window() {
  local width=$1 height=$2 what=$3 id geometry
  id=$(wait_for_x_window "$title_pattern" 30) || fatal "$what: no window appeared ($(cat "$work/stderr"))"
  # The size the program sets right after creating the window may land a moment later.
  local want="$width $height $(((screen_width - width) / 2)) $(((screen_height - height) / 2))"
  for _ in $(seq 50); do
    geometry=$(x_geometry "$id")
    [[ $geometry == "$want" ]] && break
    sleep 0.1
  done
  expect "$what: size and place on the ${screen_width}x${screen_height} screen" "$want" "$geometry"
  window_id=$id
}

close_and_expect_clean_exit() {
  local what=$1
  expect "$what: close" ok "$(helper close)"
  wait_exit 20
  local code=$?
  expect "$what: exit code" 0 "$code"
  expect "$what: stderr" "" "$(cat "$work/stderr")"
}

clean_store

# --- First start: no store yet.
start_voran
expect_window 480 700 "first start"
visible=$(xdotool search --onlyvisible --name 'VORAN' | wc -l)
expect "visible windows named VORAN" 1 "$visible"
expect "X window name" "$TITLE" "$(xdotool getwindowname "$window_id")"
expect "window title seen by Windows" "title=$TITLE" "$(helper info | grep '^title=')"
# No system frame: the X window is the client area, and the window manager is asked for no
# decorations (the third field of _MOTIF_WM_HINTS).
expect "outer size equals client size" "client=480 700" "$(helper info | grep '^client=')"
decorations=$(xprop -id "$window_id" _MOTIF_WM_HINTS | sed -n -E 's/.*= *[^,]+, *[^,]+, *([^,]+),.*/\1/p')
expect "_MOTIF_WM_HINTS decorations" 0x0 "$decorations"

# --- Never below the minimum, however it is asked.
expect "smaller than the minimum through SetWindowPos" "client=420 540" "$(helper resize 100 100)"
expect "narrower than the minimum" "client=420 800" "$(helper resize 300 800)"
xdotool windowsize "$window_id" 200 200
client_changed() {
  client=$(helper info | grep '^client=')
  [[ $client != "client=420 800" ]]
}
poll 5 client_changed || fail "the X resize to 200 x 200 never reached the window"
read -r width height < <(sed -E 's/client=//' <<<"$client")
if ((width >= 420 && height >= 540)); then
  pass "smaller than the minimum from X: $client"
else
  fail "smaller than the minimum from X: $client"
fi

# --- A size of its own, kept across the close.
expect "resize to 600 x 640" "client=600 640" "$(helper resize 600 640)"
close_and_expect_clean_exit "first run"
if grep -qx 'inner_size 600 640' "$store_folder/store.txt" 2>/dev/null; then
  pass "the store holds the size"
else
  fail "the store holds no size 600 640: $(cat "$store_folder/store.txt" 2>&1)"
fi

# --- Second start: the stored size, centred again.
start_voran
expect_window 600 640 "second start"
close_and_expect_clean_exit "second run"

# --- A damaged store gives the configured size.
printf 'VORAN store 1\ninner_size 600' >"$store_folder/store.txt"
start_voran
expect_window 480 700 "damaged store"
close_and_expect_clean_exit "damaged-store run"

clean_store
finish
