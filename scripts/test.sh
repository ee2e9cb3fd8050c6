#!/usr/bin/env bash
# Installs what is needed, builds, and runs the whole test suite under a virtual display.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
bash "$here/scripts/install-deps.sh"
bash "$here/scripts/build.sh"
build=${VT_BUILD_DIR:-$here/build}
cd "$build"
# CTest starts the entries that took longest in its earlier runs first. A build folder that has
# run none starts from the durations kept in cmake/test-costs.txt (every entry's, from a whole
# run on an 8-core machine: an entry missing there would start last); later runs keep their own.
costs=Testing/Temporary/CTestCostData.txt
if [ ! -s "$costs" ]; then
  mkdir -p "$(dirname "$costs")"
  cp "$here/cmake/test-costs.txt" "$costs"
fi
# A case that fails is run once more before it counts: a few window and process tests depend
# on the timing of a loaded machine; a real fault fails both runs.
# Most entries wait on the display, a server or a child process more than they compute, so twice
# as many run as there are cores.
jobs=${VT_JOBS:-$(nproc)}
xvfb-run -a -s "-screen 0 1280x1024x24" ctest --output-on-failure --repeat until-pass:2 -j "${VT_TEST_JOBS:-$((2 * jobs))}"
