#!/usr/bin/env bash
# The title-bar buttons start 1 point below the window's top edge, inside the 5-point resize band:
# a press there resizes the window and is no click. Dragging the top edge up from above the theme
# button leaves the theme as it was (read from a pixel of the title bar), from above the close
# button leaves the program running; just below the band the same presses click again.
#   top_edge_test.sh SCRIPTS_WINE VORAN_EXE HELPER_EXE SHIM_DIR
source "$(dirname "$0")/e2e_lib.sh"

# At 1 pixel per point: the bar is 34 high with a 14-point margin on the right, where the close,
# maximise and minimise buttons (34 wide) and the theme button (54 wide) sit.
readonly BAND_Y=2 BUTTON_Y=17

geometry() { x_geometry "$window_id"; }

clean_store
set_language en
start_voran
window_id=$(wait_for_x_window 'tamsik prod' 30) || fatal "no window ($(cat "$work/stderr"))"
for _ in $(seq 100); do
  read -r width height x y < <(geometry)
  [[ "$width $height" == "480 700" ]] && break
  sleep 0.1
done
expect "first size" "480 700" "$width $height"
((y >= 80)) || fatal "no room above the window for the drags: its top is at $y"
# The window answers input once it has drawn its first frame.
wait_drawn "$window_id" || fatal "the window drew nothing"

theme_x=$((x + width - 14 - 102 - 27))
close_x=$((x + width - 14 - 17))
bar_x=$((x + 8))
dark_fill=$(pixel "$bar_x" $((y + 30)))
[[ -n $dark_fill ]] || fatal "no colour read from the title bar"

drag "$theme_x" $((y + BAND_Y)) 0 -40
read -r new_width new_height _ new_y < <(wait_x_geometry "$window_id" \
  "$width $((height + 40)) * $((y - 40))" 5)
expect "top edge above the theme button dragged 40 up" "$width $((height + 40)) $((y - 40))" \
  "$new_width $new_height $new_y"
height=$new_height y=$new_y
# The title bar at the new size, once drawn there: a theme that changed never shows the old fill.
bar_fill_is() {
  fill=$(pixel "$bar_x" $((y + 30)))
  [[ $fill == "$1" ]]
}
poll 5 bar_fill_is "$dark_fill"
expect "title bar's colour after that drag (the theme stayed)" "$dark_fill" "$fill"

drag "$close_x" $((y + BAND_Y)) 0 -40
wait_exit 2
(($? == 124)) || fatal "VORAN ended after the drag above the close button"
pass "VORAN still runs after the drag above the close button"
read -r new_width new_height _ new_y < <(wait_x_geometry "$window_id" \
  "$width $((height + 40)) * $((y - 40))" 5)
expect "top edge above the close button dragged 40 up" "$width $((height + 40)) $((y - 40))" \
  "$new_width $new_height $new_y"
height=$new_height y=$new_y

# Just below the band the presses are clicks: the colour read above does follow the theme, and
# the close button ends the run normally.
click "$theme_x" $((y + BUTTON_Y))
light_fill=
for _ in $(seq 20); do
  light_fill=$(pixel "$bar_x" $((y + 30)))
  [[ -n $light_fill && $light_fill != "$dark_fill" ]] && break
  sleep 0.1
done
if [[ -n $light_fill && $light_fill != "$dark_fill" ]]; then
  pass "the theme button clicked below the band: title bar $dark_fill -> $light_fill"
else
  fail "the theme button clicked below the band: title bar $dark_fill -> '$light_fill'"
fi
click "$close_x" $((y + BUTTON_Y))
wait_exit 20
expect "exit code after the close button" 0 "$?"
expect "stderr after the close button" "" "$(cat "$work/stderr")"

clean_store
finish
