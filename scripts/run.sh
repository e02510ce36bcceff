#!/usr/bin/env bash
# Sets up ledgerdesk, builds the program alone (not the tests) and starts it.
# The build runs as many jobs as CMAKE_BUILD_PARALLEL_LEVEL says, or as Ninja
# chooses for the machine.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${LEDGERDESK_BUILD_DIR:-$here/build}"
"$here/scripts/setup.sh"
cmake --build "$build" --target ledgerdesk
exec "$build/ledgerdesk" "$@"
