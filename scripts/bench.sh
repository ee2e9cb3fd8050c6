#!/usr/bin/env bash
# The benchmark: installs what it needs, builds with the programs in bench/, and prints every
# pair as ours, the reference and their ratio (medians of paired runs in this one run).
#   VT_BENCH_RUNS  pairs per figure (default 3)   VT_BENCH_TMP  scratch folder (default /tmp)
#   VT_BENCH_POLL_SECONDS  the driver's job status poll period for the job road (default 0.02)
#   VT_BENCH_SERVER_DELAY_MS  how long the simulated server takes to report a job's status (20)
#   VT_BENCH_ONLY  the parts to run, by name, e.g. "notify listing" (default all): tickets logger
#     jobroad listing treelist notify customgui settings (with the memory pair) cups
# The settings window's pairs run on a large seed (bench-seed; its counts in VT_BENCH_SEED_FLAGS,
# e.g. "--devices 50 --jobs 1000") and their windows on a virtual display of their own each.
# The CUPS road's pairs come last: they need root (a private scheduler runs the backends as root)
# and 5 GiB free in the scratch folder.
# Figures from a machine that is busy with other work are only indicative.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${VT_BUILD_DIR:-$here/build}
bin="$build/bin"
runs=${VT_BENCH_RUNS:-3}
only=" ${VT_BENCH_ONLY:-tickets logger jobroad listing treelist notify customgui settings cups} "
want() { [[ $only == *" $1 "* ]]; }

bash "$here/scripts/install-deps.sh"
# spdlog is the logger's reference only: the product never links it.
if ! dpkg-query -W -f='${Status}' libspdlog-dev 2>/dev/null | grep -q "install ok installed"; then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends libspdlog-dev
fi
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=${VT_BUILD_TYPE:-RelWithDebInfo} -DVT_BENCH=ON >/dev/null
cmake --build "$build" -j "${VT_JOBS:-$(nproc)}"

scratch=$(mktemp -d "${VT_BENCH_TMP:-/tmp}/veltrope-bench.XXXXXX")
simd=
large_simd=
model_simd=
sampler=
cups_server=
finish() {
  set +e
  [ -n "$sampler" ] && kill "$sampler" 2>/dev/null
  # The CUPS road's printer goes with its queue, then the private scheduler.
  if [ -n "$cups_server" ]; then
    [ -d "$scratch/cups-medium" ] && CUPS_SERVER=$cups_server VELTROPE_PLATFORM_ROOT="$scratch/cups-root" \
      VELTROPE_PLATFORM_SLEEP_SCALE=0 "$bin/veltrope-install-printer" remove "$scratch/cups-medium" >/dev/null 2>&1
    bash "$here/scripts/private-cups.sh" stop "$scratch/cups"
  fi
  # Each installed printer's medium beside its machine root.
  for installed in "$scratch/medium:$scratch/root" "$scratch/model/medium:$scratch/model/machine" \
    "$scratch/large/medium:$scratch/large/machine"; do
    [ -d "${installed%%:*}" ] || continue
    VELTROPE_PLATFORM_ROOT="${installed#*:}" VELTROPE_PLATFORM_SLEEP_SCALE=0 \
      "$bin/veltrope-install-printer" remove "${installed%%:*}" >/dev/null 2>&1
  done
  for pid in "$simd" "$large_simd" "$model_simd"; do
    [ -n "$pid" ] || continue
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
  done
  rm -rf "$scratch"
}
trap finish EXIT

