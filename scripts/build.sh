#!/usr/bin/env bash
# Configures and builds the whole project into build/ (binaries in build/bin).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${VT_BUILD_DIR:-$here/build}
jobs=${VT_JOBS:-$(nproc)}
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=${VT_BUILD_TYPE:-RelWithDebInfo}
cmake --build "$build" -j "$jobs"
