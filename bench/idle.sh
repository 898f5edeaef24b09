#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Idle benchmark (not run by CTest): starts the program on a private X server with SDL's dummy audio driver (so that
# the welcome sound really opens a device), waits until it is idle, then counts for every thread of the process how
# often it was switched in (voluntary + involuntary context switches, from /proc) over a span of seconds.
#
#   bench/idle.sh [build-dir] [seconds] [driver]   (default: <repository>/build, 20, dummy)
set -euo pipefail

REPO=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD=$(realpath "${1:-$REPO/build}")
SPAN=${2:-20}
DRIVER=${3:-dummy}
PROGRAM=$BUILD/vostremi
[[ -x $PROGRAM && -d $BUILD/Sonido ]] || { echo "$PROGRAM and $BUILD/Sonido are needed" >&2; exit 2; }

WORK=$(mktemp -d)
XVFB_PID='' APP_PID=''
cleanup() {
    [[ -z $APP_PID ]] || { kill "$APP_PID" 2>/dev/null; wait "$APP_PID" 2>/dev/null || true; }
    [[ -z $XVFB_PID ]] || { kill "$XVFB_PID" 2>/dev/null; wait "$XVFB_PID" 2>/dev/null || true; }
    rm -rf "$WORK"
}
trap cleanup EXIT
# shellcheck source=../tests/support/xvfb.sh
source "$REPO/tests/support/xvfb.sh"
start_xvfb || { echo "no free display among :90..:99 for Xvfb" >&2; exit 1; }
mkdir -m 700 "$WORK/run"

(cd "$WORK" && XDG_RUNTIME_DIR=$WORK/run QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=$DRIVER exec "$PROGRAM" >"$WORK/app.log" 2>&1) &
APP_PID=$!
sleep 4 # the welcome sound (1.6 s) and the main window

switches() { # "<tid> <name> <switches>" per thread
    local task
    for task in /proc/"$APP_PID"/task/*; do
        printf '%s %s %s\n' "${task##*/}" "$(tr ' ' _ <"$task/comm")" \
            "$(awk '/ctxt_switches/ { n += $2 } END { print n }' "$task/status")"
    done
}
switches >"$WORK/before"
sleep "$SPAN"
switches >"$WORK/after"
echo "$(date -u '+%Y-%m-%d %H:%M UTC'); SDL_AUDIODRIVER=$DRIVER; context switches per thread over $SPAN s of an idle main window:"
join -a 2 -e 0 -o 2.1,2.2,1.3,2.3 "$WORK/before" "$WORK/after" | awk '{ printf "  %-8s %-20s %6d\n", $1, $2, $4 - $3 }'
