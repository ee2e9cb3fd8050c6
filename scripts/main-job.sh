#!/usr/bin/env bash
# Installs what is needed, builds, and runs the main job: on a temporary machine, a printer is
# installed through the set-up library, configured for the simulated RIP server started from
# examples/, and examples/job.ps is printed through the print command, the helper Tolvane and
# the driver library. It shows what the server received, including the ticket embedded in the
# job, removes the printer again and says where the logs are.
#   VT_MAIN_JOB_NO_SETUP=1 skips the package installation and the build (CI's smoke test).
#   VT_MAIN_JOB_POLL_SECONDS sets how often the driver asks for the sent job's status (CI's
#   smoke test; the driver's default is once a second).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
if [ "${VT_MAIN_JOB_NO_SETUP:-0}" != 1 ]; then
  bash "$here/scripts/install-deps.sh"
  bash "$here/scripts/build.sh"
fi
build=${VT_BUILD_DIR:-$here/build}
bin="$build/bin"
printer="Example roll printer"
# A short temporary machine root: the helper's pipe is a socket below it.
machine=$(mktemp -d /tmp/veltrope-main-job.XXXXXX)
work="$machine/work"
logs="$build/main-job/logs"
export VELTROPE_PLATFORM_ROOT="$machine/root"
mkdir -p "$work/server" "$VELTROPE_PLATFORM_ROOT"
rm -rf "$logs"
mkdir -p "$logs"

simd=
finish() {
  status=$?
  set +e
  data="$VELTROPE_PLATFORM_ROOT/ProgramData/Zantrel/Zantrel Tarvo Vururazir Driver"
  cp "$data"/VeltropeLog-*.log "$logs/" 2>/dev/null
  find "$data" -name '*.log' ! -name 'VeltropeLog-*' -exec cp {} "$logs/" \; 2>/dev/null
  if [ -d "$work/medium" ]; then
    echo "== Removing the printer (this also ends the helper)"
    VELTROPE_PLATFORM_SLEEP_SCALE=0 "$bin/veltrope-install-printer" remove "$work/medium" | tail -n 1 | sed 's/^/  /'
  fi
  if [ -n "$simd" ]; then
    kill "$simd" 2>/dev/null
    wait "$simd" 2>/dev/null
  fi
  cp "$work"/simd.log "$logs/server.log" 2>/dev/null
  cp "$work"/medium/InstallerLog-*.log "$logs/" 2>/dev/null
  rm -rf "$machine"
  echo "== Logs (installer, helper, driver, server): $logs"
  ls "$logs" | sed 's/^/  /'
  exit $status
}
trap finish EXIT

echo "== Starting the simulated RIP server from examples/server-seed on loopback"
. "$here/scripts/simd.sh"
start_simd "$bin" "$work" "$here/examples/server-seed" || exit 1
echo "  $ready"
export DRAVIX_PORT_OVERRIDE=$port

echo "== Installing the printer \"$printer\" through libStallord.so"
VELTROPE_PLATFORM_SLEEP_SCALE=0 "$bin/veltrope-install-printer" install "$work/medium" "$printer" | grep -v '^ *\./Release' | sed 's/^/ /'

echo "== Configuring the printer for the example server"
"$bin/veltrope-configure-printer" "$printer" "$here/examples" | sed 's/^/  /'
if [ -n "${VT_MAIN_JOB_POLL_SECONDS:-}" ]; then
  . "$here/scripts/driver-settings.sh"
  set_status_poll "$VT_MAIN_JOB_POLL_SECONDS"
fi

echo "== Printing examples/job.ps: veltrope-print -> pipe -> Tolvane -> libVeltrope.so -> server"
printed=$("$bin/veltrope-print" --timeout 60 "$printer" "$here/examples/job.ps") || { echo "$printed"; exit 1; }
sed 's/^/  /' <<<"$printed"
grep -q 'status 0x80 "File sent successfully" (removed from the queue)' <<<"$printed" || exit 1

echo "== What the server received"
exec 3<>"/dev/tcp/127.0.0.1/$control"
echo records >&3
read -r -t 5 records <&3 || true
echo jobs >&3
read -r -t 5 jobs <&3 || true
echo quit >&3
exec 3>&-
echo "  requests, in order:"
tr ' ' '\n' <<<"$records" | grep -v '^OK$' | sed 's/^/    /'
echo "  jobs (device, workflow and media ids as the server took them):"
tr ' ' '\n' <<<"$jobs" | grep -v '^OK$' | sed 's/^/    /'
grep -q 'device=7,workflow=3,media=5' <<<"$jobs" || { echo "the server did not get the job for device 7, workflow 3, media 5"; exit 1; }
stored=$(find "$work/server" -name '*.ps' | head -n 1)
[ -n "$stored" ] || { echo "the server stored no job"; exit 1; }
echo "== The stored job: ${stored#$work/server/} ($(stat -c %s "$stored") bytes; the original has $(stat -c %s "$here/examples/job.ps"))"
echo "== Its embedded ticket"
ticket=$("$bin/veltrope-ticket-dump" "$stored") || { echo "$ticket"; exit 1; }
sed 's/^/  /' <<<"$ticket"
grep -q 'Workflow/Layout/Copies = 3' <<<"$ticket" || { echo "the stored job lacks the customised workflow"; exit 1; }
