#!/usr/bin/env bash
# Measures how soon the program shows its first window: the program and a
# minimal Qt 6 program showing one Japanese label in the program's font, in a
# window of the size of the program's first one (bench/start/
# minimal_window.cpp says what it does and leaves out), are started by turns
# on a desktop of their own (Xvfb, 1366x768, under openbox), RUNS times each
# (default 8), each timed from its exec to the moment the X server shows its
# first window, with its resident memory (VmRSS) at that moment.
# Prints each start and the medians, with the program's over the minimal
# program's. A benchmark, not a test: no figure makes it fail.
#   ./scripts/start_bench.sh [RUNS [cmake configure arguments...]]
# Installs what is missing and configures the build as setup.sh does, then
# builds the program and the two tools of bench/start/.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${LEDGERDESK_BUILD_DIR:-$here/build}"
runs="${1:-8}"
(($#)) && shift
[[ "$runs" =~ ^[1-9][0-9]*$ ]] || { echo "start_bench.sh: RUNS must be a whole number" >&2; exit 2; }

"$here/scripts/setup.sh" "$@"
# shellcheck source=install_packages.sh
source "$here/scripts/install_packages.sh"
install_missing_packages libx11-dev
cmake --build "$build" --target ledgerdesk ledgerdesk_minimal_window ledgerdesk_first_window

# shellcheck source=x_desktop.sh
source "$here/scripts/x_desktop.sh"
scratch="$(mktemp -d)"
trap 'stop_x_desktop; rm -rf "$scratch"' EXIT
start_x_desktop "$scratch"

# Both programs start alike: on this X server, in a home of their own (the
# program makes its data folder there, never touching the user's). What they
# say on the way is kept apart and shown only when a start fails.
mkdir -p "$scratch/home" "$scratch/runtime"
chmod 700 "$scratch/runtime"
start() {
  env HOME="$scratch/home" XDG_RUNTIME_DIR="$scratch/runtime" QT_QPA_PLATFORM=xcb \
    "$build/bench/start/ledgerdesk_first_window" "$1" 2>>"$scratch/said.log" ||
    { cat "$scratch/said.log" >&2; return 1; }
}
program="$build/ledgerdesk"
minimal="$build/bench/start/ledgerdesk_minimal_window"

# One start each first, not counted: the files both read come from the
# page cache in every counted start, and the data folder exists.
start "$program" >/dev/null
start "$minimal" >/dev/null

: >"$scratch/program" && : >"$scratch/minimal"
for ((run = 1; run <= runs; run++)); do
  start "$program" >>"$scratch/program"
  start "$minimal" >>"$scratch/minimal"
done

# The median of a column of numbers: the middle one, or the mean of the two
# in the middle.
median() {
  sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
program_ms="$(cut -d' ' -f1 "$scratch/program" | median)"
minimal_ms="$(cut -d' ' -f1 "$scratch/minimal" | median)"
program_kb="$(cut -d' ' -f2 "$scratch/program" | median)"
minimal_kb="$(cut -d' ' -f2 "$scratch/minimal" | median)"

echo "Start to the first visible window, $runs starts each by turns (Xvfb 1366x768, openbox):"
echo "  ledgerdesk (ms):       $(cut -d' ' -f1 "$scratch/program" | tr '\n' ' ')"
echo "  minimal Qt 6 (ms):     $(cut -d' ' -f1 "$scratch/minimal" | tr '\n' ' ')"
awk -v pm="$program_ms" -v mm="$minimal_ms" -v pk="$program_kb" -v mk="$minimal_kb" 'BEGIN {
  printf "                      median start   resident memory\n"
  printf "  ledgerdesk           %8.1f ms   %8.1f MB\n", pm, pk / 1024
  printf "  minimal Qt 6         %8.1f ms   %8.1f MB\n", mm, mk / 1024
  printf "  ratio                %8.2f      %8.2f\n", pm / mm, pk / mk
}'
