#!/usr/bin/env bash
# The settings of VORAN.exe driven from X with xdotool at the places the layout probe gives, and
# the copies read back with xclip: a length typed and chosen by preset, hidden characters with
# their written-out view, the shell filter over many Creates, the PIN and HEX sizes, and the
# copy that is refused while the parameters are changed.
#   settings_test.sh SCRIPTS_WINE VORAN_EXE HELPER_EXE SHIM_DIR PROBE_EXE
source "$(dirname "$0")/e2e_lib.sh"

export LC_ALL=C.UTF-8
readonly ZERO_WIDTH_RE=$'[\u200B\u200C\u200D]'
readonly SHELL_CHARS_RE='["'"'"'\\$`!]'
readonly CREATES=30

[[ -n $probe_exe ]] || fatal "no layout probe given"

click_id() { click $(at "$1" "$2"); }

# type_into NAME ID TEXT: a double click on the field, the text, Enter.
type_into() {
  double_click $(at "$1" "$2")
  xdotool type --delay 80 "$3"
  sleep 0.2
  keys Return
}

clipboard() { clipboard_text; }

# copied PREVIOUS: Ctrl+Shift+C, then the clipboard once it differs from PREVIOUS (empty when it
# does not within 5 seconds).
copied() {
  local previous=$1 text i
  keys ctrl+shift+c
  for i in $(seq 50); do
    text=$(clipboard)
    if [[ -n $text && $text != "$previous" ]]; then
      printf '%s' "$text"
      return 0
    fi
    sleep 0.1
  done
  return 1
}

zero_width_count() { grep -o -P '[\x{200B}\x{200C}\x{200D}]' <<<"$1" | wc -l; }
visible() { sed -E "s/$ZERO_WIDTH_RE//g" <<<"$1"; }

# The horizontal extent of what is drawn in a window rectangle: "LEFT RIGHT" of the pixels that
# differ clearly from the rectangle's top-left pixel, or "none".
drawn_extent() {
  local w=$1 h=$2 left=$3 top=$4
  import -window "$window_id" -crop "${w}x${h}+${left}+${top}" +repage txt:- 2>/dev/null | awk '
    NR == 1 { next }
    {
      split($1, at, "[,:]")
      gsub(/[()]/, "", $2)
      split($2, c, ",")
      if (!have) { r = c[1]; g = c[2]; b = c[3]; have = 1 }
      d = (c[1] - r) ^ 2 + (c[2] - g) ^ 2 + (c[3] - b) ^ 2
      if (d > 40 * 40 * 3) {
        if (min == "" || at[1] < min) min = at[1]
        if (max == "" || at[1] > max) max = at[1]
      }
    }
    END { if (min == "") print "none"; else print min, max }'
}

footer_picture() { import -window "$window_id" -crop 480x44+0+656 +repage rgb:- 2>/dev/null | md5sum; }

# open_window: VORAN started anew (the Wine wrapper gives it a minute), its window placed, and
# the keyboard given to it by a click on the banner.
open_window() {
  open_voran
  click $((x + 240)) $((y + 80))
}

clean_store
set_language en
# The states the clicks below pass through, each after the ones before it. A password of 16 or
# 48 characters takes one line as the first one of 32 does: those states share places. PIN and
# HEX look as they do after a fresh start; a HEX token of 64 digits takes two lines, of 32 one.
layouts --print first --open advanced --print advanced --click hidden_enabled,create \
  --print hidden --click section/advanced --print advanced_closed --click kind/pin --print pin \
  --click kind/hex --print hex --click token_preset/16,create --print hex16
open_window

# --- The preset 16, Ctrl+Enter, Ctrl+Shift+C.
click_id first length_preset/16
keys ctrl+Return
password=$(copied "") || fatal "nothing was copied after the preset 16"
expect "characters copied after the preset 16" 16 "${#password}"

# --- A length typed: 48 and Enter, then the Create and Copy buttons.
type_into first length 48
click_id first create
click_id first copy
previous=$password
password=
for _ in $(seq 50); do
  password=$(clipboard)
  [[ -n $password && $password != "$previous" ]] && break
  sleep 0.1
done
expect "characters copied after typing 48" 48 "${#password}"

