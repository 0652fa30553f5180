#!/usr/bin/env bash
# Installs what is missing, builds and runs every test (the real-window ones under Xvfb).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
"$here/setup.sh"
"$here/build.sh"
cd "$here/../build"
ctest --output-on-failure -j "$(nproc)"
