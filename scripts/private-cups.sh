#!/usr/bin/env bash
# A private CUPS scheduler, never the machine's own, for the tests and the main job: its files
# in FOLDER (a folder the `lp` user can enter, as the scheduler runs its filters as that user),
# its socket FOLDER/cups.sock, its ServerBin a folder with links to the system's filters and
# BACKEND as the backend `veltrope`, and NAME=VALUE in the environment it gives the backends.
#   private-cups.sh start FOLDER BACKEND [NAME=VALUE...]   prints CUPS_SERVER=<socket> once it answers
#   private-cups.sh stop FOLDER
#   VT_CUPS_RETRY_SECONDS   how long a job the backend could not send waits (default 30)
#   VT_CUPS_RETRY_LIMIT     how often CUPS tries such a job before it aborts it (default 1000)
set -euo pipefail

mode=${1:-}
folder=${2:-}
[ -n "$mode" ] && [ -n "$folder" ] || { echo "usage: $0 start FOLDER BACKEND [NAME=VALUE...] | stop FOLDER" >&2; exit 2; }

stop() {
  [ -f "$folder/cupsd.pid" ] || return 0
  pid=$(cat "$folder/cupsd.pid")
  rm -f "$folder/cupsd.pid"
  kill "$pid" 2>/dev/null || return 0
  for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || return 0
    sleep 0.05
  done
  kill -9 "$pid" 2>/dev/null || true
}

if [ "$mode" = stop ]; then
  stop
  exit 0
fi
[ "$mode" = start ] && [ $# -ge 3 ] || { echo "usage: $0 start FOLDER BACKEND [NAME=VALUE...]" >&2; exit 2; }
backend=$3
shift 3
serverbin=$(cups-config --serverbin 2>/dev/null || echo /usr/lib/cups)
cupsd=$(command -v cupsd || echo /usr/sbin/cupsd)
[ -x "$cupsd" ] || { echo "$0: cupsd is not installed" >&2; exit 1; }

mkdir -p "$folder"
folder=$(cd "$folder" && pwd)
# Root and the lp group enter the folder; nobody else reaches the socket in it.
chown root:lp "$folder"
chmod 0750 "$folder"
mkdir -p "$folder/conf" "$folder/spool/tmp" "$folder/cache" "$folder/state" "$folder/log" "$folder/serverbin/backend"
for entry in "$serverbin"/*; do
  [ "$(basename "$entry")" = backend ] || ln -sfn "$entry" "$folder/serverbin/$(basename "$entry")"
done
ln -sfn "$(readlink -f "$backend")" "$folder/serverbin/backend/veltrope"

{
  echo "Listen $folder/cups.sock"
  echo "LogLevel info"
  echo "Browsing No"
  echo "BrowseLocalProtocols none"
  echo "DefaultAuthType None"
  echo "WebInterface No"
  echo "JobRetryInterval ${VT_CUPS_RETRY_SECONDS:-30}"
  echo "JobRetryLimit ${VT_CUPS_RETRY_LIMIT:-1000}"
  echo "<Policy default>"
  echo "  <Limit All>"
  echo "    Order deny,allow"
  echo "  </Limit>"
  echo "</Policy>"
  echo "<Location />"
  echo "  Order allow,deny"
  echo "  Allow all"
  echo "</Location>"
} >"$folder/conf/cupsd.conf"
{
  echo "ServerRoot $folder/conf"
  echo "RequestRoot $folder/spool"
  echo "TempDir $folder/spool/tmp"
  echo "CacheDir $folder/cache"
  echo "StateDir $folder/state"
  echo "ServerBin $folder/serverbin"
  echo "ErrorLog $folder/log/error_log"
  echo "AccessLog $folder/log/access_log"
  echo "PageLog $folder/log/page_log"
  echo "User lp"
  echo "Group lp"
  echo "SystemGroup root"
  echo "FileDevice No"
  echo "Printcap $folder/state/printcap"
  for pair in "$@"; do echo "SetEnv ${pair%%=*} ${pair#*=}"; done
} >"$folder/conf/cups-files.conf"

stop
"$cupsd" -f -c "$folder/conf/cupsd.conf" -s "$folder/conf/cups-files.conf" </dev/null >>"$folder/log/cupsd.out" 2>&1 &
echo $! >"$folder/cupsd.pid"
for _ in $(seq 200); do
  if [ -S "$folder/cups.sock" ] && CUPS_SERVER="$folder/cups.sock" lpstat -r 2>/dev/null | grep -q 'is running'; then
    echo "CUPS_SERVER=$folder/cups.sock"
    exit 0
  fi
  kill -0 "$(cat "$folder/cupsd.pid")" 2>/dev/null || break
  sleep 0.05
done
echo "$0: the scheduler did not start; see $folder/log" >&2
cat "$folder/log/cupsd.out" "$folder/log/error_log" >&2 2>/dev/null || true
stop
exit 1
