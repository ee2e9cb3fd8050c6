#!/usr/bin/env bash
# Runs a command on a virtual display of its own, for window tests that follow the keyboard
# focus or count paints: on the display the suite shares, a window of a test running beside
# them takes the focus or, covering theirs, makes it paint. The server picks a free display.
# --screen WIDTHxHEIGHTxDEPTH gives the screen another size than the suites' usual one.
set -euo pipefail
screen=1280x1024x24
if [ "${1:-}" = --screen ]; then
  screen=$2
  shift 2
fi
dir=$(mktemp -d)
server=
child=
finish() {
  [ -z "$child" ] || kill "$child" 2>/dev/null || true
  [ -z "$server" ] || { kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; } || true
  rm -rf "$dir"
}
trap finish EXIT
trap 'exit 143' TERM INT
# The server writes its display's number once it is ready; the read ends at that line, or at
# the end of the pipe when the server fails.
mkfifo "$dir/display"
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$dir/display" 2>"$dir/log" &
server=$!
display=
read -r display <"$dir/display" || true
[ -n "$display" ] || { cat "$dir/log" >&2; exit 1; }
# In the background, so that a timeout's signal ends the command and the server at once.
DISPLAY=:$display "$@" &
child=$!
status=0
wait "$child" || status=$?
child=
exit "$status"
