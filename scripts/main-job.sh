#!/usr/bin/env bash
# Installs what is needed, builds, and runs the main job.
# The job road to the RIP server is not built yet, so for now the main job shows the logging
# libraries: it writes a few lines through the trace facade bound to the file logger and
# prints the log file.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
bash "$here/scripts/install-deps.sh"
bash "$here/scripts/build.sh"
build=${VT_BUILD_DIR:-$here/build}
logs="$build/main-job/logs"
mkdir -p "$logs"
echo "Main job (for now): logging through the trace facade into the file logger, folder $logs"
"$build/bin/logger-demo" "$logs"
latest=$(ls -t "$logs"/Client*.log | head -n 1)
echo "--- $latest"
cat "$latest"
