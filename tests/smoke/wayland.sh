#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The real program started as a Wayland desktop starts it: on a Wayland compositor (weston, headless) that gives an
# Xwayland server, with WAYLAND_DISPLAY, the Xwayland's DISPLAY and XDG_SESSION_TYPE=wayland set and no platform
# chosen. It must be an X client there, its main window on the Xwayland display and offering no ping, so that the
# compositor places and treats its windows as an X desktop does. Without Xwayland (no DISPLAY) it must still start,
# as a Wayland client, and so it must with a DISPLAY whose X server does not answer, without trying X first. Needs
# weston, Xwayland, Qt's Wayland plugin (qt6-wayland), xdotool and xprop.
#
#   wayland.sh <path of the vostremi executable>   (the folder Sonido must lie beside it)
set -euo pipefail

PROGRAM=$(realpath "${1:?usage: wayland.sh <vostremi executable>}")
HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

WORK=$(mktemp -d)
# shellcheck source=../support/xcheck.sh
source "$HERE/../support/xcheck.sh"

needs weston Xwayland xdotool xprop
[[ -x $PROGRAM ]] || give_up "program $PROGRAM is not an executable"
mkdir -m 700 "$WORK/run" "$WORK/home"
export HOME=$WORK/home XDG_RUNTIME_DIR=$WORK/run XDG_CONFIG_HOME=$WORK/home/.config XDG_CACHE_HOME=$WORK/home/.cache
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
if [[ ! -d /tmp/.X11-unix ]]; then # where X servers put their sockets; Xvfb makes it, weston does not
    mkdir -p /tmp/.X11-unix && chmod 1777 /tmp/.X11-unix
fi

# The compositor takes the first free X display for its Xwayland and says which.
SOCKET=vostremi-test
weston --backend=headless-backend.so --xwayland --socket="$SOCKET" --width=1280 --height=1024 --idle-time=0 \
    --log="$WORK/weston.log" >/dev/null 2>&1 &
WM_PID=$!
xdisplay=''
for _ in {1..100}; do
    xdisplay=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$WORK/weston.log" 2>/dev/null | head -n1 || true)
    [[ -n $xdisplay && -S $XDG_RUNTIME_DIR/$SOCKET ]] && break
    kill -0 "$WM_PID" 2>/dev/null || break
    sleep 0.1
done
[[ -n $xdisplay ]] || { sed 's/^/      weston: /' "$WORK/weston.log" 2>/dev/null; give_up "weston with Xwayland within 10 s"; }

desktop() { # the environment of a program started by a Wayland desktop's launcher
    env XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY="$SOCKET" SDL_AUDIODRIVER=dummy "$@"
}

export DISPLAY=$xdisplay # for the program, and for the tools that look at its windows
(cd "$WORK" && desktop "$PROGRAM" >"$WORK/app.log" 2>&1) &
APP_PID=$!
if main=$(find_window '^Men.+ Vostremi - Aprender' 20); then
    pass "the program is an X client: its main window is on the Xwayland display $DISPLAY"
    check "the compositor is offered no ping ($(protocols "$main"))" offers_no_ping "$main"
else
    fail "the program is an X client: its main window on the Xwayland display $DISPLAY within 20 s"
fi
kill "$APP_PID" 2>/dev/null && wait "$APP_PID" 2>/dev/null || true
APP_PID=''

# A Wayland desktop without Xwayland: Qt's Wayland plugin. Seconds after its start the program is still running.
(cd "$WORK" && desktop env -u DISPLAY "$PROGRAM" >"$WORK/app.log" 2>&1) &
APP_PID=$!
sleep 3
check "without Xwayland the program starts as a Wayland client and keeps running" kill -0 "$APP_PID"
kill "$APP_PID" 2>/dev/null && wait "$APP_PID" 2>/dev/null || true
APP_PID=''

# A DISPLAY whose X server does not take the program (here: none there at all): a Wayland client from the start,
# without Qt first failing on X and saying so on stderr.
nobody=:$(( ${xdisplay#:} + 1000 ))
(cd "$WORK" && desktop env DISPLAY="$nobody" "$PROGRAM" >"$WORK/refused.log" 2>&1) &
APP_PID=$!
sleep 3
check "with an X display that does not answer ($nobody) the program is a Wayland client and keeps running" \
    kill -0 "$APP_PID"
if grep -q 'xcb' "$WORK/refused.log"; then
    fail "and Qt did not try X first: $(grep 'xcb' "$WORK/refused.log" | head -n 2 | tr '\n' ' ')"
else
    pass "and Qt did not try X first"
fi
finish
