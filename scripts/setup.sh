#!/usr/bin/env bash
# Installs what ledgerdesk needs on Debian 12 (only what is missing),
# configures the build and makes the data folder ~/hinoki/ as an installer
# would. run.sh and test.sh then build what each of them needs.
# Arguments are passed to cmake's configure step (for example
# -DCMAKE_COMPILE_WARNING_AS_ERROR=ON).
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${LEDGERDESK_BUILD_DIR:-$here/build}"

# shellcheck source=install_packages.sh
source "$here/scripts/install_packages.sh"
install_missing_packages cmake ninja-build g++ pkg-config libgtest-dev libgmock-dev \
  libbenchmark-dev qt6-base-dev qt6-translations-l10n fonts-noto-cjk xvfb xauth openbox

mkdir -p "$HOME/hinoki"

# Configure quietly; on failure show what cmake said.
if ! configure_log="$(cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" 2>&1)"; then
  printf '%s\n' "$configure_log" >&2
  echo "setup.sh: cmake could not configure the build in $build" >&2
  exit 1
fi
