#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
#
# Installs the Debian packages that tools/pictures/generate.py needs.
# Run as root (or with sudo) on a Debian machine.  The emoji sets come from
# npm afterwards:  npm ci --prefix tools/pictures
#
#   imagemagick     writes GIF, JPEG, BMP and ICO (called as /usr/bin/convert)
#   librsvg2-bin    rsvg-convert, rasterises every SVG at the final size
#   fonts-sil-andika  the Andika font for letters and numerals ("text" recipe)
#   nodejs, npm     installs the pinned emoji sets
#
# OpenClipart (Debian openclipart-svg, ~100 MB) is only needed by rows whose
# recipe is "clipart"; set PICTURES_CLIPART=1 to install it as well.
set -euo pipefail

packages=(imagemagick librsvg2-bin fonts-sil-andika fontconfig)
command -v node >/dev/null 2>&1 || packages+=(nodejs)
command -v npm >/dev/null 2>&1 || packages+=(npm)
if [ "${PICTURES_CLIPART:-0}" = 1 ]; then
    packages+=(openclipart-svg)
fi

SUDO=""
if [ "$(id -u)" != 0 ]; then
    SUDO="sudo"
fi

export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update
$SUDO apt-get install -y --no-install-recommends "${packages[@]}"
