#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Installs, from Debian's packages, what building and running the program needs; with --tests, also what the
# tests need. Packages already present are not fetched again. The tests need no drawing tools: the committed pictures
# are checked against tools/pictures/pictures.lock (tools/pictures/install-tools.sh installs what draws them). Their
# compiler and formatter are named by version, since a newer one warns or lays out differently.
set -euo pipefail

packages=(cmake ninja-build g++ pkgconf qt6-base-dev libsdl2-dev libasound2-dev libxcb1-dev
          libqt6widgets6 qt6-wayland libsdl2-2.0-0 fonts-liberation2 fonts-dejavu-core)
if [[ "${1:-}" == "--tests" ]]; then
  packages+=(qt6-base-private-dev libgtest-dev xvfb xauth x11-utils x11-apps xdotool openbox wmctrl python3
             clang-format-14 clang-14 weston xwayland)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo=""
  [[ $(id -u) -ne 0 ]] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
