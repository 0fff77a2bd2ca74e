#!/usr/bin/env bash
# The stored interface language against Wine's real registry: what the language switch writes to
# HKCU\Software\VORAN, what load_language makes of values planted there with reg.exe, and the
# switch's status line when the key cannot be written. Leaves the key deleted.
#   language_registry_test.sh SCRIPTS_WINE LANGUAGE_DRIVER_EXE SHIM_DIR
set -uo pipefail

wine=$1
driver=$2
# The ProcessPrng stand-in of this build, unless the caller chose one.
export VORAN_WINE_SHIM_DIR=${VORAN_WINE_SHIM_DIR:-$3}

key='HKCU\Software\VORAN'
# The letter ё as UTF-8 bytes, so that a look-alike cannot pass.
yo=$'\xd1\x91'
stored_en='Interface language: English.'
stored_ru='Язык интерфейса: русский.'
not_stored_en='Language was not saved; it will reset on restart.'
not_stored_ru="Язык не сохран${yo}н; после перезапуска сбросится."

source "$(dirname "$0")/../../scripts/lib/checks.sh"

# Wine's messages go to a file: a wineserver started by a call inherits its stderr, and a pipe it
# holds open would keep each $(...) waiting until the server exits.
log=$(mktemp) || exit 1
# Every Wine call is bounded here as well as in scripts/wine; Windows line ends are dropped.
run() {
  timeout --kill-after=5 40 "$wine" "$@" 2>>"$log" | tr -d '\r'
}
reg() { run reg.exe "$@" >/dev/null; }

# "TYPE DATA" of the stored value as reg.exe shows it; empty when there is none.
stored_value() {
  run reg.exe query "$key" /v Language |
    sed -n -E 's/^ +Language +(REG_[A-Z_]+) *(.*)$/\1 \2/p'
}

# Type 1 is REG_SZ; 6 bytes are two UTF-16 units and the terminator.
expect_raw() {
  local want=$1 what=$2 got
  got=$(run "$driver" raw)
  if [[ $got == "$want" ]]; then pass "$what: type and size $want"; else fail "$what: want type and size '$want', got '$got'"; fi
}

expect_load() {
  local want=$1 what=$2 got
  got=$(run "$driver" load)
  if [[ $got == "$want" ]]; then pass "$what -> $want"; else fail "$what: want $want, got '$got'"; fi
}

# expect_switch FROM WANT_LINE WANT_STATUS WHAT
expect_switch() {
  local from=$1 want=$2 want_status=$3 what=$4 out
  out=$(run "$driver" switch-from "$from")
  if [[ $out == "$want"$'\n'"$want_status" ]]; then
    pass "$what: $want, '$want_status'"
  else
    fail "$what: want '$want' and '$want_status', got '$out'"
  fi
}

expect_stored() {
  local want=$1 what=$2 got
  got=$(stored_value)
  if [[ $got == "$want" ]]; then pass "$what: $want"; else fail "$what: want '$want', got '$got'"; fi
}

# plant TYPE DATA: the value as reg.exe writes it.
plant() {
  reg add "$key" /v Language /t "$1" /d "$2" /f || fail "reg add $1 '$2' failed"
}

remove_key() {
  # A key left unwritable cannot be deleted.
  run "$driver" allow-write >/dev/null
  reg delete "$key" /f
}

cleanup() {
  remove_key
  if ((failures > 0)); then
    echo "Wine said:"
    tail -20 "$log"
  fi
  rm -f "$log"
}
trap cleanup EXIT

if ! run reg.exe "/?" >/dev/null; then
  fail "Wine does not run reg.exe"
  exit 1
fi
remove_key
if run reg.exe query "$key" >/dev/null; then
  fail "the key is still there after deleting it before the test"
fi

expect_load ru "no key"

expect_switch ru "en ok" "$stored_en" "switch from Russian"
expect_stored "REG_SZ en" "switch from Russian stores"
expect_raw "1 6" "switch from Russian stores"
expect_load en "after the switch to English"
expect_switch en "ru ok" "$stored_ru" "switch from English"
expect_stored "REG_SZ ru" "switch from English stores"
expect_raw "1 6" "switch from English stores"
expect_load ru "after the switch to Russian"

plant REG_SZ en
expect_load en "REG_SZ en"
plant REG_SZ ru
expect_load ru "REG_SZ ru"
plant REG_SZ EN
expect_load ru "REG_SZ EN"
plant REG_SZ en-US
expect_load ru "REG_SZ en-US"
plant REG_SZ ''
expect_load ru "empty REG_SZ"
plant REG_EXPAND_SZ en
expect_load en "REG_EXPAND_SZ en"
plant REG_MULTI_SZ en
expect_load en "REG_MULTI_SZ en"
# reg.exe takes \0 as the separator of REG_MULTI_SZ entries.
plant REG_MULTI_SZ 'en\0de'
expect_stored 'REG_MULTI_SZ en\0de' "planted REG_MULTI_SZ"
expect_load ru "REG_MULTI_SZ en, de"
plant REG_DWORD 1
expect_load ru "REG_DWORD 1"
# The UTF-16 bytes of "en", but not a string type.
plant REG_BINARY 65006e000000
expect_load ru "REG_BINARY holding en"

plant REG_SZ en
reg delete "$key" /v Language /f || fail "reg delete of the value failed"
expect_load ru "key without the value"
plant REG_SZ en
reg delete "$key" /f || fail "reg delete of the key failed"
expect_load ru "deleted key"

# Not stored: the key readable but not writable. The language still switches.
plant REG_SZ ru
if [[ $(run "$driver" deny-write) != "ok 0" ]]; then
  fail "could not make the key unwritable"
elif run reg.exe add "$key" /v Language /t REG_SZ /d en /f >/dev/null; then
  # Wine keeps a key's DACL only while its server runs.
  echo "SKIP: Wine let reg.exe write the key despite its DACL; the not-saved path is not covered"
else
  expect_switch ru "en error" "$not_stored_en" "switch from Russian, key unwritable"
  expect_stored "REG_SZ ru" "unwritable key keeps"
  expect_load ru "unwritable key, after the switch"
  expect_switch en "ru error" "$not_stored_ru" "switch from English, key unwritable"
fi

checks_end
