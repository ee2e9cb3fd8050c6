#!/usr/bin/env bash
# The settings window of the main job's printer: the same set-up as scripts/main-job.sh (the
# simulated server from examples/server-seed, the printer installed and configured), then
# `veltrope-print --settings` opens its device selector. Choose a device, workflow and media and
# press OK (or Cancel); the script then shows the printer's choice with the server's names,
# prints examples/job.ps with that choice and shows the job the server took and its ticket.
# Needs a display (DISPLAY, or run it under xvfb-run). Every tool's whole output is kept in
# build/settings-demo/logs.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
if [ "${VT_MAIN_JOB_NO_SETUP:-0}" != 1 ]; then
  bash "$here/scripts/install-deps.sh"
  bash "$here/scripts/build.sh"
fi
build=${VT_BUILD_DIR:-$here/build}
bin="$build/bin"
printer="Example roll printer"
[ -n "${DISPLAY:-}" ] || { echo "the settings window needs a display (DISPLAY, or xvfb-run)"; exit 1; }
machine=$(mktemp -d /tmp/veltrope-settings-demo.XXXXXX)
work="$machine/work"
logs="$build/settings-demo/logs"
log="$logs/settings-demo.log"
export VELTROPE_PLATFORM_ROOT="$machine/root"
# The demo's printer gets no CUPS queue (the main job shows that road): no scheduler is reached.
export CUPS_SERVER="$machine/no-cups.sock"
data="$VELTROPE_PLATFORM_ROOT/ProgramData/Zantrel/Zantrel Tarvo Vururazir Driver"
mkdir -p "$work/server" "$VELTROPE_PLATFORM_ROOT"
rm -rf "$logs"
mkdir -p "$logs"
. "$here/scripts/steps.sh"
. "$here/scripts/simd.sh"

simd=
finish() {
  status=$?
  set +e
  cp "$data"/VeltropeLog-*.log "$logs/" 2>/dev/null
  find "$data" -name '*.log' ! -name 'VeltropeLog-*' -exec cp {} "$logs/" \; 2>/dev/null
  if [ -d "$work/medium" ]; then
    VELTROPE_PLATFORM_SLEEP_SCALE=0 run "$bin/veltrope-install-printer" remove "$work/medium"
  fi
  if [ -n "$simd" ]; then
    kill "$simd" 2>/dev/null
    wait "$simd" 2>/dev/null
  fi
  cp "$work"/simd.log "$logs/server.log" 2>/dev/null
  cp "$work"/medium/InstallerLog-*.log "$logs/" 2>/dev/null
  rm -rf "$machine"
  echo "== Logs: $logs"
  exit $status
}
trap finish EXIT

step "Starting the simulated RIP server from examples/server-seed on loopback"
start_simd "$bin" "$work" "$here/examples/server-seed" || exit 1
echo "$ready" >>"$log"
echo "  listening on 127.0.0.1:$port (control port $control)"
export DRAVIX_PORT_OVERRIDE=$port

step "Installing and configuring the printer \"$printer\""
VELTROPE_PLATFORM_SLEEP_SCALE=0 run "$bin/veltrope-install-printer" install "$work/medium" "$printer" || exit 1
run "$bin/veltrope-configure-printer" "$printer" "$here/examples" || exit 1
grep -v '^printer unique id' <<<"$out" | sed 's/^/  /'

step "Opening the settings window: veltrope-print --settings -> pipe -> Tolvane -> libVeltrope.so"
run "$bin/veltrope-print" --settings "$printer" || exit 1
sed 's/^/  /' <<<"$out"

config=$(find "$data" -name Veltrope_Config.xml | head -n 1)
step "The printer's choice, with the server's names"
echo "configuration: $config" >>"$log"
grep -E '<(ID|UniqueID)[ >]' "$config" >>"$log"
# The ID element of each of the configuration's OutputDevice, Workflow and Media sections.
chosen() {
  awk -v section="$1" '
    $0 ~ "<" section "[ >]" { inside = 1 }
    $0 ~ "</" section ">" { inside = 0 }
    inside && /<ID[ >]/ { sub(/.*<ID[^>]*>/, ""); sub(/<\/ID>.*/, ""); print; exit }' "$config"
}
device=$(chosen OutputDevice)
workflow=$(chosen Workflow)
media=$(chosen Media)
echo "  device $device \"$(simd_name 7 "$device" Output/Prn/Name)\""
echo "  workflow $workflow \"$(simd_name 2 "$workflow" Workflow/Name)\""
echo "  media $media \"$(simd_name 17 "$media" MediaPreset/Name)\""

step "Printing examples/job.ps with that choice"
run "$bin/veltrope-print" --timeout 60 "$printer" "$here/examples/job.ps" || exit 1
sed 's/^/  /' <<<"$out"
jobs=$(ask_simd jobs)
echo "jobs: $jobs" >>"$log"
echo "  the job the server took:"
simd_jobs_named "$jobs" | tee -a "$log" | sed 's/^/    /'
stored=$(find "$work/server" -name '*.ps' | head -n 1)
[ -n "$stored" ] || { echo "the server stored no job"; exit 1; }
step "Its embedded ticket (veltrope-ticket-dump of the stored job)"
show_ticket "$stored" || exit 1
