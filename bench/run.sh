#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Start-up benchmark: runs bench_vostremi and bench_minimal alternately and prints, for each, the median and 90th
# percentile of the time from process start to the first exposed (and painted) window, the median peak RSS, and the
# ratios vostremi/minimal.
#
#   bench/run.sh [build-dir] [runs] [xcb|offscreen|both] [silent|sonido]
#     build-dir  a release build with the bench targets built (default: <repository>/build)
#     runs       measured runs of each program (default 20), after one unmeasured warm-up run of each
#     platform   xcb: a private Xvfb (default); offscreen: Qt's offscreen platform; both: one after the other
#     sounds     silent: no Sonido folder beside the program (default); sonido: a copy of the program beside a copy
#                of the repository's Sonido folder, so that the welcome sound is looked for and SDL audio is started
#                with whatever driver SDL picks on this machine (SDL_AUDIODRIVER is unset)
set -euo pipefail

REPO=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD=$(realpath "${1:-$REPO/build}")
RUNS=${2:-20}
PLATFORMS=${3:-xcb}
SOUNDS=${4:-silent}
BIN=$BUILD/bench

[[ $RUNS =~ ^[1-9][0-9]*$ ]] || { echo "runs must be a positive number, got '$RUNS'" >&2; exit 2; }
case $PLATFORMS in
xcb | offscreen) ;;
both) PLATFORMS='xcb offscreen' ;;
*) echo "platform must be xcb, offscreen or both, got '$PLATFORMS'" >&2; exit 2 ;;
esac
[[ $SOUNDS == silent || $SOUNDS == sonido ]] || { echo "sounds must be silent or sonido, got '$SOUNDS'" >&2; exit 2; }
for program in bench_run bench_vostremi bench_minimal; do
    if [[ ! -x $BIN/$program ]]; then
        echo "$BIN/$program is missing: cmake --build $BUILD --target bench_run bench_vostremi bench_minimal" >&2
        exit 2
    fi
done
build_type=$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$BUILD/CMakeCache.txt" 2>/dev/null || true)
[[ $build_type == Release ]] || echo "warning: $BUILD is a '$build_type' build, not Release" >&2
if [[ -e $BIN/Sonido ]]; then
    echo "$BIN/Sonido exists: the welcome sound would play and be timed; remove it" >&2
    exit 2
fi

WORK=$(mktemp -d)
XVFB_PID=''
cleanup() {
    if [[ -n $XVFB_PID ]]; then
        kill "$XVFB_PID" 2>/dev/null || true
        wait "$XVFB_PID" 2>/dev/null || true
    fi
    rm -rf "$WORK"
}
trap cleanup EXIT
trap 'exit 130' INT TERM
mkdir -m 700 "$WORK/run"
export XDG_RUNTIME_DIR=$WORK/run
unset SDL_AUDIODRIVER
PROGRAM_DIR=$BIN
if [[ $SOUNDS == sonido ]]; then
    PROGRAM_DIR=$WORK/program
    mkdir "$PROGRAM_DIR"
    cp "$BIN/bench_vostremi" "$PROGRAM_DIR/"
    cp -r "$REPO/Sonido" "$PROGRAM_DIR/"
fi

# shellcheck source=../tests/support/xvfb.sh
source "$(dirname "${BASH_SOURCE[0]}")/../tests/support/xvfb.sh"

run_one() { # run_one <platform> <vostremi|minimal> [<results file>]: one start
    local line
    local program=$BIN/bench_$2
    [[ $2 == minimal ]] || program=$PROGRAM_DIR/bench_$2
    if ! line=$(cd "$WORK" && QT_QPA_PLATFORM=$1 timeout 30 "$BIN/bench_run" "$program" 2>>"$WORK/stderr.log"); then
        echo "bench_$2 on $1 failed; its messages:" >&2
        cat "$WORK/stderr.log" >&2
        exit 1
    fi
    [[ -z ${3:-} ]] || echo "$line" >>"$3"
}

summarise() { # summarise <platform> <runs>
    python3 - "$WORK/$1.vostremi" "$WORK/$1.minimal" "$1" "$2" <<'EOF'
import math, statistics, sys

def load(path):
    rows = [dict(kv.split("=") for kv in line.split()) for line in open(path)]
    return [float(r["expose_ms"]) for r in rows], [int(r["maxrss_kb"]) / 1024 for r in rows]

def p90(values):
    ordered = sorted(values)
    return ordered[math.ceil(0.9 * len(ordered)) - 1]

figures = {}
for name, path in (("vostremi", sys.argv[1]), ("minimal", sys.argv[2])):
    ms, mb = load(path)
    figures[name] = (statistics.median(ms), p90(ms), statistics.median(mb))
print("%s, %s runs each: process start to first exposed window" % (sys.argv[3], sys.argv[4]))
print("  %-18s %10s %10s %15s" % ("", "median ms", "p90 ms", "median RSS MB"))
for name, (med, p, mb) in figures.items():
    print("  %-18s %10.1f %10.1f %15.1f" % (name, med, p, mb))
ratio = [a / b for a, b in zip(figures["vostremi"], figures["minimal"])]
print("  %-18s %9.2fx %9.2fx %14.2fx" % ("vostremi/minimal", *ratio))
EOF
}

echo "$(date -u '+%Y-%m-%d %H:%M UTC'); $(nproc) CPUs, $(sed -n 's/^model name[^:]*: //p' /proc/cpuinfo | head -1); sounds: $SOUNDS"
for platform in $PLATFORMS; do
    if [[ $platform == xcb && -z $XVFB_PID ]]; then start_xvfb || { echo "no free display among :90..:99 for Xvfb" >&2; exit 1; }; fi
    run_one "$platform" vostremi # warm-up: page cache, font cache
    run_one "$platform" minimal
    for ((i = 1; i <= RUNS; i++)); do
        if ((i % 2)); then order='vostremi minimal'; else order='minimal vostremi'; fi
        for program in $order; do run_one "$platform" "$program" "$WORK/$platform.$program"; done
    done
    summarise "$platform" "$RUNS"
done
