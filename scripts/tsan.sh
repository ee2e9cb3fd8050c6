#!/usr/bin/env bash
# Builds the test programs of the session library, the task queue and the server-information
# and production adapters (status values and the tiling split set from task workers; the log-out
# that stops a liveness checker while its queue deletes it) under
# ThreadSanitizer into a build folder of their own and runs each whole; a test failure or any
# race report fails the run.
# Not part of the CI run: the instrumented build and runs take too long for it.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${VT_TSAN_BUILD_DIR:-$here/build-tsan}
jobs=${VT_JOBS:-$(nproc)}
flag=-fsanitize=thread
programs=(task_queue_tests gatekin_binding_tests gatekin_port_tests gatekin_session_tests
  gatekin_library_tests adapters_server_workflow_tests adapters_production_tests)

cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_FLAGS=$flag -DCMAKE_CXX_FLAGS=$flag \
  -DCMAKE_EXE_LINKER_FLAGS=$flag -DCMAKE_SHARED_LINKER_FLAGS=$flag
cmake --build "$build" -j "$jobs" --target "${programs[@]}"

# Every report is shown before the program ends with a failing status.
export TSAN_OPTIONS="halt_on_error=0 exitcode=66 second_deadlock_stack=1 ${TSAN_OPTIONS:-}"
cd "$build/bin"
failed=()
for program in "${programs[@]}"; do
  echo "== $program"
  "./$program" || failed+=("$program")
done
if ((${#failed[@]})); then
  echo "ThreadSanitizer run failed: ${failed[*]}" >&2
  exit 1
fi
echo "ThreadSanitizer run clean"
