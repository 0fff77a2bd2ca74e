#!/usr/bin/env bash
# The keyboard focus in VORAN.exe, seen on the screen: each control Tab reaches from no focus
# shows a mark, the marks come where the layout probe places the controls and in reading order,
# and the Tab after the last comes round to the first. With 21 results, Shift+Tab from no focus
# reaches the oldest row's Copy past the footer link, brings it into view, and Space copies it.
# With a full history, a new result drops the focused oldest row: Tab goes on to the footer link,
# and Shift+Tab to the row that was above it. Shift+Tab out of a changed length passes Copy,
# which the new length disables, and lands on Create.
# Screenshots of the window are compared with ImageMagick; the copies are read back with xclip.
#   focus_test.sh SCRIPTS_WINE VORAN_EXE HELPER_EXE SHIM_DIR PROBE_EXE
source "$(dirname "$0")/e2e_lib.sh"

export LC_ALL=C.UTF-8
# The mark lies on a control's edge or up to 3 points outside it; a pixel more for the probe's
# rounded places.
readonly REACH=4

[[ -n $probe_exe ]] || fatal "no layout probe given"

# import waits for ever on a window that has gone.
shot() { kill -0 "$voran_pid" 2>/dev/null && timeout 10 import -window "$window_id" "$1"; }
signature() { identify -format '%#' "$1" 2>/dev/null; }
# changed A B: how many pixels differ between the two shots.
changed() { compare -metric AE "$1" "$2" null: 2>&1; }
# changed_box A B: "LEFT TOP RIGHT BOTTOM" (inclusive) around the pixels that differ.
changed_box() {
  convert "$1" "$2" -alpha off -compose difference -composite -threshold 0 -format '%@' info: |
    awk -F'[x+]' '{ print $3, $4, $3 + $1 - 1, $4 + $2 - 1 }'
}

# settled_shot FILE [PREVIOUS]: shots into FILE until one is the same as the one before it (and
# differs from the shot PREVIOUS), so the frames an input brings (a scroll into view) are all
# drawn; false, FILE holding the last shot, when that does not come within 5 seconds.
settled_shot() {
  local file=$1 before='' last=''
  [[ -n ${2:-} ]] && before=$(signature "$2")
  settled() {
    shot "$file" || fatal "VORAN is gone"
    local now
    now=$(signature "$file")
    [[ $now != "$before" && $now == "$last" ]] && return 0
    last=$now
    return 1
  }
  poll 5 settled
}