# Every timed step starts with nothing left to write back: the pages an earlier step or the
# preparation left dirty would be written out during whichever step came next.
settle() { sync; }
median() { sort -g | awk '{v[NR]=$1} END {print (NR%2) ? v[(NR+1)/2] : (v[NR/2]+v[NR/2+1])/2}'; }
now() { date +%s.%N; }
since() { awk -v a="$1" -v b="$(now)" 'BEGIN {print b - a}'; }
# Prints one pair line from two files of figures, with the goal its ratio is held to if given.
report() {  # what reference unit ours-file theirs-file [goal]
  local a b
  a=$(median <"$4")
  b=$(median <"$5")
  awk -v w="$1" -v r="$2" -v u="$3" -v a="$a" -v b="$b" -v g="${6:-}" \
    'BEGIN {printf "%-44s ours %9.3f %s   %-22s %9.3f %s   ratio %6.2f", w, a, u, r, b, u, a/b
            if (g != "") printf "   goal <= %s: %s", (g == sprintf("%.1f", g) + 0) ? sprintf("%.1f", g) : g, (a/b <= g) ? "met" : "missed"
            printf "\n"}'
}

if want tickets; then
  echo "== Ticket XML files (settara) against pugixml"
  "$bin/bench-tickets" "$scratch" "$runs"
  rm -f "$scratch"/*.xml*
fi

if want logger; then
  echo "== File logger against spdlog"
  "$bin/bench-logger" "$scratch/logs" "$runs"
  rm -rf "$scratch/logs"
fi

echo "== The job road: print command -> helper -> driver library -> simulated server"
printer="Bench roll printer"
export VELTROPE_PLATFORM_ROOT="$scratch/root"
# The benchmark's printers get no CUPS queue: its clients reach no scheduler.
export CUPS_SERVER="$scratch/no-cups.sock"
mkdir -p "$scratch/server" "$VELTROPE_PLATFORM_ROOT"
. "$here/scripts/simd.sh"
# The simulated server reports a job's status after a delay of its own (200 ms unless told),
# which stands for the server's work, not the job road's: the figures are for a short one.
start_simd "$bin" "$scratch" "$here/examples/server-seed" --status-delay-ms "${VT_BENCH_SERVER_DELAY_MS:-20}"
export DRAVIX_PORT_OVERRIDE=$port
job_port=$port
VELTROPE_PLATFORM_SLEEP_SCALE=0 "$bin/veltrope-install-printer" install "$scratch/medium" "$printer" >/dev/null
"$bin/veltrope-configure-printer" "$printer" "$here/examples" >/dev/null
# The driver asks for the job's status once a second by default; the figures are for the
# period in VT_BENCH_POLL_SECONDS (0.02 unless set; empty keeps the default).
poll=${VT_BENCH_POLL_SECONDS-0.02}
. "$here/scripts/driver-settings.sh"
[ -z "$poll" ] || set_status_poll "$poll"

# The highest resident size (kB) the helper of this machine root reached, sampled while it runs.
sample_helper() {
  local peak=0
  while :; do
    for pid in $(pgrep -x Tolvane); do
      grep -qz "^VELTROPE_PLATFORM_ROOT=$VELTROPE_PLATFORM_ROOT\$" "/proc/$pid/environ" 2>/dev/null || continue
      hwm=$(awk '/^VmHWM:/ {print $2}' "/proc/$pid/status" 2>/dev/null)
      [ -n "$hwm" ] && [ "$hwm" -gt "$peak" ] && peak=$hwm && echo "$peak" >"$scratch/helper.peak"
    done
    sleep 0.02
  done
}
server_kb() { awk -v k="$1" '$1 == k":" {print $2}' "/proc/$simd/status"; }

print_job() {  # file
  "$bin/veltrope-print" --timeout 600 "$printer" "$1" | grep -q 'File sent successfully' ||
    { echo "the job $1 did not print"; exit 1; }
}
# print_job_staged FILE START: print_job, and the ends of its steps in seconds from START: the
# spool copy (the print command says the job is spooled), the hand-over (the server's upload file
# appears), the upload (that file holds the whole job) and the status (the print command ends).
print_job_staged() {
  local size watcher
  size=$(stat -c %s "$1")
  rm -f "$scratch/print.done"
  # Polled: the server writes the upload file under a name of its own.
  (
    appeared=
    while [ ! -e "$scratch/print.done" ]; do
      for file in "$scratch"/server/UploadJob/*; do
        [ -e "$file" ] || continue
        [ -n "$appeared" ] || appeared=$(now)
        if [ "$(stat -c %s "$file" 2>/dev/null || echo 0)" -ge "$size" ]; then
          echo "$appeared $(now)"
          exit 0
        fi
      done
      sleep 0.005
    done
    echo "${appeared:-0} 0"
  ) >"$scratch/upload.at" &
  watcher=$!
  { "$bin/veltrope-print" --timeout 600 "$printer" "$1" || true; } | while IFS= read -r line; do echo "$(now) $line"; done \
    >"$scratch/print.out"
  local ended
  ended=$(now)
  touch "$scratch/print.done"
  wait "$watcher"
  grep -q 'File sent successfully' "$scratch/print.out" || { echo "the job $1 did not print"; exit 1; }
  read -r appeared whole <"$scratch/upload.at"
  awk -v s="$2" -v sp="$(awk '/ spooled to /{print $1; exit}' "$scratch/print.out")" -v a="$appeared" -v w="$whole" \
    -v e="$ended" 'BEGIN {print sp - s, a - s, w - s, e - s}'
}
# Outside the timed print, as the copies of the references are removed outside theirs.
remove_server_jobs() { rm -f "$scratch"/server/UploadJob/* "$scratch"/server/Job/* 2>/dev/null || true; }
make_job() {  # file bytes
  { cat "$here/examples/job.ps"; head -c "$2" /dev/zero; } >"$1"
}
peak_for() {  # label file
  echo 0 >"$scratch/helper.peak"
  sample_helper &
  sampler=$!
  print_job "$2"
  remove_server_jobs
  sleep 0.1
  kill "$sampler"
  wait "$sampler" 2>/dev/null || true
  sampler=
  echo "$(cat "$scratch/helper.peak") $(server_kb VmHWM)"
}

if want jobroad; then
  server_idle=$(server_kb VmRSS)
  read -r helper_idle _ < <(peak_for small "$here/examples/job.ps")
  for size in 100 1024; do
    make_job "$scratch/job.ps" $((size * 1024 * 1024))
    read -r helper_peak server_peak < <(peak_for "$size MiB" "$scratch/job.ps")
    awk -v s="$size" -v hi="$helper_idle" -v hp="$helper_peak" -v si="$server_idle" -v sp="$server_peak" 'BEGIN {
      printf "peak resident memory, %4d MiB job: helper %6.1f MiB (+%5.1f over a small job), server %6.1f MiB (+%5.1f over idle)\n",
        s, hp/1024, (hp-hi)/1024, sp/1024, (sp-si)/1024 }'
  done

  # The 1 GiB job from above: printed, copied, and sent over loopback TCP into a file. The print
  # makes the two passes a spooler must (the spool copy, then the stream into the server's file):
  # its goal is against the copy and the TCP send of the same round together (1.2), and against the
  # TCP send alone (2).
  : >"$scratch/print.t"
  : >"$scratch/stages.t"
  : >"$scratch/cp.t"
  : >"$scratch/tcp.t"
  for _ in $(seq 1 "$runs"); do
    settle
    t0=$(now); print_job_staged "$scratch/job.ps" "$t0" >>"$scratch/stages.t"; since "$t0" >>"$scratch/print.t"
    remove_server_jobs
    settle
    t0=$(now); cp "$scratch/job.ps" "$scratch/copy.ps"; since "$t0" >>"$scratch/cp.t"
    rm -f "$scratch/copy.ps"
    rm -f "$scratch/tcp.port"
    settle
    t0=$(now)
    "$bin/bench-tcp" receive "$scratch/received.ps" >"$scratch/tcp.port" &
    receiver=$!
    until [ -s "$scratch/tcp.port" ]; do sleep 0.001; done
    "$bin/bench-tcp" send "$(cat "$scratch/tcp.port")" "$scratch/job.ps"
    wait "$receiver"
    since "$t0" >>"$scratch/tcp.t"
    rm -f "$scratch/received.ps"
  done
  # The embedding alone, into a copy of the job made outside the timed part; the reference copies
  # a copy made the same way, so that both read a file just written and write into memory in the
  # same state. A second name keeps the replaced job's contents until after the timing: the driver
  # frees them in the background, and the reference removes its copy outside its timing too.
  : >"$scratch/embed.t"
  : >"$scratch/cp2.t"
  for _ in $(seq 1 "$runs"); do
    cp "$scratch/job.ps" "$scratch/embed.ps"
    ln "$scratch/embed.ps" "$scratch/embed.old"
    settle
    t0=$(now); "$bin/bench-embed" "$scratch/embed.ps"; since "$t0" >>"$scratch/embed.t"
    rm -f "$scratch/embed.ps" "$scratch/embed.old"
    cp "$scratch/job.ps" "$scratch/source.ps"
    settle
    t0=$(now); cp "$scratch/source.ps" "$scratch/copy.ps"; since "$t0" >>"$scratch/cp2.t"
    rm -f "$scratch/source.ps" "$scratch/copy.ps"
  done
  paste "$scratch/cp.t" "$scratch/tcp.t" | awk '{print $1 + $2}' >"$scratch/cptcp.t"
  report "1 GiB job printed" "cp of the file" s "$scratch/print.t" "$scratch/cp.t"
  report "1 GiB job printed" "spool copy + loopback TCP" s "$scratch/print.t" "$scratch/cptcp.t" 1.2
  report "1 GiB job printed" "loopback TCP to a file" s "$scratch/print.t" "$scratch/tcp.t" 2
  # Each print's steps, and where the slowest one lost its time against the medians of the steps.
  paste "$scratch/stages.t" "$scratch/cp.t" "$scratch/tcp.t" | awk '
    { sp[NR] = $1; ho[NR] = $2 - $1; up[NR] = $3 - $2; st[NR] = $4 - $3; t[NR] = $4; ref[NR] = $5 + $6
      printf "  print %d: %6.3f s = spool copy %6.3f + hand-over %6.3f + upload %6.3f + status %6.3f (against %6.3f s: %.2fx)\n",
        NR, t[NR], sp[NR], ho[NR], up[NR], st[NR], ref[NR], t[NR] / ref[NR] }
    function med(a,   n, i, j, v, b) { n = 0; for (i in a) b[++n] = a[i]
      for (i = 2; i <= n; i++) { v = b[i]; for (j = i - 1; j >= 1 && b[j] > v; j--) b[j + 1] = b[j]; b[j + 1] = v }
      return (n % 2) ? b[(n + 1) / 2] : (b[n / 2] + b[n / 2 + 1]) / 2 }
    END { if (NR < 2) exit; s = 1; for (i = 2; i <= NR; i++) if (t[i] / ref[i] > t[s] / ref[s]) s = i
      d["spool copy"] = sp[s] - med(sp); d["hand-over"] = ho[s] - med(ho); d["upload"] = up[s] - med(up); d["status"] = st[s] - med(st)
      worst = "spool copy"; for (k in d) if (d[k] > d[worst]) worst = k
      printf "  the slowest print against its reference, print %d, lost most in the %s: %+.3f s over that step'"'"'s median\n", s, worst, d[worst] }'
  report "1 GiB job embedded (ticket block)" "cp of the file" s "$scratch/embed.t" "$scratch/cp2.t"
  rm -f "$scratch/job.ps"
fi

large_wanted=false
want listing || want treelist || want notify || want settings && large_wanted=true
if $large_wanted; then
  echo "== The settings window at a production server's scale"
  large="$scratch/large"
  # shellcheck disable=SC2086
  "$bin/bench-seed" ${VT_BENCH_SEED_FLAGS:-} "$here/outside/dravix/testdata/model-seed" "$large/server-seed"
  cp "$here/examples/custom-workflow.xml" "$large/"
  awk -v n="$(find "$large/server-seed" -name '*.xml' | wc -l)" -v b="$(cat "$large"/server-seed/*.xml | wc -c)" \
    'BEGIN {printf "large seed: %d tickets, %.1f MiB of ticket files\n", n, b / 1048576}'
  job_simd=$simd
  start_simd "$bin" "$large" "$large/server-seed"
  large_simd=$simd
  simd=$job_simd
  export DRAVIX_PORT_OVERRIDE=$port
fi
# The windows' environment is the tests': no accessibility bus, no OpenGL probe, classic
# scroll bars.
on_display() { NO_AT_BRIDGE=1 GDK_GL=disable GTK_OVERLAY_SCROLLING=0 bash "$here/scripts/own-display.sh" "$@"; }

# A pair that fails says so and the others still run.
if want listing; then
  "$bin/bench-listing" "$large/server-seed" "$runs" || echo "the listing pair failed"
fi
if want treelist; then
  on_display "$bin/bench-treelist" "$runs" || echo "the tree-list pairs failed"
fi
if want notify; then
  on_display "$bin/bench-notify" "$control" "$runs" || echo "the notification pair failed"
fi

# The custom-GUI tab's build of a 5,000-entry description against 5,000 plain check boxes in
# one flexible grid (goal: ratio <= 1.2), on the in-process simulated server.
if want customgui; then
  on_display "$bin/bench-customgui" "$here/outside/dravix/testdata/customgui-seed" "$runs" ||
    echo "the custom-GUI pair failed"
fi

# settings_request FOLDER: the settings request on the seed in FOLDER/server-seed, in a machine
# root of its own whose helper is the benchmark itself; what it prints goes to FOLDER/settings.out.
settings_printer="Bench settings printer"
settings_request() {
  export VELTROPE_PLATFORM_ROOT="$1/machine"
  mkdir -p "$VELTROPE_PLATFORM_ROOT"
  VELTROPE_PLATFORM_SLEEP_SCALE=0 "$bin/veltrope-install-printer" install "$1/medium" "$settings_printer" >/dev/null
  "$bin/veltrope-configure-printer" "$settings_printer" "$1" >/dev/null
  on_display "$bin/bench-settings" "$settings_printer" "$1/server-seed" "$runs" >"$1/settings.out"
}
if want settings; then
  settings_request "$large" || echo "the settings window pair failed"
  cat "$large/settings.out"

  # The same helper on the model seed, whose peak is what GTK, the window and the program take
  # with next to no tickets: what the large seed adds over it is held against its ticket bytes.
  model="$scratch/model"
  mkdir -p "$model"
  ln -s "$here/outside/dravix/testdata/model-seed" "$model/server-seed"
  cp "$here/examples/custom-workflow.xml" "$model/"
  large_port=$port
  start_simd "$bin" "$model" "$model/server-seed"
  model_simd=$simd
  simd=$job_simd
  export DRAVIX_PORT_OVERRIDE=$port
  settings_request "$model" || echo "the settings window on the model seed failed"
  export DRAVIX_PORT_OVERRIDE=$large_port
  peak_of() { sed -n 's/^helper peak with the selector open: \([0-9.]*\) MiB$/\1/p' "$1"; }
  large_peak=$(peak_of "$large/settings.out")
  model_peak=$(peak_of "$model/settings.out")
  if [ -n "$large_peak" ] && [ -n "$model_peak" ]; then
    awk -v l="$large_peak" -v m="$model_peak" -v b="$(cat "$large"/server-seed/*.xml | wc -c)" 'BEGIN {
      printf "helper peak with the selector open: large seed %.1f MiB, model seed %.1f MiB\n", l, m
      d = l - m; t = b / 1048576
      printf "%-44s ours %9.1f MiB   %-22s %9.1f MiB   ratio %6.2f   goal <= 1.5: %s\n",
        "Helper peak, large less model seed", d, "the large seed tickets", t, d / t, d / t <= 1.5 ? "met" : "missed" }'
  else
    echo "the memory pair failed"
  fi
fi

want cups && echo "== The CUPS road: lp -> CUPS's filters -> the backend veltrope -> helper -> simulated server"
# The scheduler runs its backends as root: the pairs run as root, on a private scheduler as the
# CUPS tests start one, never the machine's. What they write at most: the job, the scheduler's
# copy of it, the backend's spool copy, and the server's or the reference's file.
free_kb=$(df --output=avail -k "$scratch" | tail -n 1)
if ! want cups; then
  :
elif [ "$(id -u)" -ne 0 ] || ! command -v cupsd >/dev/null; then
  echo "the CUPS road's pairs need root and cupsd: left out"
elif [ "$free_kb" -lt $((5 * 1024 * 1024)) ]; then
  echo "the CUPS road's pairs need 5 GiB free in $scratch: left out"
else
  export VELTROPE_PLATFORM_ROOT="$scratch/cups-root"
  # The job road's server, with its short status delay.
  export DRAVIX_PORT_OVERRIDE=$job_port
  mkdir -p "$VELTROPE_PLATFORM_ROOT" "$scratch/reference"
  # The scheduler's filters run as lp, which enters the scratch folder to reach the scheduler's own.
  chmod 0711 "$scratch"
  started=$(bash "$here/scripts/private-cups.sh" start "$scratch/cups" "$bin/cups/veltrope" \
    "VELTROPE_PLATFORM_ROOT=$VELTROPE_PLATFORM_ROOT" "DRAVIX_PORT_OVERRIDE=$job_port" VELTROPE_PLATFORM_SLEEP_SCALE=0)
  cups_server=${started#CUPS_SERVER=}
  on_cups() { CUPS_SERVER=$cups_server "$@"; }
  cups_printer="Bench CUPS printer"
  cups_queue=Bench_CUPS_printer
  installed=$(on_cups env VELTROPE_PLATFORM_SLEEP_SCALE=0 "$bin/veltrope-install-printer" install "$scratch/cups-medium" "$cups_printer")
  grep -q "Success: CUPS queue $cups_queue code:0" <<<"$installed" || { echo "the CUPS queue $cups_queue was not made"; exit 1; }
  "$bin/veltrope-configure-printer" "$cups_printer" "$here/examples" >/dev/null
  [ -z "$poll" ] || set_status_poll "$poll"
  # The reference: the same PPD, so the same filters, into a backend that only writes the job
  # into the file its device names; run as root, as ours is.
  cat >"$scratch/file-backend" <<'BACKEND'
#!/bin/sh
[ $# -ge 5 ] || { echo 'direct benchfile "Unknown" "File"'; exit 0; }
exec cat >"${DEVICE_URI#*:}"
BACKEND
  chmod 0700 "$scratch/file-backend"
  ln -s "$scratch/file-backend" "$scratch/cups/serverbin/backend/benchfile"
  reference_file="$scratch/reference/job.ps"
  on_cups lpadmin -p Bench_file_backend -v "benchfile:$reference_file" -P "$bin/cups/veltrope.ppd" -E 2>/dev/null ||
    { echo "the reference's queue was not made"; exit 1; }
  # CUPS's filters keep a page's lines and drop what follows the end of the document: the bytes
  # go inside the page, as comment lines.
  cups_job="$scratch/cups-job.ps"
  {
    sed -n '1,/^%%Page:/p' "$here/examples/job.ps"
    (yes "%$(printf '0%.0s' $(seq 126))" || true) | head -c $((1024 * 1024 * 1024))
    sed '1,/^%%Page:/d' "$here/examples/job.ps"
  } >"$cups_job"
  cups_job_bytes=$(stat -c %s "$cups_job")
  # The scheduler keeps each job's files a day; the pairs keep none.
  purge_cups_jobs() { on_cups cancel -a -x 2>/dev/null || true; }
  cups_print() {  # queue file: a print as lp makes it, until the scheduler has it completed
    on_cups "$bin/bench-cups-job" "$1" "$2" || { echo "the CUPS job of $2 on $1 did not complete"; exit 1; }
  }
  stored_whole() {  # file: the server or the reference holds the whole job
    [ "$(stat -c %s "$1" 2>/dev/null || echo 0)" -ge "$cups_job_bytes" ] || { echo "$1 does not hold the whole job"; exit 1; }
  }

  # The helper's resident size before its first job: started as the backend starts it, in the
  # backend's environment, serving its pipe with no driver library loaded yet.
  program="$VELTROPE_PLATFORM_ROOT/Program Files/Zantrel/Zantrel Tarvo Vururazir Driver/Driver"
  (cd "$program" && VELTROPE_PLATFORM_SLEEP_SCALE=0 ./Tolvane -s)
  for _ in $(seq 100); do [ -S "$VELTROPE_PLATFORM_ROOT/pipe/Varnock_Veltrope" ] && break; sleep 0.05; done
  sleep 0.5
  cups_idle=0
  for pid in $(pgrep -x Tolvane); do
    grep -qz "^VELTROPE_PLATFORM_ROOT=$VELTROPE_PLATFORM_ROOT\$" "/proc/$pid/environ" 2>/dev/null || continue
    cups_idle=$(awk '/^VmRSS:/ {print $2}' "/proc/$pid/status")
  done
  [ "$cups_idle" -gt 0 ] || echo "the helper did not start before the first CUPS job"
  cups_peak_for() {  # file
    echo 0 >"$scratch/helper.peak"
    sample_helper &
    sampler=$!
    cups_print "$cups_queue" "$1"
    sleep 0.1
    kill "$sampler"
    wait "$sampler" 2>/dev/null || true
    sampler=
    remove_server_jobs
    purge_cups_jobs
    cat "$scratch/helper.peak"
  }
  cups_small=$(cups_peak_for "$here/examples/job.ps")
  cups_peak=$(cups_peak_for "$cups_job")
  awk -v i="$cups_idle" -v s="$cups_small" -v p="$cups_peak" 'BEGIN {
    printf "peak resident memory, 1024 MiB CUPS print: helper %6.1f MiB (+%5.1f over a small job), %5.1f MiB idle before its first job\n",
      p/1024, (p-s)/1024, i/1024
    d = (p - i) / 1024
    printf "%-44s ours %9.1f MiB   goal <= 64 MiB: %s\n", "Helper peak over idle, 1 GiB CUPS print", d, (i > 0 && d <= 64) ? "met" : "missed" }'

  : >"$scratch/cups.t"
  : >"$scratch/cupsfile.t"
  for _ in $(seq 1 "$runs"); do
    settle
    t0=$(now); cups_print "$cups_queue" "$cups_job"; since "$t0" >>"$scratch/cups.t"
    stored_whole "$(ls "$scratch"/server/UploadJob/*.ps | head -n 1)"
    remove_server_jobs
    purge_cups_jobs
    settle
    t0=$(now); cups_print Bench_file_backend "$cups_job"; since "$t0" >>"$scratch/cupsfile.t"
    stored_whole "$reference_file"
    rm -f "$reference_file"
    purge_cups_jobs
  done
  rm -f "$cups_job"
  report "1 GiB printed through the CUPS queue" "CUPS into a file backend" s "$scratch/cups.t" "$scratch/cupsfile.t" 1.25
fi
