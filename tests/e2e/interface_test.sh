#!/usr/bin/env bash
# The program's own window frame, driven from X with xdotool: moving by the title area, maximising
# by a double-click, resizing from the left edge and a corner, the minimise and close buttons,
# Ctrl+Shift+C with the clipboard read by xclip, the language button with the registry read
# back, and the channel link handed to the desktop's opener (a recording stand-in on PATH).
#   interface_test.sh SCRIPTS_WINE VORAN_EXE HELPER_EXE SHIM_DIR
source "$(dirname "$0")/e2e_lib.sh"

title_pattern='tamsik prod'
readonly CHANNEL_URL='https://t.me/tamsikprod'

# Wine hands ShellExecuteW's address to winebrowser, which runs xdg-open from PATH: ours only
# writes down what it was given, so no browser starts.
opener_dir=$work/opener
mkdir -p "$opener_dir"
cat >"$opener_dir/xdg-open" <<OPENER
#!/bin/sh
printf '%s\n' "\$*" >>"$work/opened"
OPENER
chmod +x "$opener_dir/xdg-open"

# In one xdotool call: separate calls can take longer than the toolkit's double-click time
# when the machine is busy.
double_click() {
  pointer_to "$1" "$2"
  xdotool click --repeat 2 --delay 80 1
}

geometry() { x_geometry "$window_id"; }

# wait_geometry WANT SECONDS: polls until the window's "W H X Y" matches.
wait_geometry() { wait_x_geometry "$window_id" "$1" "$2"; }

clean_store
set_language en
start_voran PATH="$opener_dir:$PATH"
window_id=$(wait_for_x_window "$title_pattern" 30) || fatal "no window ($(cat "$work/stderr"))"
read -r width height x y < <(wait_geometry "480 700 *" 10)
expect "first size" "480 700" "$width $height"
# The window answers input once it has drawn its first frame.
wait_drawn "$window_id" || fatal "the window drew nothing"

# --- Ctrl+Shift+C copies the first password.
pointer_to $((x + 240)) $((y + 350))
xdotool key --window "$window_id" ctrl+shift+c
password=
for _ in $(seq 50); do
  password=$(clipboard_text) && [[ -n $password ]] && break
  sleep 0.1
done
digits=$(tr -cd '0-9' <<<"$password" | wc -c)
specials=$(tr -d 'A-Za-z0-9' <<<"$password" | tr -d '\n' | wc -c)
if ((${#password} == 32 && digits >= 5 && specials >= 1)); then
  pass "Ctrl+Shift+C put a 32-character password with $digits digits on the clipboard"
else
  fail "clipboard after Ctrl+Shift+C: ${#password} characters, $digits digits, $specials specials"
fi
password=

# --- The language button: English shows "RU"; a click stores Russian.
lang_x=$((x + 480 - 14 - 102 - 54 - 17))
stored_is() {
  stored=$(run reg.exe query "$LANGUAGE_KEY" /v Language | sed -n -E 's/^ +Language +REG_SZ *(.*)$/\1/p')
  [[ $stored == "$1" ]]
}
click "$lang_x" $((y + 17))
poll 6 stored_is ru
expect "language stored after the first click" ru "$stored"
click "$lang_x" $((y + 17))
poll 6 stored_is en
expect "language stored after the second click" en "$stored"

# --- Dragging the title area moves the window.
# The system's move starts once the pointer has gone past the drag threshold, so the window
# follows all of the drag but its first few points.
before_drag=$(geometry)
drag $((x + 60)) $((y + 17)) 100 50
read -r _ _ moved_x moved_y < <(wait_x_geometry_moved "$window_id" "$before_drag" 5)
dx=$((moved_x - x))
dy=$((moved_y - y))
if ((dx >= 85 && dx <= 100 && dy >= 40 && dy <= 50)); then
  pass "window moved by the drag: $dx, $dy"
else
  fail "window moved by the drag: want about 100, 50, got $dx, $dy"
fi

# --- A double-click maximises, a second one restores. Without a window manager Wine leaves the X
# window as it is, so the state is read from inside Wine; the drag area is still under the pointer.
window_state() {
  local want=$1 state i
  for i in $(seq 30); do
    state=$(helper info | sed -n 's/^state=//p')
    [[ $state == "$want" ]] && break
    sleep 0.1
  done
  echo "$state"
}
# At the screen's corner the maximised window's title area lies where the X window still is.
xdotool windowmove --sync "$window_id" 0 0
read -r _ _ x y < <(wait_geometry "* 0 0" 5)
expect "window moved to the corner" "0 0" "$x $y"
double_click 60 17
expect "maximised by a double-click" maximized "$(window_state maximized)"
sleep 0.5
double_click 60 17
expect "restored by a second double-click" normal "$(window_state normal)"
read -r width height x y < <(wait_geometry "480 700 *" 10)
expect "restored size" "480 700" "$width $height"

# --- Resizing from the left edge and from the bottom-right corner.
drag $((x + 2)) $((y + 300)) 40 0
read -r width height new_x _ < <(wait_geometry "440 700 $((x + 40)) *" 5)
expect "left edge dragged 40 to the right" "440 700 $((x + 40))" "$width $height $new_x"
x=$new_x
drag $((x + width - 2)) $((y + height - 2)) 60 30
read -r width height _ _ < <(wait_geometry "500 730 *" 5)
expect "bottom-right corner dragged by 60, 30" "500 730" "$width $height"

# --- The channel link hands exactly the address to the opener.
click $((x + width - 22 - 30)) $((y + height - 8 - 12))
for _ in $(seq 50); do
  [[ -s $work/opened ]] && break
  sleep 0.1
done
expect "address handed to xdg-open" "$CHANNEL_URL" "$(cat "$work/opened" 2>/dev/null)"

# --- Minimise; the close button ends the run normally.
click $((x + width - 14 - 85)) $((y + 17))
expect "minimised by its button" minimized "$(window_state minimized)"
helper restore >/dev/null
expect "restored from minimised" normal "$(window_state normal)"
read -r width height x y < <(wait_geometry "$width $height *" 5)
click $((x + width - 14 - 17)) $((y + 17))
wait_exit 20
expect "exit code after the close button" 0 "$?"
expect "stderr after the close button" "" "$(cat "$work/stderr")"

clean_store
finish
