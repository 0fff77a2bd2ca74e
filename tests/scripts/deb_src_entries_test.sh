#!/usr/bin/env bash
# scripts/deb_src_entries.sh against apt folders made here: a mirror and a proxy in both source
# formats, one-line options, disabled and commented entries, an existing deb-src entry, the
# caller's own file, and no entry at all. apt itself reads each result back (--print-uris, in a
# state folder of the test's own), so a stanza apt would not take fails too.
#   deb_src_entries_test.sh DEB_SRC_ENTRIES_SH
set -uo pipefail

script=$1
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT

source "$(dirname "$0")/../../scripts/lib/checks.sh"

# new_apt NAME: an empty apt folder; prints its path.
new_apt() {
  mkdir -p "$work/$1/sources.list.d"
  echo "$work/$1"
}

# derive APT_DIR [OWN_FILE]: runs the script; its output, error and status in $out, $err, $status.
derive() {
  out=$(bash "$script" "$@" 2>"$work/stderr")
  status=$?
  err=$(cat "$work/stderr")
}

# The Sources indexes apt would fetch for $out, one address a line.
apt_sources_of() {
  local check=$work/apt-check
  rm -rf "$check"
  mkdir -p "$check/parts" "$check/lists/partial" "$check/cache/archives/partial"
  printf '%s\n' "$out" >"$check/parts/derived.sources"
  apt-get -o Dir::Etc::SourceList=/dev/null -o Dir::Etc::SourceParts="$check/parts" \
    -o Dir::State::Lists="$check/lists" -o Dir::Cache="$check/cache" \
    -o Debug::NoLocking=true --print-uris update 2>&1 |
    sed -n -E "s|^'([^']*/source/Sources)[^']*'.*|\1|p"
  if [[ ${PIPESTATUS[0]} -ne 0 ]]; then
    echo "apt refused the derived entries"
  fi
}

# expect_sources WHAT WANT...: apt takes $out and fetches exactly these Sources indexes.
expect_sources() {
  local what=$1
  shift
  local want got
  want=$(printf '%s\n' "$@")
  got=$(apt_sources_of)
  if ((status == 0)) && [[ $got == "$want" ]]; then
    pass "$what"
  else
    fail "$what: status $status, apt would fetch:"$'\n'"$got"$'\n'"want:"$'\n'"$want"$'\n'"output:"$'\n'"$out"$'\n'"$err"
  fi
}

# expect_field WHAT PATTERN: an output line matches the extended regular expression.
expect_field() {
  if grep -qE -- "$2" <<<"$out"; then pass "$1"; else fail "$1: no line matching '$2' in:"$'\n'"$out"; fi
}
expect_no_field() {
  if grep -qE -- "$2" <<<"$out"; then fail "$1: a line matches '$2' in:"$'\n'"$out"; else pass "$1"; fi
}

# A mirror in deb822, with the comments and the Architectures field Debian's own file has, an
# inline key in Signed-By, and a disabled stanza beside it.
apt=$(new_apt mirror)
cat >"$apt/sources.list.d/debian.sources" <<'SOURCES'
Types: deb
# a mirror of the archive
URIs: http://mirror.example.test/debian
Suites: bookworm bookworm-updates
Components: main contrib
Architectures: amd64
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb
URIs: http://mirror.example.test/debian-security
Suites: bookworm-security
Components: main
Signed-By:
 -----BEGIN PGP PUBLIC KEY BLOCK-----
 .
 mDMEZJ8Xb0RmFAKEKEYFORTHETEST
 -----END PGP PUBLIC KEY BLOCK-----

Types: deb
Enabled: no
URIs: http://disabled.example.test/debian
Suites: bookworm
Components: main
SOURCES
# apt reads only .list and .sources files.
echo 'deb http://ignored.example.test/debian bookworm main' >"$apt/sources.list.d/other.list.disabled"
derive "$apt"
expect_sources "deb822 mirror: its suites and components as deb-src" \
  http://mirror.example.test/debian/dists/bookworm/main/source/Sources \
  http://mirror.example.test/debian/dists/bookworm/contrib/source/Sources \
  http://mirror.example.test/debian/dists/bookworm-updates/main/source/Sources \
  http://mirror.example.test/debian/dists/bookworm-updates/contrib/source/Sources \
  http://mirror.example.test/debian-security/dists/bookworm-security/main/source/Sources
