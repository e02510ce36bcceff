#!/usr/bin/env bash
# Sets up and builds ledgerdesk with its tests, benchmarks and tools, then runs
# every test (the GUI tests offscreen). Arguments are passed to cmake's
# configure step, as for setup.sh. CMAKE_BUILD_PARALLEL_LEVEL and
# CTEST_PARALLEL_LEVEL, when set, say how many jobs build and test at once.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${LEDGERDESK_BUILD_DIR:-$here/build}"
"$here/scripts/setup.sh" "$@"
cmake --build "$build"
cd "$build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --no-tests=error \
  --parallel "${CTEST_PARALLEL_LEVEL:-$(nproc)}"
