#!/usr/bin/env bash
# Runs the window-manager GUI tests on an X server of their own (Xvfb) with
# openbox framing and placing the windows, as on a desktop.
# Usage: run_under_window_manager.sh <ledgerdesk_gui_tests>
set -euo pipefail
tests="$1"

# shellcheck source=../../scripts/x_desktop.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/x_desktop.sh"
scratch="$(mktemp -d)"
trap 'stop_x_desktop; rm -rf "$scratch"' EXIT
start_x_desktop "$scratch"

# A test that skipped or a filter that found none would prove nothing here.
QT_QPA_PLATFORM=xcb "$tests" --gtest_filter='WindowManager*' | tee "$scratch/tests.log"
if grep -q '^\[  SKIPPED \]' "$scratch/tests.log" || ! grep -q '^\[  PASSED  \] [1-9]' "$scratch/tests.log"; then
  echo "run_under_window_manager.sh: the window-manager tests did not all run" >&2
  exit 1
fi