# --- Back to 32 with six hidden characters: the copy holds them between the visible ones.
click_id first length_preset/32
click_id first section/advanced
click_id advanced hidden_enabled
keys ctrl+Return
previous=$password
password=$(copied "$previous") || fatal "nothing was copied with hidden characters"
shown=$(visible "$password")
hidden=$(zero_width_count "$password")
expect "zero-width characters copied" 6 "$hidden"
expect "visible characters copied" 32 "${#shown}"
if [[ ${password:0:1} =~ $ZERO_WIDTH_RE || ${password: -1} =~ $ZERO_WIDTH_RE ]]; then
  fail "a zero-width character stands at an end of the copy"
else
  pass "the zero-width characters stand between visible ones"
fi

# The section "representation" writes them out: 32 characters and six escapes of six each take
# a line about 68 characters wide, where the visible characters alone take 32. With "advanced"
# closed its body lies within the first screenful.
click_id hidden section/advanced
click_id advanced_closed section/representation
read -r _ header_y < <(at advanced_closed section/representation)
# The section's body, once drawn.
line_drawn() {
  extent=$(drawn_extent 440 18 20 $((header_y - y + 14)))
  [[ $extent != none ]] && read -r left right <<<"$extent" && ((right - left > 50 * 6))
}
poll 5 line_drawn
if [[ $extent == none ]]; then
  fail "the section representation shows nothing"
else
  read -r left right <<<"$extent"
  # At 12 points a monospace character is some 6 pixels wide.
  if ((right - left > 50 * 6)); then
    pass "the section representation shows a line $((right - left)) pixels wide"
  else
    fail "the section representation shows a line only $((right - left)) pixels wide"
  fi
fi
click_id advanced_closed section/representation

# --- The shell filter: no copy of many Creates holds a filtered or a zero-width character.
stop_voran
open_window
click_id first section/advanced
click_id advanced shell_filter
bad=0
for ((i = 1; i <= CREATES; i++)); do
  keys ctrl+Return
  previous=$password
  password=$(copied "$previous") || { fail "Create $i with the shell filter copied nothing"; continue; }
  if [[ $password =~ $SHELL_CHARS_RE || $password =~ $ZERO_WIDTH_RE || ${#password} -ne 32 ]]; then
    bad=$((bad + 1))
  fi
done
expect "filtered passwords with a filtered or hidden character, or not 32 long" 0 "$bad"

# --- A PIN of the preset 8.
stop_voran
open_window
click_id first kind/pin
click_id pin length_preset/8
keys ctrl+Return
previous=$password
password=$(copied "$previous") || fatal "no PIN was copied"
if [[ $password =~ ^[0-9]{8}$ ]]; then
  pass "an 8-digit PIN copied"
else
  fail "the PIN copied is not 8 digits (${#password} characters)"
fi

# --- HEX of 16 random bytes.
click_id first kind/hex
click_id hex token_preset/16
keys ctrl+Return
previous=$password
password=$(copied "$previous") || fatal "no HEX token was copied"
if [[ $password =~ ^[0-9a-f]{32}$ ]]; then
  pass "32 hex digits copied"
else
  fail "the HEX token copied is not 32 hex digits (${#password} characters)"
fi

# --- Parameters changed and not applied: Ctrl+Shift+C copies nothing and the status says why.
# The clipboard holds a text of xclip's first: a copy would replace it. xclip serves it to one
# reader and ends, or ends when a copy takes the clipboard.
# The result's heading, left of its show/hide toggle, says "previous settings" once the click
# is taken; only then is the status line read.
read -r toggle_cx toggle_cy toggle_w _ < <(awk '$1 == "show_hide" { print $2, $3, $4 }' "$work/layout.hex16")
heading="$((x + 24)) $((y + toggle_cy - 10)) $((toggle_cx - toggle_w / 2 - 28)) 20"
await_change "$heading" click_id hex16 token_preset/64 || fail "the preset 64 changed no parameter"
printf 'not copied' | xclip -selection clipboard -loops 1
before=$(footer_picture)
keys ctrl+shift+c
footer_changed() { [[ $(footer_picture) != "$before" ]]; }
poll 5 footer_changed
# The status line says the copy was refused; had it copied, that was in the same frame. Nothing
# else to wait for but a moment for Wine to take the X selection.
sleep 0.5
# No secret goes into the log: the texts are compared, never shown.
if [[ $(clipboard) == "not copied" ]]; then
  pass "nothing was copied while the parameters are changed"
else
  fail "a copy was made while the parameters are changed"
fi
after=$(footer_picture)
if [[ $before != "$after" ]]; then
  pass "the status line changed with the refused copy"
else
  fail "the status line stayed as it was after the refused copy"
fi

password=
previous=
stop_voran
clean_store
finish
