#!/usr/bin/env bash
# Runs a command on a virtual display of its own, for window tests that follow the keyboard
# focus or count paints: on the display the suite shares, a window of a test running beside
# them takes the focus or, covering theirs, makes it paint. The server picks a free display.
set -euo pipefail
dir=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$dir/display" 2>"$dir/log" &
server=$!
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; rm -rf "$dir"' EXIT
until [ -s "$dir/display" ]; do
  kill -0 "$server" 2>/dev/null || { cat "$dir/log" >&2; exit 1; }
  sleep 0.01
done
status=0
DISPLAY=:$(head -n 1 "$dir/display") "$@" || status=$?
exit "$status"
