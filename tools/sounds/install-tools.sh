#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
#
# Installs the Debian packages that tools/sounds/generate.sh uses:
#   espeak-ng                 Spanish (Latin American) speech
#   sox, libsox-fmt-base      synthesis, conversion, Ogg Vorbis input
#   tuxpaint-stamps-default   recorded animal calls and drums (GPL-2)
#   sound-theme-freedesktop   telephone ring (GPL-2+)
# The generator itself reads its third-party inputs from tools/sounds/sources/;
# the last two packages are only needed to refresh those copies.
set -euo pipefail

packages=(espeak-ng sox libsox-fmt-base tuxpaint-stamps-default sound-theme-freedesktop)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done

if ((${#missing[@]} == 0)); then
    echo "install-tools: all packages present"
    exit 0
fi

sudo=()
if ((EUID != 0)); then
    sudo=(sudo)
fi
"${sudo[@]}" apt-get update
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
