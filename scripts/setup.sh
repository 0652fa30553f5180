#!/usr/bin/env bash
# Installs what is missing on Debian 12. Safe to run again.
#   scripts/setup.sh        what building and running the launcher need
#   scripts/setup.sh test   that, and the tools of the tests, the real-window tests and the fuzzers
set -euo pipefail
packages=(
  cmake ninja-build g++ pkg-config python3
  qt6-base-dev qt6-base-dev-tools qt6-webengine-dev libqt6opengl6-dev libgl-dev libfontconfig-dev libxcb1-dev
  qt6-translations-l10n fonts-noto-cjk xdg-utils xterm
)
if [ "${1:-}" = test ]; then
  packages+=(
    clang libclang-rt-14-dev
    xvfb xauth x11-utils xdotool wmctrl trayer openbox imagemagick attr xclip libglib2.0-bin iproute2 procps
    desktop-file-utils appstream
    at-spi2-core python3-pyatspi gir1.2-atspi-2.0 python3-gi dbus-x11
  )
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo=sudo
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