expect_field "deb822 mirror: the key file kept" '^Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg$'
expect_field "deb822 mirror: the inline key kept" '^ mDMEZJ8Xb0RmFAKEKEYFORTHETEST$'
expect_no_field "deb822 mirror: no binary-only field" '^Architectures:'
expect_no_field "deb822 mirror: no comment line" '^#'

# A proxy in the one-line format, with options, a trailing comment, and commented entries.
apt=$(new_apt proxy)
cat >"$apt/sources.list" <<'LIST'
# deb http://commented.example.test/debian bookworm main
#deb-src http://commented.example.test/debian bookworm main
deb [ arch=amd64 signed-by=/usr/share/keyrings/debian-archive-keyring.gpg ] http://proxy.example.test:3142/debian bookworm main non-free-firmware # the proxy
LIST
echo 'deb [signed-by=/etc/apt/keyrings/security.gpg] http://proxy.example.test:3142/security bookworm-security main' \
  >"$apt/sources.list.d/security.list"
derive "$apt"
expect_sources "one-line proxy: its suites and components as deb-src" \
  http://proxy.example.test:3142/debian/dists/bookworm/main/source/Sources \
  http://proxy.example.test:3142/debian/dists/bookworm/non-free-firmware/source/Sources \
  http://proxy.example.test:3142/security/dists/bookworm-security/main/source/Sources
expect_field "one-line proxy: signed-by as Signed-By" '^Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg$'
expect_field "one-line proxy: the second file's key" '^Signed-By: /etc/apt/keyrings/security.gpg$'
expect_no_field "one-line proxy: no binary-only option" '^Architectures:'
expect_no_field "one-line proxy: no commented entry" 'commented'

# A deb-src entry of the machine's own serves already: nothing to add, in either format.
apt=$(new_apt has-one-line-source)
printf '%s\n' 'deb http://mirror.example.test/debian bookworm main' \
  'deb-src http://mirror.example.test/debian bookworm main' >"$apt/sources.list"
derive "$apt"
if ((status == 0)) && [[ -z $out ]]; then pass "an existing one-line deb-src: nothing added"; else fail "an existing one-line deb-src: status $status, '$out'"; fi
apt=$(new_apt has-deb822-source)
printf '%s\n' 'Types: deb deb-src' 'URIs: http://mirror.example.test/debian' 'Suites: bookworm' \
  'Components: main' >"$apt/sources.list.d/debian.sources"
derive "$apt"
if ((status == 0)) && [[ -z $out ]]; then pass "an existing deb822 deb-src: nothing added"; else fail "an existing deb822 deb-src: status $status, '$out'"; fi

# The caller's own file, which may hold an older result, is neither a source nor a reason to stop;
# a disabled deb-src stanza is no reason either.
apt=$(new_apt own-file)
printf '%s\n' 'Types: deb' 'URIs: http://mirror.example.test/debian' 'Suites: bookworm' \
  'Components: main' '' 'Types: deb-src' 'Enabled: no' 'URIs: http://mirror.example.test/debian' \
  'Suites: bookworm' 'Components: main' >"$apt/sources.list.d/debian.sources"
printf '%s\n' 'Types: deb-src' 'URIs: http://fixed.example.test/debian' 'Suites: bookworm' \
  'Components: main' >"$apt/sources.list.d/voran-src.sources"
derive "$apt" voran-src.sources
expect_sources "the caller's own file is not read" \
  http://mirror.example.test/debian/dists/bookworm/main/source/Sources

# No enabled deb entry at all: one line on stderr, nothing on stdout, a failing status.
for case in empty only-comments only-disabled; do
  apt=$(new_apt "none-$case")
  case $case in
    only-comments) echo '# deb http://mirror.example.test/debian bookworm main' >"$apt/sources.list" ;;
    only-disabled)
      printf '%s\n' 'Types: deb' 'Enabled: no' 'URIs: http://mirror.example.test/debian' \
        'Suites: bookworm' 'Components: main' >"$apt/sources.list.d/debian.sources"
      ;;
  esac
  derive "$apt"
  if ((status != 0)) && [[ -z $out && -n $err && $(wc -l <<<"$err") -eq 1 ]]; then
    pass "no deb entry ($case): $err"
  else
    fail "no deb entry ($case): status $status, stdout '$out', stderr '$err'"
  fi
done

checks_end
