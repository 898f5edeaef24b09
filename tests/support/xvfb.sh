# SPDX-License-Identifier: GPL-2.0-or-later
# Sourced by the scripts that run the program on a private X server (the smoke test, the start-up benchmark).
# Needs $WORK (a scratch folder); sets XVFB_PID, which the caller's clean-up kills.

start_xvfb() { # a private server on the first free display of :90..:99; sets DISPLAY
    local n
    for n in {90..99}; do
        [[ -e /tmp/.X$n-lock || -e /tmp/.X11-unix/X$n ]] && continue
        Xvfb ":$n" -nolisten tcp -screen 0 1280x1024x24 >"$WORK/xvfb.log" 2>&1 &
        XVFB_PID=$!
        for _ in {1..50}; do
            kill -0 "$XVFB_PID" 2>/dev/null || break # lost the race for this display
            # The server answering must be ours: its lock file holds its process id.
            if [[ $(tr -d ' \n' 2>/dev/null <"/tmp/.X$n-lock") == "$XVFB_PID" ]] &&
                xdpyinfo -display ":$n" >/dev/null 2>&1; then
                export DISPLAY=":$n"
                return 0
            fi
            sleep 0.1
        done
        kill "$XVFB_PID" 2>/dev/null || true
        wait "$XVFB_PID" 2>/dev/null || true
        XVFB_PID=''
    done
    return 1
}
