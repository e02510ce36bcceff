#!/usr/bin/env bash
# Installs what ledgerdesk needs on Debian 12 (only what is missing), builds it
# and makes the data folder ~/hinoki/ as an installer would.
# Arguments are passed to cmake's configure step (for example
# -DCMAKE_COMPILE_WARNING_AS_ERROR=ON).
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${LEDGERDESK_BUILD_DIR:-$here/build}"

packages=(cmake ninja-build g++ pkg-config libgtest-dev libgmock-dev libbenchmark-dev
          qt6-base-dev qt6-translations-l10n fonts-noto-cjk xvfb xauth)
missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
    missing+=("$package")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  # Root installs directly (a bare machine has no sudo); anyone else needs
  # sudo without a password prompt, so that the script never hangs.
  as_root=()
  if [[ $(id -u) -ne 0 ]]; then
    if ! command -v sudo >/dev/null || ! sudo -n true 2>/dev/null; then
      echo "setup.sh: installing packages needs root. Run it as root, or as a user who may" >&2
      echo "use sudo without a password, or install them first:" >&2
      echo "  apt-get install ${missing[*]}" >&2
      exit 1
    fi
    as_root=(sudo -n)
  fi
  # Waits for another apt or dpkg run (unattended upgrades) rather than failing.
  apt=(apt-get -o DPkg::Lock::Timeout=600)
  "${as_root[@]}" "${apt[@]}" update
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    "${apt[@]}" install -y --no-install-recommends "${missing[@]}"
fi

mkdir -p "$HOME/hinoki"

# Configure quietly; on failure show what cmake said.
if ! configure_log="$(cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" 2>&1)"; then
  printf '%s\n' "$configure_log" >&2
  echo "setup.sh: cmake could not configure the build in $build" >&2
  exit 1
fi
cmake --build "$build" --parallel
