#!/usr/bin/env bash
# Tests that run at once under `ctest -j` must not share the X display's screen or its
# clipboard: every test whose script (or a file it sources) reads or writes the clipboard with
# xclip holds the lock "clipboard", and every one that looks at or drives the screen (xdotool,
# xwininfo, xprop, import) holds "display-window". Reads the build's test list from ctest.
#   check_x_locks.sh CTEST BUILD_DIR
set -uo pipefail

work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT
# Listed from a folder of our own that takes in the build's tests: ctest writes its logs where it
# runs, and this check runs inside the build's own test run.
build=$(cd "$2" && pwd) || exit 1
printf 'subdirs("%s")\n' "$build" >"$work/CTestTestfile.cmake"
"$1" --test-dir "$work" --show-only=json-v1 >"$work/tests.json" || exit 1
python3 - "$work/tests.json" "$0" <<'PY'
import json
import os
import re
import sys

NEEDS = {
    "clipboard": re.compile(r"\bxclip\b"),
    "display-window": re.compile(r"\b(xdotool|xwininfo|xprop)\b|\bimport -window\b"),
}

def text_of(script):
    """The script and the files beside it that it sources."""
    with open(script, encoding="utf-8") as f:
        text = f.read()
    for name in re.findall(r"^source \"\$\(dirname \"\$0\"\)/([^\"]+)\"", text, re.MULTILINE):
        text += text_of(os.path.join(os.path.dirname(script), name))
    return text

checked = failures = 0
with open(sys.argv[1], encoding="utf-8") as f:
    tests = json.load(f)["tests"]
for test in tests:
    # This check's own script names the tools it looks for.
    scripts = [part for part in test.get("command", [])
               if part.endswith(".sh") and not os.path.samefile(part, sys.argv[2])]
    if not scripts:
        continue
    text = "".join(text_of(script) for script in scripts)
    locks = set()
    for prop in test.get("properties", []):
        if prop["name"] == "RESOURCE_LOCK":
            locks.update(prop["value"])
        if prop["name"] == "RUN_SERIAL" and prop["value"]:
            locks.update(NEEDS)
    for lock, use in NEEDS.items():
        if use.search(text):
            checked += 1
            if lock not in locks:
                failures += 1
                print(f"FAIL: {test['name']} uses what the lock {lock} guards, without it")
if checked == 0:
    print("FAIL: no test of the list uses the display or the clipboard")
    sys.exit(1)
if failures:
    sys.exit(1)
print(f"PASS: {checked} uses of the display or the clipboard, each under its lock")
PY
