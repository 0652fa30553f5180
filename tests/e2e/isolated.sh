#!/bin/sh
# The single-instance guard looks at every process of the machine. Each test file runs in a process
# namespace of its own, so that test files and whole runs side by side never see each other's
# launchers; where no namespace can be made, the test runs as it is.
for how in "" "--user --map-root-user"; do
  # shellcheck disable=SC2086
  if unshare $how --pid --fork --mount-proc true 2>/dev/null; then
    exec unshare $how --pid --fork --mount-proc --kill-child "$@"
  fi
done
exec "$@"
