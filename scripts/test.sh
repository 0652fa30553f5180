#!/usr/bin/env bash
# Installs what is missing, builds and runs every test: the unit and real-window tests, then the
# unit tests again under AddressSanitizer with UndefinedBehaviorSanitizer and under
# ThreadSanitizer, then each fuzzer for a short, bounded time.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$here/.."
"$here/setup.sh" test
jobs=$(nproc)

"$here/build.sh"
(cd "$root/build" && ctest --output-on-failure -j "$jobs")

if [ "${SKIP_SANITIZERS:-0}" != 1 ]; then
  export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
  export TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 die_after_fork=0 suppressions=$(cd "$root" && pwd)/tests/tsan.supp"
  BUILD_DIR=build-asan BUILD_TYPE=Debug "$here/build.sh" -DLAUNCHER_SANITIZE=address,undefined -DLAUNCHER_BROWSER=OFF
  (cd "$root/build-asan" && KILL_ROUNDS=200 ctest --output-on-failure -j "$jobs" -E '^e2e_')
  BUILD_DIR=build-tsan BUILD_TYPE=Debug "$here/build.sh" -DLAUNCHER_SANITIZE=thread -DLAUNCHER_BROWSER=OFF
  # A child started under ThreadSanitizer takes seconds to come up: fewer kill rounds there.
  (cd "$root/build-tsan" && KILL_ROUNDS=10 ctest --output-on-failure -j "$jobs" -E '^e2e_')
fi

if [ "${SKIP_FUZZ:-0}" != 1 ]; then
  FUZZ_SECONDS=${FUZZ_SECONDS:-20} "$here/fuzz.sh"
fi
