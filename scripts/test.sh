#!/usr/bin/env bash
# Installs what is needed, builds, and runs the whole test suite under a virtual display.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
bash "$here/scripts/install-deps.sh"
bash "$here/scripts/build.sh"
build=${VT_BUILD_DIR:-$here/build}
cd "$build"
xvfb-run -a -s "-screen 0 1280x1024x24" ctest --output-on-failure -j "${VT_JOBS:-$(nproc)}"
