#!/usr/bin/env bash
# The deb-src entries that let `apt-get source` fetch from wherever this machine already gets its
# packages: one deb822 stanza for each enabled deb entry, with its URIs, suites, components and
# keys, so a mirror or a proxy in the machine's sources is used as it is.
#   deb_src_entries.sh [APT_DIR [OWN_FILE]]
# APT_DIR is /etc/apt unless given. OWN_FILE is the name, under APT_DIR/sources.list.d, of the file
# the caller writes the result to; it is not read. Prints nothing when an enabled deb-src entry
# exists already. Exits 1 with one line on standard error when there is no entry to derive from.
set -euo pipefail

apt_dir=${1:-/etc/apt}
own_file=${2:-}

# The files apt reads: sources.list, then the parts folder's .list and .sources files (apt skips
# any other name).
files=()
[[ -f $apt_dir/sources.list ]] && files+=("$apt_dir/sources.list")
shopt -s nullglob
for file in "$apt_dir"/sources.list.d/*.list "$apt_dir"/sources.list.d/*.sources; do
  [[ -n $own_file && ${file##*/} == "$own_file" ]] && continue
  files+=("$file")
done
shopt -u nullglob

# awk: 0 with the stanzas printed, 10 when a deb-src entry exists, 11 when there is no entry
# (awk itself fails with 2).
status=11
if ((${#files[@]} > 0)); then
  status=0
  LC_ALL=C awk '
    # Options that only shape binary indexes; a source entry takes none of them.
    function binary_only(name) {
      name = tolower(name)
      return name ~ /^(architectures|languages|targets)(-add|-remove)?$/
    }
    # A one-line option name as the deb822 field of the same meaning.
    function field_name(option, mode,   name, parts, n, i) {
      if (option == "arch") name = "Architectures"
      else if (option == "lang") name = "Languages"
      else if (option == "target") name = "Targets"
      else {
        n = split(option, parts, "-")
        name = ""
        for (i = 1; i <= n; i++) {
          name = name (i > 1 ? "-" : "") toupper(substr(parts[i], 1, 1)) substr(parts[i], 2)
        }
      }
      if (mode == "+") name = name "-Add"
      else if (mode == "-") name = name "-Remove"
      return name
    }
    function add(stanza) {
      if (!(stanza in seen)) {
        seen[stanza] = 1
        order[++count] = stanza
      }
    }
    function disabled(value) {
      value = tolower(value)
      return value == "no" || value == "false" || value == "0" || value == "off"
    }

    # One-line format: deb [ options ] uri suite [component...]
    function one_line(line,   options, kept, n, words, i, option, key, value, mode, stanza, comps) {
      sub(/#.*/, "", line)
      options = ""
      if (match(line, /\[[^]]*\]/)) {
        options = substr(line, RSTART + 1, RLENGTH - 2)
        line = substr(line, 1, RSTART - 1) " " substr(line, RSTART + RLENGTH)
      }
      # Splitting on blanks leaves an empty first word after a leading blank: keep the others.
      n = split(line, words, /[ \t]+/)
      kept = 0
      for (i = 1; i <= n; i++) if (words[i] != "") words[++kept] = words[i]
      if (kept == 0) return
      if (words[1] == "deb-src") { has_source = 1; return }
      if (words[1] != "deb" || kept < 3) return
      stanza = "Types: deb-src\nURIs: " words[2] "\nSuites: " words[3]
      comps = ""
      for (i = 4; i <= kept; i++) comps = comps (comps == "" ? "" : " ") words[i]
      if (comps != "") stanza = stanza "\nComponents: " comps
      n = split(options, words, /[ \t]+/)
      for (i = 1; i <= n; i++) {
        option = words[i]
        if (option == "" || index(option, "=") == 0) continue
        key = substr(option, 1, index(option, "=") - 1)
        value = substr(option, index(option, "=") + 1)
        mode = ""
        if (key ~ /[+-]$/) { mode = substr(key, length(key)); key = substr(key, 1, length(key) - 1) }
        key = field_name(tolower(key), mode)
        if (!binary_only(key)) stanza = stanza "\n" key ": " value
      }
      add(stanza)
    }

    # deb822 format: stanzas of "Field: value" with continuation lines, apart by blank lines.
    function end_stanza(   i, stanza, is_deb, is_source, n, words, name) {
      if (fields == 0) return
      is_deb = 0; is_source = 0
      n = split(tolower(value_of["types"]), words, /[ \t]+/)
      for (i = 1; i <= n; i++) {
        if (words[i] == "deb") is_deb = 1
        if (words[i] == "deb-src") is_source = 1
      }
      if (!disabled(value_of["enabled"])) {
        if (is_source) has_source = 1
        if (is_deb && value_of["uris"] != "" && value_of["suites"] != "") {
          stanza = "Types: deb-src"
          for (i = 1; i <= fields; i++) {
            name = tolower(field[i])
            if (name == "types" || name == "enabled" || binary_only(name)) continue
            stanza = stanza "\n" text[i]
          }
          add(stanza)
        }
      }
      fields = 0
      delete value_of
    }

    FNR == 1 { end_stanza(); deb822 = FILENAME ~ /\.sources$/ }

    !deb822 {
      line = $0
      sub(/^[ \t]+/, "", line)
      if (line !~ /^#/) one_line(line)
      next
    }
    /^[ \t]*$/ { end_stanza(); next }
    /^#/ { next }
    /^[ \t]/ {
      # A continuation line belongs to the field above it, kept as written.
      if (fields > 0) text[fields] = text[fields] "\n" $0
      next
    }
    {
      colon = index($0, ":")
      if (colon == 0) next
      fields++
      field[fields] = substr($0, 1, colon - 1)
      value = substr($0, colon + 1)
      gsub(/^[ \t]+|[ \t]+$/, "", value)
      value_of[tolower(field[fields])] = value
      text[fields] = field[fields] ": " value
    }

    END {
      end_stanza()
      if (has_source) exit 10
      for (i = 1; i <= count; i++) printf "%s%s\n", (i > 1 ? "\n" : ""), order[i]
      exit count == 0 ? 11 : 0
    }
  ' "${files[@]}" || status=$?
fi
case $status in
  0 | 10) exit 0 ;;
  11)
    echo "no enabled deb entry in $apt_dir/sources.list or $apt_dir/sources.list.d to derive a deb-src entry from" >&2
    exit 1
    ;;
  *) exit "$status" ;;
esac
