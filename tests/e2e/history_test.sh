#!/usr/bin/env bash
# The session history of VORAN.exe, driven from X with xdotool at the places the layout probe
# gives: three passwords made with Ctrl+Enter, the oldest row's Copy, a masked row's Copy, the
# clipboard empty 30 s after a history copy, then Clear, after which the current result still
# copies. The clipboard is read with xclip.
#   history_test.sh SCRIPTS_WINE VORAN_EXE HELPER_EXE SHIM_DIR PROBE_EXE
source "$(dirname "$0")/e2e_lib.sh"

title_pattern='tamsik prod'
[[ -n $probe_exe ]] || fatal "no layout probe given"

clipboard() { clipboard_text; }
# key KEYS: to VORAN's window (xdotool's complaint about Xvfb's focus is noise here).
key() { xdotool key "$1" 2>/dev/null; }

# same WHAT WANT GOT: like expect, without printing the texts, which are secrets.
same() {
  if [[ $3 == "$2" ]]; then pass "$1"; else fail "$1: ${#3} characters, not the ${#2} expected"; fi
}

# wait_clipboard_not TEXT: the clipboard once it holds something other than TEXT (5 s at most).
wait_clipboard_not() {
  local now
  for _ in $(seq 50); do
    now=$(clipboard)
    [[ -n $now && $now != "$1" ]] && break
    sleep 0.1
  done
  printf '%s' "$now"
}

# at NAME LINES: "X Y" on the screen of the widget NAME in the probe's LINES.
at() {
  awk -v id="$1" -v x="$x" -v y="$y" '$1 == id { print x + $2, y + $3; found = 1 } END { exit !found }' <<<"$2"
}
# area NAME LINES: "X Y W H" on the screen of the rectangle of NAME in the probe's LINES.
area() {
  awk -v id="$1" -v x="$x" -v y="$y" '
    $1 == id { print x + $2 - int($4 / 2), y + $3 - int($5 / 2), $4, $5; found = 1 }
    END { exit !found }' <<<"$2"
}

# The window is made taller than at start, so the open list lies on the first screenful under
# the settings.
readonly SIZE=480x900
# Three states, all reached the same way in VORAN.exe below.
closed=$(probe --size $SIZE --history 3) || fatal "probe failed"
opened=$(probe --size $SIZE --history 3 --open activity) || fatal "probe failed"
masked=$(probe --size $SIZE --history 3 --open activity --hidden) || fatal "probe failed"
copy_rows=$(grep -c '^history/copy/' <<<"$opened")
expect "rows the probe sees with three results" 3 "$copy_rows"

clean_store
set_language en
start_voran
window_id=$(wait_for_x_window "$title_pattern" 30) || fatal "no window ($(cat "$work/stderr"))"
xdotool windowsize --sync "$window_id" "${SIZE%x*}" "${SIZE#*x}"
read -r width height x y < <(x_geometry "$window_id")
expect "the window's size for the history" "${SIZE%x*} ${SIZE#*x}" "$width $height"
wait_drawn "$window_id" || fatal "the window drew nothing"
result_box=$(area result_box "$closed") || fatal "no result box in the probe"
pointer_to $((x + 240)) $((y + 60))

# --- The first password, then two more: the history holds three.
key ctrl+shift+c
first=$(wait_clipboard_not "")
((${#first} == 32)) || fail "the first password: ${#first} characters on the clipboard"
# Each new password shows in the result box before the next key.
await_change "$result_box" key ctrl+Return || fail "the second password did not show"
await_change "$result_box" key ctrl+Return || fail "the third password did not show"
key ctrl+shift+c
third=$(wait_clipboard_not "$first")
if [[ ${#third} == 32 && $third != "$first" ]]; then
  pass "three passwords made, the newest on the clipboard"
else
  fail "the third password: '${#third}' characters, same as the first: $([[ $third == "$first" ]] && echo yes || echo no)"
fi

# --- Open "Session / 3"; the oldest row's Copy puts the first password back.
read -r sx sy < <(at section/activity "$closed") || fatal "no section in the probe"
oldest_row=$(area history/copy/2 "$opened") || fatal "no third row in the probe"
await_change "$oldest_row" click "$sx" "$sy" || fail "the section did not open where the probe says"
read -r cx cy < <(at history/copy/2 "$opened")
click "$cx" "$cy"
same "the oldest row's Copy gives the first password" "$first" "$(wait_clipboard_not "$third")"

# --- Masked, a row's Copy still copies the real text.
read -r hx hy < <(at show_hide "$opened") || fatal "no show/hide toggle in the probe"
await_change "$result_box" click "$hx" "$hy" || fail "the result box was not masked"
read -r cx cy < <(at history/copy/0 "$masked") || fatal "no first row in the probe"
click "$cx" "$cy"
same "a masked row's Copy gives the real text" "$third" "$(wait_clipboard_not "$first")"
# Counted from once the copy is seen, which is after VORAN made it however late it took the
# click, and in microseconds: a whole second's reading could leave the clear a fraction of one.
copied_at=${EPOCHREALTIME//[!0-9]/}
copied_state=$(helper clipboard)

# --- 30 s after that history copy the clipboard is empty (VORAN clears it; no input meanwhile).
pointer_to $((x + 240)) $((y + 60))
while ((${EPOCHREALTIME//[!0-9]/} < copied_at + 31000000)); do
  sleep 0.2
done
text=$(clipboard)
if (($? == 124)); then
  fail "the clipboard's owner did not answer 31 s after the history copy"
else
  same "the clipboard is empty 31 s after the history copy" "" "$text"
  # Whether VORAN left its copy there, someone else wrote since, or only X still serves it.
  [[ -z $text ]] || echo "  Wine's clipboard: $(helper clipboard); after the copy: $copied_state"
fi
text=

# --- Clear: the list is gone and the title has another number; the current result still copies.
read -r kx ky < <(at history/clear "$masked") || fatal "no Clear in the probe"
header_before=$work/header_before.png
header_after=$work/header_after.png
read -r _ header_y header_w header_h < <(awk '$1 == "section/activity" { print $2, $3, $4, $5 }' <<<"$masked")
crop="${header_w}x${header_h}+$((sx - header_w / 2))+$((y + header_y - header_h / 2))"
import -window root -crop "$crop" "$header_before" 2>/dev/null
await_change "$((sx - header_w / 2)) $((y + header_y - header_h / 2)) $header_w $header_h" click "$kx" "$ky"
import -window root -crop "$crop" "$header_after" 2>/dev/null
changed=$(compare -metric AE "$header_before" "$header_after" null: 2>&1)
if [[ $changed =~ ^[0-9]+$ ]] && ((changed > 0)); then
  pass "the section's title changed with Clear ($changed pixels)"
else
  fail "the section's title after Clear: '$changed' pixels changed"
fi
# Where the newest row's Copy was, nothing copies any more: nothing to wait for but a while.
printf 'marker' | xclip -selection clipboard
click "$cx" "$cy"
sleep 0.5
expect "the clipboard after a click where a row was" marker "$(clipboard)"
key ctrl+shift+c
same "the current result still copies after Clear" "$third" "$(wait_clipboard_not marker)"

helper close >/dev/null
wait_exit 20
expect "exit code" 0 "$?"
expect "stderr" "" "$(cat "$work/stderr")"
first=
third=
clean_store
finish
