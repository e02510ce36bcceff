#!/usr/bin/env bash
# Sets up and builds ledgerdesk, then starts it.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$here/scripts/setup.sh"
exec "${LEDGERDESK_BUILD_DIR:-$here/build}/ledgerdesk" "$@"
