#!/usr/bin/env bash
# The page of VORAN.exe driven from X with xdotool at the places the layout probe names: each kind
# button makes its kind and the Copy button puts it on the clipboard (read with xclip); the probe's
# places are where VORAN.exe draws (the selected kind's border is the accent there); "hide" masks
# the value with the grid of squares and no text, "show" brings it back; Create makes a new value.
#   page_test.sh SCRIPTS_WINE VORAN_EXE HELPER_EXE SHIM_DIR PROBE_EXE
source "$(dirname "$0")/e2e_lib.sh"

readonly ACCENT='5FB3BA'
readonly BORDER='1E1E24'
readonly FIELD_FILL='111114'

click_widget() {
  local cx cy
  read -r cx cy _ _ <<<"${places[$1]}"
  click $((x + cx)) $((y + cy))
  sleep 0.15
}

# The clipboard's text once it differs from $1 (Wine serves it a moment after the copy).
clipboard_after() {
  local previous=$1 text i
  for i in $(seq 50); do
    text=$(clipboard_text) && [[ -n $text && $text != "$previous" ]] && break
    sleep 0.1
  done
  printf '%s' "$text"
}

# shot FILE: the window as it is now.
shot() { import -window "$window_id" "$1"; }

# pixels FILE X Y W H: "RRGGBB" per pixel of that part of the shot, row by row.
pixels() {
  convert "$1" -crop "$4x$5+$2+$3" +repage -depth 8 rgb:- |
    od -An -v -tx1 | tr -s ' \n' '\n\n' | grep -v '^$' | paste -d '' - - - | tr 'a-f' 'A-F'
}

# edge_share FILE CX CY W H COLOUR: how much of the rectangle's top and bottom edges has the
# colour, in percent (the lower of the two). The probe's places are rounded to whole pixels, so
# each edge is looked for a pixel either side of where it says.
edge_share() {
  local file=$1 cx=$2 cy=$3 w=$4 h=$5 colour=$6
  local left=$((cx - w / 2 - 2)) top=$((cy - h / 2 - 2))
  python3 - "$((w + 4))" "$((h + 4))" "$colour" 3< <(pixels "$file" "$left" "$top" "$((w + 4))" "$((h + 4))") <<'PY'
import sys, os
w, h, colour = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3]
rows = [line.strip() for line in os.fdopen(3)]
grid = [rows[r * w:(r + 1) * w] for r in range(h)]
def share(row):
    inside = grid[row][4:w - 4]
    return sum(p == colour for p in inside) * 100 // len(inside)
top = max(share(r) for r in (1, 2, 3))
bottom = max(share(r) for r in (h - 4, h - 3, h - 2))
print(min(top, bottom))
PY
}

# mask_check FILE X Y W H: "ok N" when every pixel of the area other than the field fill lies on a
# grid of 5 × 5 squares 6 apart, 3 rows of N columns; otherwise what broke it.
mask_check() {
  local file=$1
  python3 - "$4" "$5" "$FIELD_FILL" 3< <(pixels "$@") <<'PY'
import sys, os
w, h, fill = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3]
rows = [line.strip() for line in os.fdopen(3)]
lit = [(i % w, i // w) for i, p in enumerate(rows) if p != fill]
if not lit:
    print("nothing drawn"); sys.exit()
x0 = min(p[0] for p in lit); y0 = min(p[1] for p in lit)
off = [p for p in lit if (p[0] - x0) % 6 >= 5 or (p[1] - y0) % 6 >= 5 or p[1] - y0 >= 17]
if off:
    print("%d pixels off the grid of squares, e.g. %s" % (len(off), off[:3])); sys.exit()
columns = len({(p[0] - x0) // 6 for p in lit})
full = len(lit) == columns * 3 * 25
print("ok %d" % columns if full else "squares not whole: %d pixels for %d columns" % (len(lit), columns))
PY
}

clean_store
set_language en
open_voran

# --- Each kind button makes its kind; Copy puts it on the clipboard.
previous=
check_kind() {
  local kind=$1 pattern=$2 what=$3
  probe_state --kind "$kind"
  click_widget "kind/$kind"
  click_widget copy
  local text
  text=$(clipboard_after "$previous")
  if [[ $text =~ $pattern ]]; then
    pass "$kind: $what on the clipboard"
  else
    fail "$kind: want $what, got ${#text} characters"
  fi
  previous=$text
  last_text=$text
}
check_kind pin '^[0-9]{4}$' "4 digits"
check_kind hex '^[0-9a-f]{64}$' "64 lower-case hex digits"
check_kind urlsafe '^[A-Za-z0-9_-]{64}$' "64 URL-safe characters"
check_kind fernet '^[A-Za-z0-9_-]{43}=$' "44 URL-safe characters ending in ="
decoded=$(printf '%s' "$last_text" | basenc --base64url -d 2>/dev/null | wc -c)
expect "the Fernet key decodes to" 32 "$decoded"

# The probe's places are where VORAN.exe draws: the selected kind's border is the accent, the
# others' the plain border.
read -r cx cy w h <<<"${places[kind/fernet]}"
accent_drawn() {
  shot "$work/fernet.png"
  share=$(edge_share "$work/fernet.png" "$cx" "$cy" "$w" "$h" "$ACCENT")
  ((share >= 80))
}
poll 5 accent_drawn
((share >= 80)) && pass "the selected kind's border is the accent at the probe's place ($share %)" ||
  fail "the selected kind's border at the probe's place: $share % accent"
read -r cx cy w h <<<"${places[kind/pin]}"
share=$(edge_share "$work/fernet.png" "$cx" "$cy" "$w" "$h" "$BORDER")
((share >= 80)) && pass "another kind's border is the plain border ($share %)" ||
  fail "another kind's border at the probe's place: $share % border colour"

check_kind password '^.{32}$' "32 characters"
password=$last_text

# --- "hide" masks the value: squares and no text in the result box; "show" brings it back.
probe_state
[[ -n ${places[result_box]:-} ]] || fatal "the probe gave no result box"
read -r cx cy w h <<<"${places[result_box]}"
# The box's inside, a pixel clear of its stroke.
box="$((cx - w / 2 + 2)) $((cy - h / 2 + 2)) $((w - 4)) $((h - 4))"
shot "$work/shown.png"
shown=$(mask_check "$work/shown.png" $box)
[[ $shown != ok* ]] && pass "shown: the box holds text ($shown)" || fail "shown: the box holds only squares"
click_widget show_hide
# The mask settles from a flicker into its pattern.
masked_settled() {
  shot "$work/masked.png"
  masked=$(mask_check "$work/masked.png" $box)
  [[ $masked == "ok 32" ]]
}
poll 5 masked_settled
expect "masked: the box holds only the squares, one column per character" "ok 32" "$masked"
probe_state --hidden
click_widget show_hide
shown_back() {
  shot "$work/shown_again.png"
  cmp -s <(pixels "$work/shown.png" $box) <(pixels "$work/shown_again.png" $box)
}
if poll 5 shown_back; then
  pass "show brings the same value back"
else
  fail "the box after show differs from before hide"
fi

# --- Create makes a new value.
probe_state
click_widget create
click_widget copy
created=$(clipboard_after "$password")
[[ ${#created} == 32 && $created != "$password" ]] && pass "Create made a new 32-character password" ||
  fail "after Create: ${#created} characters, same as before: $([[ $created == "$password" ]] && echo yes || echo no)"
password=
created=

stop_voran
clean_store
finish
