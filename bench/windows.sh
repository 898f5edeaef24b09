#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Many-windows benchmark (not run by CTest): under a private Xvfb, the click that opens "Menú Memorice" with 2 to 30
# windows shown, resident memory before, with and after 17 and 30 game windows, and the frames of one tick of the
# circle game, and the time a 24-card board takes to draw its whole window. Each memory figure comes from a fresh
# process.
#
#   bench/windows.sh [build-dir] [reps] [xcb|offscreen]   (default: <repository>/build, 20, xcb)
set -euo pipefail

REPO=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD=$(realpath "${1:-$REPO/build}")
REPS=${2:-20}
PLATFORM=${3:-xcb}
BIN=$BUILD/bench/bench_windows
[[ -x $BIN ]] || { echo "$BIN is missing: cmake --build $BUILD --target bench_windows" >&2; exit 2; }
[[ $REPS =~ ^[1-9][0-9]*$ ]] || { echo "reps must be a positive number, got '$REPS'" >&2; exit 2; }
[[ $PLATFORM == xcb || $PLATFORM == offscreen ]] || { echo "platform must be xcb or offscreen" >&2; exit 2; }

WORK=$(mktemp -d)
XVFB_PID=''
cleanup() {
    [[ -z $XVFB_PID ]] || { kill "$XVFB_PID" 2>/dev/null; wait "$XVFB_PID" 2>/dev/null || true; }
    rm -rf "$WORK"
}
trap cleanup EXIT
trap 'exit 130' INT TERM
mkdir -m 700 "$WORK/run"
export XDG_RUNTIME_DIR=$WORK/run QT_QPA_PLATFORM=$PLATFORM
# shellcheck source=../tests/support/xvfb.sh
source "$REPO/tests/support/xvfb.sh"
if [[ $PLATFORM == xcb ]]; then start_xvfb || { echo "no free display among :90..:99 for Xvfb" >&2; exit 1; }; fi

run() { (cd "$WORK" && timeout 600 "$BIN" "$@" 2>>"$WORK/stderr.log") || { cat "$WORK/stderr.log" >&2; exit 1; }; }

echo "$(date -u '+%Y-%m-%d %H:%M UTC'); $(nproc) CPUs; load $(cut -d' ' -f1-3 /proc/loadavg); $PLATFORM"
echo "executable: $(stat -c %s "$BUILD/vostremi") bytes"
run click "$REPS"
run memory 17
run memory 30
run circles 20
run board "$REPS"
