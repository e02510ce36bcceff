# Sourced by the scripts that build ledgerdesk: install_missing_packages
# installs those of the given Debian packages that are not installed yet.
# Root installs directly (a bare machine has no sudo); anyone else needs sudo
# without a password prompt, so that a script never hangs.

install_missing_packages() {
  local missing=()
  local package
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
      missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  echo "Installing: ${missing[*]}"
  local as_root=()
  if [[ $(id -u) -ne 0 ]]; then
    if ! command -v sudo >/dev/null || ! sudo -n true 2>/dev/null; then
      echo "${0##*/}: installing packages needs root. Run it as root, or as a user who may" >&2
      echo "use sudo without a password, or install them first:" >&2
      echo "  apt-get install ${missing[*]}" >&2
      exit 1
    fi
    as_root=(sudo -n)
  fi
  # Waits for another apt or dpkg run (unattended upgrades) rather than failing.
  local apt=(apt-get -o DPkg::Lock::Timeout=600)
  "${as_root[@]}" "${apt[@]}" update
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    "${apt[@]}" install -y --no-install-recommends "${missing[@]}"
}
