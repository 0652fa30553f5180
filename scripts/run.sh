#!/usr/bin/env bash
# Installs what is missing, builds and starts the launcher.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
"$here/setup.sh"
"$here/build.sh"
exec "$(cat "$here/../build/launcher-path.txt")"
