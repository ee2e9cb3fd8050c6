#!/usr/bin/env bash
# Installs what is needed, builds, and runs the main job: a PostScript job printed through the
# driver library's exports to the simulated RIP server, which is started from examples/.
# It shows what the server received, including the ticket embedded in the job.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
bash "$here/scripts/install-deps.sh"
bash "$here/scripts/build.sh"
build=${VT_BUILD_DIR:-$here/build}
bin="$build/bin"
work="$build/main-job"
rm -rf "$work"
mkdir -p "$work/server" "$work/machine"

echo "== Starting the simulated RIP server from examples/server-seed"
"$bin/dravix-simd" --port 0 --root "$work/server" --seed "$here/examples/server-seed" \
  >"$work/simd.out" 2>"$work/simd.log" &
simd=$!
trap 'kill "$simd" 2>/dev/null || true; wait "$simd" 2>/dev/null || true' EXIT
for _ in $(seq 1 100); do
  grep -q '^ready ' "$work/simd.out" 2>/dev/null && break
  sleep 0.1
done
ready=$(grep '^ready ' "$work/simd.out") || { echo "the server did not start"; cat "$work/simd.log"; exit 1; }
port=$(sed -E 's/.* port=([0-9]+).*/\1/' <<<"$ready")
control=$(sed -E 's/.* control=([0-9]+).*/\1/' <<<"$ready")
echo "$ready"

echo "== Printing examples/job.ps through Veltrope_SendJob"
DRAVIX_PORT_OVERRIDE=$port "$bin/veltrope-main-job" "$work/machine" "$here/examples"

echo "== What the server received"
exec 3<>"/dev/tcp/127.0.0.1/$control"
echo records >&3
read -r -t 5 records <&3 || true
echo quit >&3
exec 3>&-
tr ' ' '\n' <<<"$records" | grep -v '^OK$' | sed 's/^/  /'
stored=$(find "$work/server" -name 'example-job*.ps' | head -n 1)
echo "== The stored job: $stored ($(stat -c %s "$stored") bytes; the original has $(stat -c %s "$here/examples/job.ps"))"
echo "== Its embedded ticket"
"$bin/veltrope-ticket-dump" "$stored"
