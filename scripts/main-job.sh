#!/usr/bin/env bash
# Installs what is needed, builds, and runs the main job: on a temporary machine, a printer is
# installed through the set-up library, configured for the simulated RIP server started from
# examples/, and examples/job.ps is printed through the print command, the helper Tolvane and
# the driver library. It shows what the server received, including the ticket embedded in the
# job; as root it prints the job again with `lp` through the printer's queue on a private CUPS
# scheduler, as an application does. It removes the printer again and says where the logs are. A person sees the steps; every
# tool's whole output is kept in the logs' main-job.log.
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
# The private CUPS scheduler's folder, which its filters (run as lp) enter.
cups="$machine/cups"
chmod 0711 "$machine"
logs="$build/main-job/logs"
log="$logs/main-job.log"
export VELTROPE_PLATFORM_ROOT="$machine/root"
mkdir -p "$work/server" "$VELTROPE_PLATFORM_ROOT"
rm -rf "$logs"
mkdir -p "$logs"

. "$here/scripts/steps.sh"
. "$here/scripts/simd.sh"

simd=
finish() {
  status=$?
  set +e
  data="$VELTROPE_PLATFORM_ROOT/ProgramData/Zantrel/Zantrel Tarvo Vururazir Driver"
  cp "$data"/VeltropeLog-*.log "$logs/" 2>/dev/null
  find "$data" -name '*.log' ! -name 'VeltropeLog-*' -exec cp {} "$logs/" \; 2>/dev/null
  if [ -d "$work/medium" ]; then
    step "Removing the printer (this also ends the helper)"
    VELTROPE_PLATFORM_SLEEP_SCALE=0 run "$bin/veltrope-install-printer" remove "$work/medium" && tail -n 1 <<<"$out" | sed 's/^/  /'
  fi
  if [ -n "$simd" ]; then
    kill "$simd" 2>/dev/null
    wait "$simd" 2>/dev/null
  fi
  bash "$here/scripts/private-cups.sh" stop "$cups"
  cp "$cups/log/error_log" "$logs/cups-error.log" 2>/dev/null
  cp "$work"/simd.log "$logs/server.log" 2>/dev/null
  cp "$work"/medium/InstallerLog-*.log "$logs/" 2>/dev/null
  rm -rf "$machine"
  echo "== Logs (every step's output, installer, helper, driver, server): $logs"
  ls "$logs" | sed 's/^/  /'
  exit $status
}
trap finish EXIT

step "Starting the simulated RIP server from examples/server-seed on loopback"
start_simd "$bin" "$work" "$here/examples/server-seed" || exit 1
echo "$ready" >>"$log"
echo "  listening on 127.0.0.1:$port (control port $control)"
export DRAVIX_PORT_OVERRIDE=$port

# The scheduler runs the backend as root; without root the CUPS road is left out.
if [ "$(id -u)" = 0 ]; then
  step "Starting a private CUPS scheduler, where the installation makes the printer's queue"
  run bash "$here/scripts/private-cups.sh" start "$cups" "$bin/cups/veltrope" \
    "VELTROPE_PLATFORM_ROOT=$VELTROPE_PLATFORM_ROOT" "DRAVIX_PORT_OVERRIDE=$port" || exit 1
  export "${out##*$'\n'}"
  echo "  listening on $CUPS_SERVER"
else
  export CUPS_SERVER="$cups/none.sock"
fi

step "Installing the printer \"$printer\" through libStallord.so"
VELTROPE_PLATFORM_SLEEP_SCALE=0 run "$bin/veltrope-install-printer" install "$work/medium" "$printer" || exit 1
installed=$out
install_steps <<<"$out"

step "Configuring the printer for the example server"
run "$bin/veltrope-configure-printer" "$printer" "$here/examples" || exit 1
grep -v '^printer unique id' <<<"$out" | sed 's/^/  /'
if [ -n "${VT_MAIN_JOB_POLL_SECONDS:-}" ]; then
  . "$here/scripts/driver-settings.sh"
  set_status_poll "$VT_MAIN_JOB_POLL_SECONDS"
fi

