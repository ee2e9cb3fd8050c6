#!/usr/bin/env bash
# Builds the custom-GUI description's fuzz target with clang (libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs it for a given time on a copy of the checked-in corpus.
# Not part of CI's run.
#   scripts/fuzz.sh [seconds (default 600)]   VT_FUZZ_BUILD_DIR  build folder (default build-fuzz)
# Inputs that fail are left in the build folder as crash-*, leak-* or timeout-* files.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-600}
build=${VT_FUZZ_BUILD_DIR:-$here/build-fuzz}
command -v clang++ >/dev/null || { echo "clang++ is needed (apt-get install clang)"; exit 1; }
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang \
  -DCMAKE_CXX_COMPILER=clang++ -DVT_FUZZ=ON >/dev/null
cmake --build "$build" --target description_fuzz -j "${VT_JOBS:-3}"
corpus="$build/fuzz-corpus"
mkdir -p "$corpus"
cp -n "$here"/fuzz/corpus/* "$corpus"/
cd "$build"
"$build/bin/description_fuzz" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 "$corpus"
