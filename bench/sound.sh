#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Sound benchmark (not run by CTest): block minus length and gaps on SDL's real-time dummy and disk drivers, and the
# delay a click sound adds before a window shows, on Qt's offscreen platform.
#
#   bench/sound.sh [build-dir] [reps]   (default: <repository>/build, 10)
set -euo pipefail

REPO=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD=$(realpath "${1:-$REPO/build}")
REPS=${2:-10}
BIN=$BUILD/bench/bench_sound
[[ -x $BIN ]] || { echo "$BIN is missing: cmake --build $BUILD --target bench_sound" >&2; exit 2; }
[[ $REPS =~ ^[1-9][0-9]*$ ]] || { echo "reps must be a positive number, got '$REPS'" >&2; exit 2; }

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$WORK

echo "$(date -u '+%Y-%m-%d %H:%M UTC'); $(nproc) CPUs; load $(cut -d' ' -f1-3 /proc/loadavg)"
SDL_AUDIODRIVER=dummy "$BIN" block "$REPS"
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$WORK/recording.raw "$BIN" gap $((REPS * 4))
SDL_AUDIODRIVER=dummy "$BIN" window $((REPS * 2))