step "Printing examples/job.ps: veltrope-print -> pipe -> Tolvane -> libVeltrope.so -> server"
run "$bin/veltrope-print" --timeout 60 "$printer" "$here/examples/job.ps" || exit 1
printed=$out
sed 's/^/  /' <<<"$printed"
grep -q 'status 0x80 "File sent successfully" (removed from the queue)' <<<"$printed" || exit 1

step "What the server received"
records=$(ask_simd records)
jobs=$(ask_simd jobs)
printf 'records: %s\njobs: %s\n' "$records" "$jobs" >>"$log"
echo "  requests, in order:"
# A record is kind:name:code; a person reads the command's name, and the code where it failed.
tr ' ' '\n' <<<"$records" | grep -v '^OK$' |
  awk -F: '{ print ($1 == "command" ? $2 : $1) ($NF == "0" ? "" : " (code " $NF ")") }' |
  paste -sd, - | sed 's/,/, /g' | fold -s -w 92 | sed -e 's/ *$//' -e 's/^/    /'
named=$(simd_jobs_named "$jobs")
echo "$named" >>"$log"
echo "  jobs:"
sed 's/^/    /' <<<"$named"
grep -q 'device=7,workflow=3,media=5' <<<"$jobs" || { echo "the server did not get the job for device 7, workflow 3, media 5"; exit 1; }
grep -q 'workflow 3 "Poster workflow"' <<<"$named" || { echo "the server's names of the job's presets are missing"; exit 1; }
stored=$(find "$work/server" -name '*.ps' | head -n 1)
[ -n "$stored" ] || { echo "the server stored no job"; exit 1; }
step "The stored job: ${stored#$work/server/} ($(stat -c %s "$stored") bytes; the original has $(stat -c %s "$here/examples/job.ps"))"
step "Its embedded ticket"
show_ticket "$stored" || exit 1
ticket=$out
grep -q 'Output/CopyCount = 3' <<<"$ticket" || { echo "the stored job lacks the customised workflow"; exit 1; }

queue=$(sed -n 's/.*Success: CUPS queue \(.*\) code:0.*/\1/p' <<<"$installed")
if [ -n "$queue" ]; then
  step "Printing it as an application does: lp -d $queue -> CUPS -> the backend veltrope -> pipe -> Tolvane -> server"
  run lp -d "$queue" -t job.ps "$here/examples/job.ps" || exit 1
  id=$(sed -n 's/^request id is \([^ ]*\) .*/\1/p' <<<"$out")
  for _ in $(seq 1200); do
    lpstat -W completed -o "$queue" 2>/dev/null | grep -q "^$id " && break
    sleep 0.05
  done
  lpstat -W completed -o "$queue" | grep -q "^$id " || { echo "  the CUPS job $id did not complete"; exit 1; }
  newest=$(ls -t "$work/server/UploadJob"/*.ps | head -n 1)
  show_ticket "$newest" >/dev/null && grep -q 'Output/CopyCount = 3' <<<"$out" ||
    { echo "  the job printed with lp lacks the customised workflow"; exit 1; }
  echo "  CUPS job $id completed; the server stored it as ${newest##*/}, with the same ticket"
fi

# The printer's settings window opens the workflow with what the job carried.
step "The printer's settings window shows the customised workflow (veltrope-settings-shown)"
display=()
[ -n "${DISPLAY:-}" ] || display=(xvfb-run -a -s "-screen 0 1280x1024x24")
run "${display[@]}" "$bin/veltrope-settings-shown" "$printer" "$logs/captures" || exit 1
shown=$out
sed 's/^/  /' <<<"$shown"
# A value of the ticket by its key, as the dump shows it.
value() { sed -n "s|^$1 = ||p" <<<"$ticket" | tr -d '"'; }
mirror=$(case $(value Edit/Mirror) in 1) echo horizontal ;; 2) echo vertical ;; 3) echo both ;; *) echo off ;; esac)
colour=$([ "$(value CMM/Active)" = 1 ] && echo on || echo off)
profile=$(value CMM/ReferenceProfileCMYK)
for line in "copies $(value Output/CopyCount)" "mirror $mirror" "colour management $colour" \
    "CMYK source profile ${profile##*/}, intent"; do
  grep -qF "$line" <<<"$shown" || { echo "the settings window does not show what the job carried: $line"; exit 1; }
done
ask_simd quit >/dev/null
