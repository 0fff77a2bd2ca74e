#!/usr/bin/env bash
# Typed numbers and the keyboard in VORAN.exe, driven from X with xdotool at the places the
# layout probe gives and the copies read back with xclip: a length typed without Enter is used
# by Ctrl+Enter, and Tab ends the typing, so what is typed after it goes elsewhere.
#   keyboard_test.sh SCRIPTS_WINE VORAN_EXE HELPER_EXE SHIM_DIR PROBE_EXE
source "$(dirname "$0")/e2e_lib.sh"

export LC_ALL=C.UTF-8

[[ -n $probe_exe ]] || fatal "no layout probe given"

typed() {
  xdotool type --delay 80 "$1"
  sleep 0.2
}

clean_store
set_language en
# At start, and with a result of 100 characters (three lines), made as the steps below make it.
layouts --print first --type length=100 --click create --print long

open_voran
# The banner: the keyboard comes to VORAN, and nothing there takes the focus.
banner="$((x + 240)) $((y + 80))"
click $banner

# --- 100 typed into Length, no Enter: Ctrl+Enter creates with it, and the result can be copied.
double_click $(at first length)
typed 100
keys ctrl+Return
password=$(copied "") || fatal "nothing was copied after 100 and Ctrl+Enter"
expect "characters copied after typing 100 and Ctrl+Enter" 100 "${#password}"

# --- 20, Tab, 3: Tab ends the typing with 20, and the 3 goes to the next control, a button.
double_click $(at long length)
typed 20
keys Tab
typed 3
click $banner
click $(at long create)
previous=$password
password=$(copied "$previous") || fatal "nothing was copied after 20, Tab, 3 and Create"
expect "characters copied after typing 20, Tab, 3 and Create" 20 "${#password}"

stop_voran
finish
