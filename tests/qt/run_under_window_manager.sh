#!/usr/bin/env bash
# Runs the window-manager GUI tests on an X server of their own (Xvfb) with
# openbox framing and placing the windows, as on a desktop.
# Usage: run_under_window_manager.sh <ledgerdesk_gui_tests>
set -euo pipefail
tests="$1"

xvfb_pid=""
wm_pid=""
cleanup() {
  if [[ -n "$wm_pid" ]]; then kill "$wm_pid" 2>/dev/null || true; fi
  if [[ -n "$xvfb_pid" ]]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  wait 2>/dev/null || true
  rm -rf "${scratch:-}"
}
trap cleanup EXIT

scratch="$(mktemp -d)"
# Xvfb picks a free display itself and writes its number once it listens.
exec {display_fd}>"$scratch/display"
Xvfb -displayfd "$display_fd" -screen 0 1366x768x24 -nolisten tcp >"$scratch/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
  [[ -s "$scratch/display" ]] && break
  kill -0 "$xvfb_pid" 2>/dev/null || { cat "$scratch/xvfb.log" >&2; exit 1; }
  sleep 0.1
done
exec {display_fd}>&-
display="$(tr -d '[:space:]' <"$scratch/display")"
[[ -n "$display" ]] || { echo "Xvfb gave no display" >&2; exit 1; }
export DISPLAY=":$display"

# openbox runs its start-up command once it manages the screen; a private
# configuration home keeps the user's own settings out. It keeps the bottom
# 40 pixels for a panel, as a laptop's desktop does: the work area it reports
# is 1366×728.
mkdir -p "$scratch/config/openbox"
cat >"$scratch/config/openbox/rc.xml" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <margins><top>0</top><bottom>40</bottom><left>0</left><right>0</right></margins>
</openbox_config>
XML
XDG_CONFIG_HOME="$scratch/config" openbox --sm-disable --startup "touch $scratch/ready" \
  >"$scratch/openbox.log" 2>&1 &
wm_pid=$!
for _ in $(seq 100); do
  [[ -e "$scratch/ready" ]] && break
  kill -0 "$wm_pid" 2>/dev/null || { cat "$scratch/openbox.log" >&2; exit 1; }
  sleep 0.1
done
[[ -e "$scratch/ready" ]] || { echo "openbox did not start" >&2; exit 1; }

# A test that skipped or a filter that found none would prove nothing here.
QT_QPA_PLATFORM=xcb "$tests" --gtest_filter='WindowManager*' | tee "$scratch/tests.log"
if grep -q '^\[  SKIPPED \]' "$scratch/tests.log" || ! grep -q '^\[  PASSED  \] [1-9]' "$scratch/tests.log"; then
  echo "run_under_window_manager.sh: the window-manager tests did not all run" >&2
  exit 1
fi
