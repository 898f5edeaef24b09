#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The real program under a real window manager (openbox) while a child's queued sounds hold it: in "Sonidos de
# Animales" the lion is clicked a dozen times in a row (about 22 s of cries), then the window's close is asked for
# twice with Alt+F4, as a child presses it again when the window does not answer at once. The keys are real input
# with a time of their own, so a window manager that pings a window only for a user's close (metacity, marco and
# mutter do not for wmctrl's) pings here. For 15 s no window may be marked as not
# responding and no prompt to end the program may appear; the window closes once the cries queued before the request
# have played, and the program lives on. Needs Xvfb, openbox, wmctrl, xdotool, xprop and xwininfo.
#
#   window-manager.sh <path of the vostremi executable>   (the folder Sonido must lie beside it)
set -euo pipefail

PROGRAM=$(realpath "${1:?usage: window-manager.sh <vostremi executable>}")
HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
CLIENT_H=522 # the main window's client area, below its menu bar
LION_CLICKS=12 WATCH_S=15

WORK=$(mktemp -d)
# shellcheck source=../support/xcheck.sh
source "$HERE/../support/xcheck.sh"
# shellcheck source=../support/xvfb.sh
source "$HERE/../support/xvfb.sh"

# What the window manager says of the windows it manages: a line for each that it marks as not responding, and one
# for each window that is not the program's (openbox's prompt to end a program that does not answer).
complaints() {
    local id pid rest name
    while read -r id _ pid _ rest; do
        name=$(xprop -id "$id" _NET_WM_VISIBLE_NAME _NET_WM_NAME 2>/dev/null || true)
        [[ $name == *"Not Responding"* ]] && echo "marked as not responding: $rest"
        [[ $pid == "$APP_PID" ]] || echo "a window of another program (process $pid): $rest"
    done < <(wmctrl -lp 2>/dev/null)
    return 0
}

needs Xvfb openbox wmctrl xdotool xprop xwininfo
[[ -x $PROGRAM ]] || give_up "program $PROGRAM is not an executable"
[[ -d $(dirname "$PROGRAM")/Sonido ]] || give_up "folder Sonido beside $PROGRAM"
cry_ms=$(python3 -c 'import sys, wave; w = wave.open(sys.argv[1]); print(w.getnframes() * 1000 // w.getframerate())' \
    "$(dirname "$PROGRAM")/Sonido/Leon3.wav") || give_up "the lion's cry Sonido/Leon3.wav"
start_xvfb || give_up "no free display among :90..:99 for Xvfb"
mkdir -m 700 "$WORK/run" "$WORK/home"
export HOME=$WORK/home XDG_RUNTIME_DIR=$WORK/run XDG_CONFIG_HOME=$WORK/home/.config XDG_CACHE_HOME=$WORK/home/.cache
openbox --sm-disable >"$WORK/openbox.log" 2>&1 &
WM_PID=$!
for _ in {1..50}; do wmctrl -m >/dev/null 2>&1 && break; sleep 0.1; done
wmctrl -m >/dev/null 2>&1 || give_up "openbox manages the screen within 5 s"

(cd "$WORK" && QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy exec "$PROGRAM" >"$WORK/app.log" 2>&1) &
APP_PID=$!

# In through the pictures: the start button, then the animal-sound explorer's button (design places / 15).
main=$(find_window '^Men.+ Vostremi - Aprender' 20) || give_up "the main window within 20 s"
check "the window manager is offered no ping ($(protocols "$main"))" offers_no_ping "$main"
bar=$(($(xwininfo -id "$main" | sed -n 's/^ *Height: //p') - CLIENT_H))
click "$main" 584 $((bar + 473))
buttons=$(find_window '^Men.+ Vostremi$' 10) || give_up "the picture-button window within 10 s"
click "$buttons" 66 70
explorer=$(find_window '^Sonidos de Animales $' 10) || give_up "\"Sonidos de Animales\" within 10 s"
pass "\"Sonidos de Animales\" is open"

# The lion a dozen times: the first cry plays, the other clicks wait in the queue.
xdotool mousemove --sync --window "$explorer" 55 150 click --repeat "$LION_CLICKS" --delay 60 1
sleep 1
close_by_keys() { xdotool key --clearmodifiers alt+F4; } # openbox's own binding closes the window in focus
active=$(xprop -root -notype _NET_ACTIVE_WINDOW | sed 's/.*# //')
check "the window clicked is the one in focus, which Alt+F4 closes" test "$((active))" == "$explorer"
asked=$(now_ms)
close_by_keys
queued_ms=$((LION_CLICKS * cry_ms))
said=''
while (($(now_ms) < asked + WATCH_S * 1000)); do
    (($(now_ms) >= asked + 6000)) && [[ -z ${again:-} ]] && again=yes && close_by_keys # the second time
    said=$(complaints)
    [[ -n $said ]] && break
    sleep 0.5
done
check "for $WATCH_S s after the close was asked for twice, the window manager complains of nothing${said:+: $said}" \
    test -z "$said"
if ((queued_ms > WATCH_S * 1000 + 2000)); then
    check "the window is still open while the cries queued before the close play ($queued_ms ms of them)" \
        shown "$explorer"
fi
if wait_gone "$explorer" $((queued_ms / 1000 + 20)); then
    pass "the window closes after the queued cries, $(($(now_ms) - asked)) ms after the close was asked for"
else
    fail "the window closes within $((queued_ms / 1000 + 20)) s of the close request"
fi
check "the program lives on, its main window open" shown "$main"
finish
