#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang (in build-fuzz/, installing
# what is missing as setup.sh does) and runs every target for SECONDS each
# (default 5), side by side, each from a copy of its seed corpus in
# fuzz/corpus/. Fails if any target finds a crash, a sanitizer report, a hang
# or a broken property; its log and the input that did it stay in the run
# folder named at the end.
#   ./scripts/fuzz.sh [SECONDS [cmake configure arguments...]]
# With "build" for SECONDS it only builds the targets.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${LEDGERDESK_FUZZ_BUILD_DIR:-$here/build-fuzz}"
seconds="${1:-5}"
(($#)) && shift
# Targets run at once; each is one process.
parallel="${LEDGERDESK_FUZZ_PARALLEL:-$(nproc)}"

# shellcheck source=install_packages.sh
source "$here/scripts/install_packages.sh"
install_missing_packages cmake ninja-build g++ clang libclang-rt-14-dev

# -O1 with line tables: quick to build, quick enough to run, and every report
# names its lines; the library's own range checks stay on.
if ! configure_log="$(cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" -DCMAKE_CXX_FLAGS="-D_GLIBCXX_ASSERTIONS" \
    -DCMAKE_CXX_COMPILER=clang++ -DLEDGERDESK_FUZZ=ON -DLEDGERDESK_WITH_QT=OFF \
    -DBUILD_TESTING=OFF -DLEDGERDESK_BENCHMARKS=OFF "$@" 2>&1)"; then
  printf '%s\n' "$configure_log" >&2
  echo "fuzz.sh: cmake could not configure the fuzzing build in $build" >&2
  exit 1
fi
cmake --build "$build" --target ledgerdesk_fuzzers
[[ $seconds == build ]] && exit 0

# The longest input of each target: a few dozen journal lines for the books,
# a few dozen operations for the journal's writes (a byte a choice),
# a long line for the texts.
declare -A max_len=(
  [fuzz_grid_file]=4096 [fuzz_code_page]=1024 [fuzz_number_text]=256
  [fuzz_annual_statements]=4096 [fuzz_ledger]=4096 [fuzz_monthly_statements]=4096
  [fuzz_trend_table]=4096 [fuzz_journal]=256)

runs="$build/runs"
rm -rf "$runs"
mkdir -p "$runs"

# One target: its corpus copied, libFuzzer for `seconds`, one line said.
fuzz_one() {
  local target="$1"
  local run="$runs/$target"
  mkdir -p "$run/corpus"
  cp "$here/fuzz/corpus/$target/"* "$run/corpus/"
  local status=0
  (cd "$run" && "$build/fuzz/$target" \
    -max_total_time="$seconds" -max_len="${max_len[$target]}" -timeout=5 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$run/" corpus >"$run/log" 2>&1) || status=$?
  local executed
  executed="$(sed -n 's/^stat::number_of_executed_units: *//p' "$run/log")"
  if ((status == 0)); then
    printf '%-26s %10s runs  nothing found\n' "$target" "${executed:-?}"
  else
    printf '%-26s %10s runs  FOUND SOMETHING (exit %d), see %s\n' "$target" "${executed:-?}" \
      "$status" "$run/log"
    touch "$run/found"
    return 1
  fi
}

targets=(fuzz_grid_file fuzz_code_page fuzz_number_text fuzz_annual_statements fuzz_ledger
         fuzz_monthly_statements fuzz_trend_table fuzz_journal)
echo "Fuzzing ${#targets[@]} targets for ${seconds}s each, $parallel at a time"
failed=0
running=0
for target in "${targets[@]}"; do
  if ((running >= parallel)); then
    wait -n || failed=1
    running=$((running - 1))
  fi
  fuzz_one "$target" &
  running=$((running + 1))
done
while ((running > 0)); do
  wait -n || failed=1
  running=$((running - 1))
done

if ((failed)); then
  for found in "$runs"/*/found; do
    echo "=== ${found%/found}/log"
    tail -n 40 "${found%/found}/log"
  done
  echo "fuzz.sh: a target found something; its log and input are in $runs" >&2
  exit 1
fi
