#!/usr/bin/env bash
# Sets up and builds ledgerdesk, then runs every test (the GUI tests offscreen).
# Arguments are passed to cmake's configure step, as for setup.sh.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$here/scripts/setup.sh" "$@"
cd "${LEDGERDESK_BUILD_DIR:-$here/build}"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --no-tests=error --parallel "$(nproc)"
