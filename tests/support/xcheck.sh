# SPDX-License-Identifier: GPL-2.0-or-later
# Sourced by the tests that run the real program on a private X server (tests/smoke/): their results, one line each,
# and what they do to the program's windows. Needs $WORK (a scratch folder, removed at the end); the caller sets
# XVFB_PID, APP_PID and WM_PID (a window manager) when it starts them, and they are stopped at the end.
# shellcheck disable=SC2317 # cleanup is reached through trap

passed=0 failed=0
XVFB_PID='' APP_PID='' WM_PID='' finished=''
cleanup() {
    local status=$? pid
    set +e
    for pid in "$APP_PID" "$WM_PID" "$XVFB_PID"; do
        [[ -n $pid ]] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
    done
    rm -rf "$WORK"
    if [[ -z $finished ]]; then # stopped by an error or a signal: still end with the count
        echo "FAIL  $(basename "$0") stopped before its end (status $status)"
        echo "$passed passed, $((failed + 1)) failed"
        exit $((status == 0 ? 1 : status))
    fi
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# --- results -------------------------------------------------------------------------------------------------------
pass() { echo "PASS  $*"; passed=$((passed + 1)); }
fail() { echo "FAIL  $*"; failed=$((failed + 1)); }
check() { # check <description> <command...>: one result line from the command's status
    local what=$1; shift
    if "$@"; then pass "$what"; else fail "$what"; fi
}
finish() {
    if ((failed > 0)) && [[ -s $WORK/app.log ]]; then sed 's/^/      program: /' "$WORK/app.log"; fi
    echo "$passed passed, $failed failed"
    finished=yes
    exit $((failed > 0 ? 1 : 0))
}
give_up() { fail "$@"; finish; } # a failure that leaves nothing further to check

needs() { # needs <tool...>: gives up naming the tools that are missing
    local tool missing=''
    for tool in "$@"; do command -v "$tool" >/dev/null || missing+=" $tool"; done
    [[ -z $missing ]] || give_up "tools needed to run the program under Xvfb, missing:$missing"
}

now_ms() { echo $(($(date +%s%N) / 1000000)); }

# --- the program's windows -----------------------------------------------------------------------------------------
click() { xdotool mousemove --sync --window "$1" "$2" "$3" click 1; } # click <id> <x> <y>, window-relative

shown() { xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; } # shown <id>: mapped and viewable

find_window() { # find_window <title regex> <seconds>: prints the id of the shown window whose title matches
    local deadline id
    deadline=$(($(now_ms) + $2 * 1000))
    while (($(now_ms) < deadline)); do
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1) && [[ -n $id ]] && echo "$id" && return 0
        sleep 0.1
    done
    return 1
}

protocols() { xprop -id "$1" WM_PROTOCOLS | sed 's/^[^:]*: *//'; } # protocols <id>: what the window offers its manager

# offers_no_ping <id>: the window does not offer the window manager's ping, which a program held by a sound cannot
# answer
offers_no_ping() { [[ $(protocols "$1") != *_NET_WM_PING* ]]; }

wait_gone() { # wait_gone <id> <seconds>: true once the window is destroyed or unmapped
    local deadline
    deadline=$(($(now_ms) + $2 * 1000))
    while (($(now_ms) < deadline)); do
        shown "$1" || return 0
        sleep 0.1
    done
    return 1
}

wait_exit() { # wait_exit <pid> <seconds>: sets EXIT_STATUS, or fails if still running (not in a subshell: waits)
    local deadline
    deadline=$(($(now_ms) + $2 * 1000))
    while kill -0 "$1" 2>/dev/null; do
        (($(now_ms) < deadline)) || return 1
        sleep 0.05
    done
    EXIT_STATUS=0
    wait "$1" || EXIT_STATUS=$?
}
