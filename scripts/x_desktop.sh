# shellcheck shell=bash
# Sourced by the scripts that show windows on a desktop of their own, as a
# small laptop's: start_x_desktop FOLDER starts an X server (Xvfb, 1366x768,
# on a display nobody uses) with openbox framing and placing the windows,
# and exports DISPLAY; stop_x_desktop ends both. FOLDER keeps their logs and
# openbox's configuration. openbox keeps the bottom 40 pixels for a panel,
# as a laptop's desktop does: the work area it reports is 1366x728.

x_desktop_pids=()

stop_x_desktop() {
  local pid
  for pid in "${x_desktop_pids[@]}"; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  x_desktop_pids=()
}

# Waits up to ten seconds for a file to appear (-s: to hold something)
# while the process that makes it runs; shows its log if it ends first.
x_desktop_await() {
  local test="$1" file="$2" pid="$3" log="$4"
  for _ in $(seq 100); do
    test "$test" "$file" && return 0
    kill -0 "$pid" 2>/dev/null || { cat "$log" >&2; exit 1; }
    sleep 0.1
  done
  echo "x_desktop.sh: $(basename "$log" .log) did not start" >&2
  exit 1
}

start_x_desktop() {
  local folder="$1"
  # Xvfb picks a free display itself and writes its number once it listens.
  local display_fd
  exec {display_fd}>"$folder/display"
  Xvfb -displayfd "$display_fd" -screen 0 1366x768x24 -nolisten tcp >"$folder/xvfb.log" 2>&1 &
  x_desktop_pids+=($!)
  x_desktop_await -s "$folder/display" "$!" "$folder/xvfb.log"
  exec {display_fd}>&-
  DISPLAY=":$(tr -d '[:space:]' <"$folder/display")"
  export DISPLAY

  # openbox runs its start-up command once it manages the screen; a private
  # configuration home keeps the user's own settings out.
  mkdir -p "$folder/config/openbox"
  cat >"$folder/config/openbox/rc.xml" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <margins><top>0</top><bottom>40</bottom><left>0</left><right>0</right></margins>
</openbox_config>
XML
  # openbox splits its command as a shell would: the file's path goes in
  # single quotes, each quote in it written '\'', so that a folder with
  # blanks in its path (a temporary folder of the user's) names one file.
  local ready="$folder/wm-ready"
  ready="'${ready//\'/\'\\\'\'}'"
  XDG_CONFIG_HOME="$folder/config" openbox --sm-disable --startup "touch $ready" \
    >"$folder/openbox.log" 2>&1 &
  x_desktop_pids+=($!)
  x_desktop_await -e "$folder/wm-ready" "$!" "$folder/openbox.log"
}
