#!/usr/bin/env bash
# Borders on the pixel grid: at 1 pixel per point the accent border of the selected kind button
# and of Create is one pixel of exactly the accent on all four sides, though the kind row's
# buttons start and end at fractions of a point. Read from screenshots of VORAN.exe where the
# layout probe places the buttons; once for the kind selected at start (its left edge whole, its
# right edge a fraction) and once for one in the middle of the row (both edges fractions).
#   pixel_grid_test.sh SCRIPTS_WINE VORAN_EXE HELPER_EXE SHIM_DIR PROBE_EXE
source "$(dirname "$0")/e2e_lib.sh"

readonly ACCENT='5FB3BA'

# import waits for ever on a window that has gone.
shot() { kill -0 "$voran_pid" 2>/dev/null && timeout 10 import -window "$window_id" "$1"; }

# ring_check FILE CX CY W H: "ok L T R B" when, within two pixels of where the probe's (rounded)
# place says, a rectangle of that size has every pixel of its four sides exactly the accent and
# none of the accent just inside or outside them; otherwise what each side holds.
ring_check() {
  local file=$1 cx=$2 cy=$3 w=$4 h=$5
  local margin=4
  local left=$((cx - w / 2 - margin)) top=$((cy - h / 2 - margin))
  local cw=$((w + 2 * margin)) ch=$((h + 2 * margin))
  python3 - "$cw" "$ch" "$w" "$h" "$margin" "$ACCENT" "$left" "$top" 3< <(
    convert "$file" -crop "${cw}x${ch}+${left}+${top}" +repage -depth 8 rgb:- |
      od -An -v -tx1 | tr -s ' \n' '\n\n' | grep -v '^$' | paste -d '' - - - | tr 'a-f' 'A-F'
  ) <<'PY'
import os, sys
from collections import Counter
cw, ch, w, h, margin = map(int, sys.argv[1:6])
accent, x0, y0 = sys.argv[6], int(sys.argv[7]), int(sys.argv[8])
cells = [line.strip() for line in os.fdopen(3)]
grid = [cells[r * cw:(r + 1) * cw] for r in range(ch)]

def row(y, a, b): return [grid[y][x] for x in range(a, b + 1)]
def col(x, a, b): return [grid[y][x] for y in range(a, b + 1)]
def share(pixels): return sum(p == accent for p in pixels) / len(pixels)

# Each side where the accent is strongest along the middle of that side; with none, where the
# probe's place says.
mid_x = (margin + 4, cw - margin - 5)
mid_y = (margin + 4, ch - margin - 5)
def best(expected, key):
    lines = range(expected - 3, expected + 4)
    return max(lines, key=lambda i: (share(key(i)), -abs(i - expected)))
top = best(margin, lambda y: row(y, *mid_x))
bottom = best(ch - 1 - margin, lambda y: row(y, *mid_x))
left = best(margin, lambda x: col(x, *mid_y))
right = best(cw - 1 - margin, lambda x: col(x, *mid_y))

sides = {
    "top": row(top, left, right), "bottom": row(bottom, left, right),
    "left": col(left, top, bottom), "right": col(right, top, bottom),
}
# One pixel wide: no accent on the lines beside each side (the caption sits far inside).
beside = {
    "above the top": row(top - 1, left, right) if top > 0 else [],
    "under the top": row(top + 1, left + 1, right - 1),
    "above the bottom": row(bottom - 1, left + 1, right - 1),
    "below the bottom": row(bottom + 1, left, right) if bottom + 1 < ch else [],
    "left of the left": col(left - 1, top, bottom) if left > 0 else [],
    "right of the left": col(left + 1, top + 1, bottom - 1),
    "left of the right": col(right - 1, top + 1, bottom - 1),
    "right of the right": col(right + 1, top, bottom) if right + 1 < cw else [],
}
problems = []
for name, pixels in sides.items():
    if share(pixels) < 1:
        common = ", ".join("#%s x%d" % item for item in Counter(pixels).most_common(3))
        problems.append("%s side %d/%d accent (%s)" % (name, sum(p == accent for p in pixels),
                                                       len(pixels), common))
for name, pixels in beside.items():
    if accent in pixels:
        problems.append("accent %s" % name)
size = (right - left + 1, bottom - top + 1)
if abs(size[0] - w) > 1 or abs(size[1] - h) > 1:
    problems.append("found %dx%d where the probe says %dx%d" % (size + (w, h)))
if problems:
    print("; ".join(problems))
else:
    print("ok %d %d %d %d" % (x0 + left, y0 + top, x0 + right, y0 + bottom))
PY
}

# check_ring WHAT FILE ID: the ring check of the widget named ID in the last probed state.
check_ring() {
  local what=$1 file=$2 cx cy w h result
  read -r cx cy w h <<<"${places[$3]}"
  result=$(ring_check "$file" "$cx" "$cy" "$w" "$h")
  if [[ $result == ok* ]]; then
    pass "$what: one pixel of #$ACCENT on all four sides (${result#ok })"
  else
    fail "$what: $result"
  fi
}

clean_store
set_language en
open_voran
# The pointer away from the window, so nothing is hovered.
pointer_to $((x + width + 20)) $((y + height / 2))

probe_state
shot "$work/start.png"
check_ring "the kind selected at start" "$work/start.png" kind/password
check_ring "Create" "$work/start.png" create

probe_state --kind urlsafe
read -r cx cy _ _ <<<"${places[kind/urlsafe]}"
click $((x + cx)) $((y + cy))
pointer_to $((x + width + 20)) $((y + height / 2))
# The click's frames show the new selection; the checks read the last shot taken.
urlsafe_selected() {
  shot "$work/urlsafe.png" || fatal "VORAN is gone"
  read -r cx cy w h <<<"${places[kind/urlsafe]}"
  [[ $(ring_check "$work/urlsafe.png" "$cx" "$cy" "$w" "$h") == ok* ]]
}
poll 5 urlsafe_selected
check_ring "the kind selected in the middle of the row" "$work/urlsafe.png" kind/urlsafe
check_ring "Create after that" "$work/urlsafe.png" create

stop_voran
clean_store
finish
