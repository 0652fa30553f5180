#!/usr/bin/env bash
# Installs what is missing, builds and starts the launcher.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
"$here/setup.sh"
"$here/build.sh"
exec "$here/../build/bin/Kestrune网络搜索引擎TolvaneV2.1"
