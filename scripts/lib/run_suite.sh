# Sourced by scripts/test (and by the test of this file): configuring, building and running one
# suite, adding its counts to the run's. The caller sets:
#   jobs            parallel jobs for the build and for ctest
#   wineprefix      the Wine prefix, for the reports a death test leaves in its temporary folder
#   total_passed, total_failed, failed_suites   the run's counts so far, added to here

run_suite_retry=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/ctest_retry

# build_suite NAME SOURCE_DIR BUILD_DIR [CMAKE_ARGS...]: configure and build one suite, with
# BUILD_TARGET set only that target. When either fails it says so, adds the suite to the failed
# ones and returns non-zero.
build_suite() {
  local name=$1 source=$2 dir=$3
  shift 3
  mkdir -p "$dir"
  if ! cmake -S "$source" -B "$dir" -G Ninja "$@" >"$dir/configure.log" 2>&1; then
    tail -30 "$dir/configure.log"
    echo "test: $name: configuring failed"
    failed_suites+=("$name")
    return 1
  fi
  local targets=()
  [[ -n ${BUILD_TARGET:-} ]] && targets=(--target "$BUILD_TARGET")
  if ! cmake --build "$dir" "${targets[@]}" -j "$jobs" >"$dir/build.log" 2>&1; then
    grep -E 'error|FAILED' "$dir/build.log" | head -40
    echo "test: $name: the build failed (full log: $dir/build.log)"
    failed_suites+=("$name")
    return 1
  fi
}

# run_suite NAME SOURCE_DIR BUILD_DIR [CMAKE_ARGS...]: configure, build and run one suite. With
# RETRY_START_DEATHS=true its tests run through scripts/ctest_retry, which runs again, once, a test
# that Wine could not start a process for (its own, or a death test's), and names it.
run_suite() {
  local name=$1 dir=$3
  echo "== $name"
  build_suite "$@" || return
  local log="$dir/ctest.log"
  local ctest_args=(--output-on-failure -j "$jobs" --timeout 600)
  # Chosen before the pipeline below: its parts run in subshells, and what they set stays there.
  local retry=${RETRY_START_DEATHS:-false}
  local summary_pattern='^[0-9]+% tests passed, [0-9]+ tests failed out of [0-9]+'
  [[ $retry == true ]] && summary_pattern='^ctest_retry: [0-9]+ passed, [0-9]+ failed out of [0-9]+$'
  if [[ $retry == true ]]; then
    # A death test's parent that GoogleTest stopped leaves its report in Wine's temporary folder.
    # The folder belongs to the prefix: two runs on one prefix at once would mix their reports.
    local capture_dir
    capture_dir=$wineprefix/drive_c/users/$(id -un)/Temp
    rm -f "$capture_dir"/gte*.tmp
    CTEST_RETRY_CAPTURE_DIR=$capture_dir bash "$run_suite_retry" "$dir" "${ctest_args[@]}" 2>&1
  else
    ctest --test-dir "$dir" "${ctest_args[@]}" 2>&1
  fi | tee "$log" | grep -v -E '^ *(Start +[0-9]+:|[0-9]+/[0-9]+ Test +#[0-9]+: .* Passed)' || true
  local summary
  summary=$(grep -E "$summary_pattern" "$log" | tail -1)
  if [[ -z $summary ]]; then
    echo "test: $name: ctest gave no summary"
    failed_suites+=("$name")
    return
  fi
  local failed total
  failed=$(sed -E 's/.* ([0-9]+) (tests )?failed out of ([0-9]+).*/\1/' <<<"$summary")
  total=$(sed -E 's/.* ([0-9]+) (tests )?failed out of ([0-9]+).*/\3/' <<<"$summary")
  total_passed=$((total_passed + total - failed))
  total_failed=$((total_failed + failed))
  if ((failed > 0 || total == 0)); then
    failed_suites+=("$name")
  fi
}
