#!/usr/bin/env bash
# Reads the resources back out of a built VORAN.exe and checks them: the icon group Explorer
# shows (ten PNG images, 16 to 256 pixels), the version block of the file's properties, and the
# application manifest. Prints one line per check and exits 1 when any fails.
#   check_resources.sh VORAN.exe
# Needs wrestool (icoutils), od and iconv; python3 for the manifest's XML.
set -uo pipefail

exe=${1:-}
if [[ -z $exe || ! -f $exe ]]; then
  echo "usage: check_resources.sh VORAN.exe" >&2
  exit 2
fi
if ! command -v wrestool >/dev/null; then
  echo "check_resources: wrestool is missing (scripts/setup installs icoutils)" >&2
  exit 2
fi

source "$(dirname "$0")/../../scripts/lib/checks.sh"
pass_mark='ok  ' fail_mark=FAIL
# check DESCRIPTION COMMAND...: one line for the outcome of the command.
check() {
  local what=$1
  shift
  if "$@"; then pass "$what"; else fail "$what"; fi
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Unsigned integers at a byte offset of a file, little- or big-endian.
le() { od -An -v -tu"$3" --endian=little -j "$2" -N "$3" "$1" | tr -d ' \n'; }
be() { od -An -v -tu"$3" --endian=big -j "$2" -N "$3" "$1" | tr -d ' \n'; }
hex_of_file() { od -An -v -tx1 "$1" | tr -d ' \n'; }
# A text as the version block stores it: UTF-16LE with its terminating zero, in hex.
utf16_hex() { printf '%s' "$1" | iconv -f UTF-8 -t UTF-16LE | od -An -v -tx1 | tr -d ' \n'; printf 0000; }

# --- Icon group 1: the exe's icon ----------------------------------------------------------------
expected_sizes="16 20 24 32 40 48 64 96 128 256"
group=$work/group.bin
if ! wrestool -x --raw --type=14 --name=1 "$exe" >"$group" 2>/dev/null || [[ ! -s $group ]]; then
  fail "icon group 1 exists"
else
  pass "icon group 1 exists"
  count=$(le "$group" 4 2)
  check "icon group has 10 images (has $count)" test "$count" -eq 10
  sizes=()
  for ((i = 0; i < count; i++)); do
    entry=$((6 + 14 * i))
    width=$(le "$group" "$entry" 1)
    height=$(le "$group" $((entry + 1)) 1)
    bits=$(le "$group" $((entry + 6)) 2)
    stored=$(le "$group" $((entry + 8)) 4)
    id=$(le "$group" $((entry + 12)) 2)
    # 256 is written as 0.
    ((width == 0)) && width=256
    ((height == 0)) && height=256
    sizes+=("$width")
    image=$work/icon_$id.bin
    problem=
    if ((width != height)); then
      problem="group says ${width}x${height}"
    elif ((bits != 32)); then
      problem="group says $bits bits per pixel"
    elif ! wrestool -x --raw --type=3 --name="$id" "$exe" >"$image" 2>/dev/null; then
      problem="icon $id is missing"
    elif [[ $(od -An -v -tx1 -N 8 "$image" | tr -d ' \n') != 89504e470d0a1a0a ]]; then
      problem="not a PNG"
    elif [[ $(be "$image" 16 4) != "$width" || $(be "$image" 20 4) != "$height" ]]; then
      problem="the PNG is $(be "$image" 16 4)x$(be "$image" 20 4)"
    elif [[ $(le "$image" 24 1) != 8 || $(le "$image" 25 1) != 6 ]]; then
      problem="the PNG has bit depth $(le "$image" 24 1), colour type $(le "$image" 25 1)"
    elif [[ $(stat -c %s "$image") != "$stored" ]]; then
      problem="the group says $stored bytes, the image has $(stat -c %s "$image")"
    fi
    if [[ -z $problem ]]; then
      pass "icon ${width}x${height}: PNG, 8-bit RGBA, 32 bits per pixel"
    else
      fail "icon ${width}x${height}: $problem"
    fi
  done
  found_sizes=$(printf '%s\n' "${sizes[@]}" | sort -n | tr '\n' ' ')
  check "icon sizes are $expected_sizes (are ${found_sizes% })" \
    test "${found_sizes% }" = "$expected_sizes"
fi

# --- Version block ---------------------------------------------------------------------------------
version=$work/version.bin
if ! wrestool -x --raw --type=16 --name=1 "$exe" >"$version" 2>/dev/null || [[ ! -s $version ]]; then
  fail "version block 1 exists"
else
  pass "version block 1 exists"
  hex=$(hex_of_file "$version")
  # VS_FIXEDFILEINFO: signature, structure version, then file and product version, most
  # significant word first: 0,1 and 2,0.
  fixed=${hex#*bd04effe}
  check "FILEVERSION 0,1,2,0" test "${fixed:8:16}" = 0100000000000200
  check "PRODUCTVERSION 0,1,2,0" test "${fixed:24:16}" = 0100000000000200
  check "string table 040904B0" grep -q "$(utf16_hex 040904B0)" <<<"$hex"
  # Each value follows its key's zero, padded to four bytes.
  has_value() { [[ $hex =~ $(utf16_hex "$1")(0000)?$(utf16_hex "$2") ]]; }
  while IFS='=' read -r key value; do
    check "$key is \"$value\"" has_value "$key" "$value"
  done <<'STRINGS'
ProductName=VORAN
CompanyName=tamsik prod.
FileDescription=VORAN — Password & Key Generator
FileVersion=0.1.2
ProductVersion=0.1.2
OriginalFilename=VORAN.exe
InternalName=VORAN
STRINGS
  check "translation 0x0409, 1200" grep -Eq "$(utf16_hex Translation)(0000)?0904b004" <<<"$hex"
fi

# --- Manifest --------------------------------------------------------------------------------------
manifest=$work/manifest.xml
if ! wrestool -x --raw --type=24 --name=1 "$exe" >"$manifest" 2>/dev/null || [[ ! -s $manifest ]]; then
  fail "manifest 1 exists"
else
  pass "manifest 1 exists"
  check "manifest is UTF-8" iconv -f UTF-8 -t UTF-8 "$manifest" -o /dev/null
  check "manifest declares encoding UTF-8" grep -q '^<?xml [^>]*encoding="UTF-8"' "$manifest"
  check "manifest is well-formed XML" \
    python3 -c 'import sys, xml.dom.minidom; xml.dom.minidom.parse(sys.argv[1])' "$manifest"
  flat=$(tr '\n' ' ' <"$manifest")
  element() { grep -o "<$1[[:space:]][^>]*>" <<<"$flat" | head -1; }
  identity=$(element assemblyIdentity)
  for attribute in 'name="tamsik.VORAN"' 'version="0.1.2.0"' 'type="win32"' \
    'processorArchitecture="amd64"'; do
    check "assemblyIdentity $attribute" grep -qF " $attribute" <<<"$identity"
  done
  level=$(element requestedExecutionLevel)
  for attribute in 'level="asInvoker"' 'uiAccess="false"'; do
    check "requestedExecutionLevel $attribute" grep -qF " $attribute" <<<"$level"
  done
  setting() { grep -Eq "<$1( [^>]*)?>[[:space:]]*$2[[:space:]]*</$1>" <<<"$flat"; }
  check "dpiAwareness PerMonitorV2" setting dpiAwareness PerMonitorV2
  check "dpiAware true/pm" setting dpiAware true/pm
  check "longPathAware true" setting longPathAware true
  check "supportedOS Windows 10" \
    grep -qF '<supportedOS Id="{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"/>' <<<"$flat"
fi

if ((failures > 0)); then
  echo "check_resources: $failures of $checks checks failed for $exe"
  exit 1
fi
echo "check_resources: all $checks checks passed for $exe"
