#!/usr/bin/env bash
# An executable of ours must need no DLL beyond Windows' own: no libstdc++, libgcc or winpthread.
set -euo pipefail
objdump=${OBJDUMP:-x86_64-w64-mingw32-objdump}
for exe in "$@"; do
  dlls=$("$objdump" -p "$exe" | sed -n 's/^[[:space:]]*DLL Name: //p')
  echo "$(basename "$exe"): $(echo $dlls)"
  if grep -i -E 'libstdc|libgcc|winpthread' <<<"$dlls"; then
    echo "$(basename "$exe") needs a runtime DLL" >&2
    exit 1
  fi
done
