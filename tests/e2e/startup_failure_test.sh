#!/usr/bin/env bash
# VORAN on a driver below OpenGL 2.1 (Mesa told to report 1.4): a message box captioned "VORAN"
# in the stored language, then exit code 1 and an "Error: " line on stderr. And on exactly 2.1 it
# runs, with its shaders in GLSL 1.20: the window opens and closes cleanly.
#   startup_failure_test.sh SCRIPTS_WINE VORAN_EXE HELPER_EXE SHIM_DIR
source "$(dirname "$0")/e2e_lib.sh"

english='VORAN could not start. The interface requires an OpenGL 2.1 or newer driver.'
russian='Не удалось открыть VORAN. Для интерфейса нужен драйвер с поддержкой OpenGL 2.1 или новее.'

# expect_failure CODE WANT_TEXT
expect_failure() {
  local code=$1 want=$2 box text
  set_language "$code"
  start_voran MESA_GL_VERSION_OVERRIDE=1.4
  box=$(wait_for_x_window '^VORAN$' 30) || fatal "$code: no message box appeared ($(cat "$work/stderr"))"
  pass "$code: a window captioned VORAN appeared"
  text=$(helper message-box)
  expect "$code: message text" "$want" "$text"
  expect "$code: the program's window stays closed" "" \
    "$(xdotool search --onlyvisible --name 'tamsik prod' 2>/dev/null)"
  # Return presses the box's one button, which has the focus.
  xdotool windowfocus --sync "$box" 2>/dev/null
  xdotool key --window "$box" Return
  wait_exit 20
  local exit_code=$?
  if ((exit_code == 124)); then
    # A key the box did not take: its button, clicked, ends it too.
    fail "$code: Return did not dismiss the box"
    stop_voran
    return
  fi
  expect "$code: exit code" 1 "$exit_code"
  local lines
  lines=$(tr -d '\r' <"$work/stderr")
  if [[ $lines == Error:\ *OpenGL*1.4* && $(wc -l <<<"$lines") -eq 1 ]]; then
    pass "$code: stderr: $lines"
  else
    fail "$code: stderr is not one 'Error: ' line naming the version: '$lines'"
  fi
}

expect_failure en "$english"
expect_failure ru "$russian"
# Anything but exactly "en" is Russian.
expect_failure EN "$russian"

# Exactly 2.1 is enough.
clean_store
start_voran MESA_GL_VERSION_OVERRIDE=2.1
window_id=$(wait_for_x_window 'tamsik prod' 30) || fatal "2.1: no window appeared ($(cat "$work/stderr"))"
pass "2.1: the window appeared"
# A frame drawn before closing: by then a shader the driver refused shows on stderr.
wait_drawn "$window_id" || fail "2.1: the window drew nothing"
expect "2.1: close" ok "$(helper close)"
wait_exit 20
expect "2.1: exit code" 0 "$?"
expect "2.1: stderr" "" "$(cat "$work/stderr")"
clean_store

finish
