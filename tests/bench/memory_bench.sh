#!/usr/bin/env bash
# Peak memory of VORAN.exe under Wine beside bare_window.exe and beside other builds of VORAN.exe
# (the one from main before a change, say), all in one run, with what makes it up. By hand
# (CTest does not run this).
#   tests/bench/memory_bench.sh [BUILD_DIR] [OTHER/VORAN.exe...]
# BUILD_DIR defaults to build/win64, built already. Another VORAN.exe runs with the wine-shim
# folder beside it when it has one. The programs start BENCH_RUNS times each (default 3), in turn;
# a figure is the median of their maximum resident set sizes, each start closed 3 s after its
# window appears. The breakdown is read from /proc at that moment of the last start; the sizes of
# the textures VORAN uploads from Wine's GL trace of one more start.
set -uo pipefail
cd "$(dirname "$0")/../.." || exit 1
root=$(pwd)
build=${1:-build/win64}
[[ $build == /* ]] || build=$root/$build
shift $(($# > 0 ? 1 : 0))
helper_exe=$build/tests/bin/window_helper.exe
bare=$build/tests/bin/bare_window.exe
# Parallel lists, one entry a program: the file, its label, its window class and title, the
# folder of the ProcessPrng stand-in.
exes=("$build/VORAN.exe")
labels=("VORAN.exe (${build#"$root"/})")
shims=("$build/wine-shim")
for other in "$@"; do
  other=$(realpath "$other")
  exes+=("$other")
  labels+=("VORAN.exe ($(dirname "$other"))")
  if [[ -d $(dirname "$other")/wine-shim ]]; then
    shims+=("$(dirname "$other")/wine-shim")
  else
    shims+=("$build/wine-shim")
  fi
done
voran_count=${#exes[@]}
exes+=("$bare")
labels+=("bare_window.exe")
shims+=("$build/wine-shim")
for file in "${exes[@]}" "$helper_exe"; do
  [[ -f $file ]] || { echo "bench: $file is missing; build $build first"; exit 1; }
done
export VORAN_WINE_SHIM_DIR=$build/wine-shim
export WINEPREFIX=${VORAN_WINEPREFIX:-$root/build/wine-prefix}
runs=${BENCH_RUNS:-3}
source tests/bench/wine_session.sh

is_voran() { (($1 < voran_count)); }
window_of() { if is_voran "$1"; then echo "VORAN|tamsik prod"; else echo "BareWindow|bare window"; fi; }

# start INDEX: one start of the program to its window and 3 s more; the breakdown into
# $work/parts.INDEX, the maximum resident set size in kB on stdout.
start() {
  local index=$1 exe=${exes[$1]} class title process
  IFS='|' read -r class title <<<"$(window_of "$index")"
  process=$(basename "$exe")
  rm -rf "$store_folder"
  VORAN_WINE_SHIM_DIR=${shims[$index]} /usr/bin/time -v -o "$work/time.txt" \
    "$root/scripts/wine" "$exe" >/dev/null 2>>"$work/wine.log" &
  pid=$!
  await_window "$title"
  sleep 3
  local wine_pid
  wine_pid=$(process_of "$pid" "$process")
  if [[ -n $wine_pid ]]; then
    python3 tests/bench/memory_breakdown.py "$wine_pid" "$(realpath "$exe")" >"$work/parts.$index"
  fi
  helper close "$class" >/dev/null
  wait "$pid" 2>/dev/null
  pid=
  awk -F': ' '/Maximum resident set size/ { print $2 }' "$work/time.txt"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
mb() { awk -v k="$1" 'BEGIN { printf "%.1f", k / 1024 }'; }

for ((i = 0; i < ${#exes[@]}; i++)); do : >"$work/peaks.$i"; done
for ((run = 0; run < runs; run++)); do
  for ((i = 0; i < ${#exes[@]}; i++)); do
    start "$i" >>"$work/peaks.$i"
  done
done
rm -rf "$store_folder"

bare_index=$((${#exes[@]} - 1))
bare_peak=$(median <"$work/peaks.$bare_index")
echo "== peak memory (maximum resident set size; median of $runs starts, in turn)"
printf '%-44s %9s %8s   %s\n' program "peak MiB" "× bare" "every start, MiB"
for ((i = 0; i < ${#exes[@]}; i++)); do
  peak=$(median <"$work/peaks.$i")
  starts=$(while read -r k; do printf '%s ' "$(mb "$k")"; done <"$work/peaks.$i")
  printf '%-44s %9s %8s   %s\n' "${labels[$i]}" "$(mb "$peak")" \
    "$(awk -v a="$peak" -v b="$bare_peak" 'BEGIN { printf "%.2f", a / b }')" "$starts"
done

echo "== what the resident memory is, 3 s after the window appears (MiB; last start)"
parts=(peak resident image gl_driver wine other_libraries windows_memory unix_heap unix_anonymous
  shared_memory stacks)
# part_kb PART INDEX: 0 when that start had no breakdown.
part_kb() { awk -v p="$1" '$1 == p { v = $2 } END { print v + 0 }' "$work/parts.$2" 2>/dev/null || echo 0; }
printf '%-16s' part
for ((i = 0; i < ${#exes[@]}; i++)); do printf ' %8s' "[$i]"; done
printf ' %9s' "[0]-[$bare_index]"
for ((i = 1; i < voran_count; i++)); do printf ' %9s' "[$i]-[0]"; done
echo
for part in "${parts[@]}"; do
  printf '%-16s' "$part"
  for ((i = 0; i < ${#exes[@]}; i++)); do printf ' %8s' "$(mb "$(part_kb "$part" "$i")")"; done
  first=$(part_kb "$part" 0)
  printf ' %9s' "$(mb "$((first - $(part_kb "$part" "$bare_index")))")"
  for ((i = 1; i < voran_count; i++)); do
    printf ' %9s' "$(mb "$(($(part_kb "$part" "$i") - first))")"
  done
  echo
done
for ((i = 0; i < ${#exes[@]}; i++)); do echo "[$i] ${labels[$i]}"; done
echo "image: the exe's sections; gl_driver: Mesa's llvmpipe and LLVM; wine: Wine's own modules;"
echo "windows_memory: the Windows side's heaps and allocations (the program's own data);"
echo "unix_heap, unix_anonymous: the Unix side's malloc heap and mappings (Mesa's textures, X11)."

echo "== textures uploaded (Wine's GL trace of one start each)"
for ((i = 0; i < voran_count; i++)); do
  rm -rf "$store_folder"
  VORAN_WINE_SHIM_DIR=${shims[$i]} WINEDEBUG=trace+opengl "$root/scripts/wine" "${exes[$i]}" \
    >/dev/null 2>"$work/trace.$i" &
  pid=$!
  await_window 'tamsik prod'
  sleep 2
  helper close VORAN >/dev/null
  wait "$pid" 2>/dev/null
  pid=
  textures=$(sed -n 's/.*glTexImage2D .*width \([0-9]*\), height \([0-9]*\),.*format \([0-9]*\), type.*/\1×\2 (format \3)/p' \
    "$work/trace.$i" | sort | uniq -c | awk '{ $1 = $1 "×"; print }' | paste -sd ';')
  echo "[$i] ${labels[$i]}: ${textures:-none}"
done
rm -rf "$store_folder"
