#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The random-input run depends on its seed alone: the same seed, run twice side by side on a machine kept busy, gives
# the same record (the digest the run prints), however the two runs are scheduled.
#
#   repeat.sh <monkey_tests executable> [actions] [seed]
set -euo pipefail

MONKEY=${1:?usage: repeat.sh <monkey_tests executable> [actions] [seed]}
export VOSTREMI_MONKEY_ACTIONS=${2:-6000} VOSTREMI_MONKEY_SEED=${3:-7}
WORK=$(mktemp -d)
load=()
cleanup() {
    ((${#load[@]})) && kill "${load[@]}" 2>/dev/null
    rm -rf "$WORK"
}
trap cleanup EXIT

for _ in $(seq "$(nproc)"); do # a busy loop on every core
    (while :; do :; done) &
    load+=($!)
done
"$MONKEY" >"$WORK/1" 2>&1 &
first=$!
"$MONKEY" >"$WORK/2" 2>&1 &
second=$!
status=0
wait "$first" || status=1
wait "$second" || status=1
summary() { grep -m1 '^monkey:' "$1" || { echo "the run did not end:"; tail -n 20 "$1"; }; }
echo "first:  $(summary "$WORK/1")"
echo "second: $(summary "$WORK/2")"
((status == 0)) || { echo "FAIL  a run failed"; exit 1; }
digest() { sed -n 's/^monkey:.* digest \([0-9a-f]*\),.*/\1/p' "$1"; }
if [[ -n $(digest "$WORK/1") && $(digest "$WORK/1") == "$(digest "$WORK/2")" ]]; then
    echo "PASS  seed $VOSTREMI_MONKEY_SEED repeats its run: digest $(digest "$WORK/1")"
else
    echo "FAIL  seed $VOSTREMI_MONKEY_SEED gave two different runs"
    exit 1
fi
