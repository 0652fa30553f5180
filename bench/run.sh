#!/usr/bin/env bash
# Measures the launcher against a minimal Qt window and rofi on Xvfb; prints medians and ratios.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
"$here/../scripts/setup.sh" test
need=()
for p in rofi libx11-dev libxtst-dev; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || need+=("$p")
done
if ((${#need[@]})); then
  sudo=""; [ "$(id -u)" -eq 0 ] || sudo=sudo
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${need[@]}"
fi
BUILD_TYPE=Release "$here/../scripts/build.sh"
cc -O2 -o "$here/../build/bench/xprobe" "$here/xprobe.c" -lX11 -lXtst
# In a process namespace of its own: the single-instance guard would end the measured program
# when another copy runs anywhere on the machine (a test run beside the bench).
exec unshare --pid --fork --mount-proc --kill-child python3 "$here/bench.py" "$here/../build" "$@"
