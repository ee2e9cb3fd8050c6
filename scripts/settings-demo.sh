#!/usr/bin/env bash
# The settings window of the main job's printer: the same set-up as scripts/main-job.sh (the
# simulated server from examples/server-seed, the printer installed and configured), then
# `veltrope-print --settings` opens its device selector. Choose a device, workflow and media and
# press OK (or Cancel); the script then shows what the printer's configuration holds and prints
# examples/job.ps with that choice. Needs a display (DISPLAY, or run it under xvfb-run).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
if [ "${VT_MAIN_JOB_NO_SETUP:-0}" != 1 ]; then
  bash "$here/scripts/install-deps.sh"
  bash "$here/scripts/build.sh"
fi
build=${VT_BUILD_DIR:-$here/build}
bin="$build/bin"
printer="Example roll printer"
machine=$(mktemp -d /tmp/veltrope-settings-demo.XXXXXX)
work="$machine/work"
export VELTROPE_PLATFORM_ROOT="$machine/root"
mkdir -p "$work/server" "$VELTROPE_PLATFORM_ROOT"
[ -n "${DISPLAY:-}" ] || { echo "the settings window needs a display (DISPLAY, or xvfb-run)"; exit 1; }

simd=
finish() {
  status=$?
  set +e
  if [ -d "$work/medium" ]; then
    VELTROPE_PLATFORM_SLEEP_SCALE=0 "$bin/veltrope-install-printer" remove "$work/medium" >/dev/null
  fi
  if [ -n "$simd" ]; then
    kill "$simd" 2>/dev/null
    wait "$simd" 2>/dev/null
  fi
  rm -rf "$machine"
  exit $status
}
trap finish EXIT

echo "== Starting the simulated RIP server from examples/server-seed on loopback"
. "$here/scripts/simd.sh"
start_simd "$bin" "$work" "$here/examples/server-seed" || exit 1
export DRAVIX_PORT_OVERRIDE=$port

echo "== Installing and configuring the printer \"$printer\""
VELTROPE_PLATFORM_SLEEP_SCALE=0 "$bin/veltrope-install-printer" install "$work/medium" "$printer" >/dev/null
"$bin/veltrope-configure-printer" "$printer" "$here/examples" | sed 's/^/  /'

echo "== Opening the settings window: veltrope-print --settings -> pipe -> Tolvane -> libVeltrope.so"
"$bin/veltrope-print" --settings "$printer" | sed 's/^/  /'

data="$VELTROPE_PLATFORM_ROOT/ProgramData/Zantrel/Zantrel Tarvo Vururazir Driver"
config=$(find "$data" -name Veltrope_Config.xml | head -n 1)
echo "== The printer's choice (${config#$data/})"
grep -E '<(ID|UniqueID)[ >]' "$config" | sed -E 's/^[[:space:]]*/  /'

echo "== Printing examples/job.ps with that choice"
"$bin/veltrope-print" --timeout 60 "$printer" "$here/examples/job.ps" | sed 's/^/  /'
exec 3<>"/dev/tcp/127.0.0.1/$control"
echo jobs >&3
read -r -t 5 jobs <&3 || true
echo quit >&3
exec 3>&-
echo "  jobs the server took (device, workflow, media):"
tr ' ' '\n' <<<"$jobs" | grep -v '^OK$' | sed 's/^/    /'