# geometry "CX CY W H": ImageMagick's WxH+X+Y of that place, centred as the probe gives it.
geometry() {
  local cx cy w h
  read -r cx cy w h <<<"$1"
  echo "${w}x${h}+$((cx - w / 2))+$((cy - h / 2))"
}
# crop FILE "CX CY W H" OUT: that place of the shot.
crop() { convert "$1" -crop "$(geometry "$2")" +repage "$3"; }
# around "CX CY W H": the same place with the mark's reach on every side.
around() {
  local cx cy w h
  read -r cx cy w h <<<"$1"
  echo "$cx $cy $((w + 2 * REACH)) $((h + 2 * REACH))"
}
# place_of NAME [stop] ID: "CX CY W H" of the widget named ID in the state NAME, or of its Tab
# stop; false when there is none.
place_of() {
  local file=$work/layout.$1
  shift
  awk -v key="$*" 'substr($0, 1, length(key) + 1) == key " " {
    n = split($0, f, " "); print f[n - 3], f[n - 2], f[n - 1], f[n]; found = 1; exit
  } END { exit !found }' "$file"
}
# stop_index ID: where ID comes in the first state's round of Tab stops.
stop_index() {
  local i
  for ((i = 0; i < ${#stops[@]}; i++)); do
    [[ ${stops[i]%% *} == "$1" ]] && echo "$i" && return 0
  done
  return 1
}

# space_copies WHAT PREVIOUS WANT: Space, then a pass when the clipboard's text, once it differs
# from PREVIOUS, is WANT.
space_copies() {
  local what=$1 text
  keys space
  if ! text=$(clipboard_changed "$2"); then
    fail "$what: the clipboard still holds the text before"
  elif [[ $text == "$3" ]]; then
    pass "$what (${#text} characters)"
  else
    fail "$what: the clipboard holds another text (${#text} characters)"
  fi
}

# covering NAME X Y: the widget of the state NAME that covers that window point, if any.
covering() {
  awk -v px="$2" -v py="$3" '
    $1 != "stop" && NF == 5 && px >= $2 - $4 / 2 && px <= $2 + $4 / 2 &&
      py >= $3 - $5 / 2 && py <= $3 + $5 / 2 { print $1; exit }' "$work/layout.$1"
}

clean_store
set_language en
# At start with the round of Tab; with 21 results, before and after opening the session.
layouts --print first --tab-stops
layouts --history 21 --print closed --open activity --print open --tab-stops
layouts --history 80 --open activity --print full --tab-stops
mapfile -t stops < <(awk '$1 == "stop" { print $2, $3, $4, $5, $6 }' "$work/layout.first")
((${#stops[@]} > 1)) || fatal "the probe gave no round of Tab stops"
oldest=$(awk '$1 == "stop" && $2 ~ /^history\/copy\// { id = $2 } END { print id }' \
  "$work/layout.open")
[[ $oldest == history/copy/20 ]] || fatal "the probe's round with 21 results ends at '$oldest'"
# The banner: the keyboard comes to VORAN, and nothing there takes the focus.
banner_x=240 banner_y=80
for state in first closed open; do
  what=$(covering "$state" "$banner_x" "$banner_y")
  [[ -z $what ]] || fatal "the banner's point is on $what in the state $state"
done

open_voran
banner="$((x + banner_x)) $((y + banner_y))"
click $banner
settled_shot "$work/unfocused.png" || fatal "the window does not come to rest"

# --- One round of Tab: a mark for each stop, where the probe places it, in reading order.
previous=$work/unfocused.png
order_ok=true line_bottom=-1 line_left=-1
for ((i = 0; i < ${#stops[@]}; i++)); do
  read -r id cx cy w h <<<"${stops[i]}"
  file=$work/stop$i.png
  keys Tab
  settled_shot "$file" "$previous"
  previous=$file
  count=$(changed "$work/unfocused.png" "$file")
  if [[ $count == 0 ]]; then
    fail "Tab $((i + 1)) to $id: the screen is the unfocused one"
    order_ok=false
    continue
  fi
  read -r left top right bottom < <(changed_box "$work/unfocused.png" "$file")
  # Around the probe's place: within the mark's reach outside it, and over the whole control.
  verdict=$(awk -v cx="$cx" -v cy="$cy" -v w="$w" -v h="$h" -v r="$REACH" \
    -v l="$left" -v t="$top" -v rt="$right" -v b="$bottom" 'BEGIN {
      x0 = cx - w / 2; y0 = cy - h / 2; x1 = cx + w / 2 - 1; y1 = cy + h / 2 - 1
      print (l >= x0 - r && t >= y0 - r && rt <= x1 + r && b <= y1 + r &&
             l <= x0 + 2 && t <= y0 + 2 && rt >= x1 - 2 && b >= y1 - 2) ? "around" : "off" }')
  box="$left,$top to $right,$bottom"
  if [[ $verdict == around ]]; then
    pass "Tab $((i + 1)) to $id: $count pixels changed, $box, around its place"
  else
    fail "Tab $((i + 1)) to $id: $count pixels changed, $box, not around $cx,$cy ${w}x$h"
  fi
  # Reading order on the screen: a line is what stands beside its first mark; the next mark
  # starts a lower line or stands to the right on the same one.
  centre=$(((top + bottom) / 2))
  if ((centre >= line_bottom)); then
    line_bottom=$bottom
  elif ((left <= line_left)); then
    order_ok=false
    fail "Tab $((i + 1)) to $id: its mark ($box) is not right of the one before on its line"
  fi
  line_left=$left
done
if $order_ok; then
  pass "the ${#stops[@]} marks come in reading order: top to bottom, left to right in a line"
fi

keys Tab
settled_shot "$work/round.png" "$previous"
count=$(changed "$work/stop0.png" "$work/round.png")
if [[ $count == 0 ]]; then
  pass "the Tab after the last stop comes round to the first: the same screen"
else
  fail "the Tab after the last stop: $count pixels differ from the first stop's screen"
fi

# --- With 21 results: Shift+Tab from no focus reaches the oldest row's Copy through the footer.
click $banner
held=$(clipboard_text)
startup=$(copied "$held") || fatal "nothing was copied at start"
# The second and the third result are kept: the full history below drops the rows before them.
keys ctrl+Return
second=$(copied "$startup") || fatal "nothing new was copied after Ctrl+Enter"
keys ctrl+Return
third=$(copied "$second") || fatal "nothing new was copied after the second Ctrl+Enter"
for ((i = 2; i < 20; i++)); do
  keys ctrl+Return
done
newest=$(copied "$third") || fatal "nothing new was copied after 20 Ctrl+Enter"
await_change "$x $y $width $height" click $(at closed section/activity) ||
  fatal "the Session section does not open"
click $banner
settled_shot "$work/session.png" || fatal "the window does not come to rest with the session open"
keys shift+Tab
settled_shot "$work/channel.png" "$work/session.png" ||
  fail "Shift+Tab from no focus changes nothing on the screen"
keys shift+Tab
settled_shot "$work/oldest.png" "$work/channel.png" ||
  fail "the second Shift+Tab changes nothing on the screen"
# The mark is on the oldest row, scrolled into view: back to the footer link, only the
# neighbourhood of the two changes.
oldest_place=$(place_of open stop "$oldest") || fatal "no Tab stop $oldest with 21 results"
oldest_place=$(around "$oldest_place")
keys Tab
settled_shot "$work/back.png" "$work/oldest.png" || fail "Tab back to the footer changes nothing"
area=$(geometry "$oldest_place")
crop "$work/oldest.png" "$oldest_place" "$work/oldest-row.png"
crop "$work/back.png" "$oldest_place" "$work/back-row.png"
count=$(changed "$work/oldest-row.png" "$work/back-row.png")
if [[ $count != 0 ]]; then
  pass "the second Shift+Tab marks the oldest row's Copy in view ($count pixels at $area)"
else
  fail "no mark at the oldest row's Copy ($area) after the second Shift+Tab"
fi
keys shift+Tab
settled_shot "$work/again.png" "$work/back.png" || fail "Shift+Tab from the footer changes nothing"
expect "pixels that differ when Shift+Tab comes back to the oldest row" 0 \
  "$(changed "$work/oldest.png" "$work/again.png")"
space_copies "Space on the oldest row's Copy copies the start-up result" "$newest" "$startup"

# --- A full history, the focus on its oldest row: a new result drops that row, and the row above
# moves down into its place. The places compared lie outside the status line, which the clear of
# the last copy may change meanwhile.
for ((i = 21; i < 80; i++)); do
  keys ctrl+Return
done
channel_place=$(place_of full channel) || fatal "the probe gave no footer link for a full history"
channel_place=$(around "$channel_place")
# The list's view: from the newest row's top, unscrolled, to the oldest's bottom, scrolled to.
newest_row=$(place_of full history/copy/0) || fatal "the probe gave no rows for a full history"
oldest_row=$(place_of full stop history/copy/79) || fatal "the probe's round misses the oldest row"
rows_place=$(awk -v width="$width" -v r="$REACH" -v a="$newest_row" -v b="$oldest_row" 'BEGIN {
  split(a, n, " "); split(b, o, " ")
  top = n[2] - n[4] / 2 - r; bottom = o[2] + o[4] / 2 + r
  print int(width / 2), int((top + bottom) / 2), width, int(bottom - top) }')
keys ctrl+Return
settled_shot "$work/dropped.png" || fatal "the window does not come to rest after the drop"
keys Tab
settled_shot "$work/after-drop.png" "$work/dropped.png" || fail "Tab after the drop changes nothing"
for shot in channel dropped after-drop; do
  crop "$work/$shot.png" "$channel_place" "$work/$shot-channel.png"
  crop "$work/$shot.png" "$rows_place" "$work/$shot-rows.png"
done
expect "pixels of the footer link that differ from its mark after Shift+Tab from no focus" 0 \
  "$(changed "$work/channel-channel.png" "$work/after-drop-channel.png")"
expect "pixels of the rows that Tab after the drop changed" 0 \
  "$(changed "$work/dropped-rows.png" "$work/after-drop-rows.png")"

# Once more from the footer link: Shift+Tab to the oldest row, the second result; a new result
# drops it, and Shift+Tab goes to the row that was above it, the third, which Space copies.
keys shift+Tab
settled_shot "$work/second.png" "$work/after-drop.png" || fail "Shift+Tab from the link changes nothing"
keys ctrl+Return
settled_shot "$work/dropped-again.png" "$work/second.png" ||
  fatal "the window does not come to rest after the second drop"
keys shift+Tab
settled_shot "$work/third.png" "$work/dropped-again.png" ||
  fail "Shift+Tab after the second drop changes nothing"
space_copies "Shift+Tab after the drop reaches the row that was above it: Space copies the third" \
  "$startup" "$third"
startup= second= third= newest=

# --- A changed length: leaving the field applies it, which puts the result out of date and
# disables Copy, standing before the field; Shift+Tab goes on past it to Create, and Space there
# makes a result of the typed length. A new start for the first state's places.
stop_voran
clean_store
open_voran
click $banner
settled_shot "$work/restart.png" || fatal "the window does not come to rest after the new start"
length_at=$(stop_index length) || fatal "no length field in the round of Tab stops"
create_at=$(stop_index create) || fatal "no Create in the round of Tab stops"
for ((i = 0; i <= length_at; i++)); do
  keys Tab
done
xdotool type 20
settled_shot "$work/typed.png" "$work/restart.png" || fatal "typing into the length changes nothing"
keys shift+Tab
settled_shot "$work/past-copy.png" "$work/typed.png" ||
  fail "Shift+Tab out of the changed length changes nothing"
read -r _ cx cy w h <<<"${stops[create_at]}"
create_place=$(around "$cx $cy $w $h")
crop "$work/stop$create_at.png" "$create_place" "$work/create-marked.png"
crop "$work/past-copy.png" "$create_place" "$work/create-now.png"
expect "pixels of Create that differ from its mark in the round, after Shift+Tab out of the length" \
  0 "$(changed "$work/create-marked.png" "$work/create-now.png")"
held=$(clipboard_text)
keys space
if text=$(copied "$held"); then
  expect "the length of the result Space made on Create" 20 "${#text}"
else
  fail "nothing new was copied after Space on Create"
fi
text= held=

stop_voran
clean_store
finish
