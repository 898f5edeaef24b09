#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Runs the real program on a private X server and checks what the user meets first: the welcome sound before the
# main window, the window's exact title, the colours of its menu bar, client area and drop-downs, the way in through
# the picture-button and category windows, that "Finalizar" ends the program, and that without a session bus it
# starts none. Needs Xvfb, xwininfo/xprop/xdpyinfo, xwd, xdotool and python3.
#
#   smoke.sh <path of the vostremi executable>   (the folder Sonido must lie beside it)
# shellcheck disable=SC2317 # helpers reached through check
set -euo pipefail

PROGRAM=$(realpath "${1:?usage: smoke.sh <vostremi executable>}")
HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

TITLE='Menú Vostremi - Aprender  en  Forma  Entretenida '
BAR_RGB=255,225,255    # the menu bar and every drop-down
CLIENT_RGB=255,241,255 # the main window's background
CLIENT_W=684 CLIENT_H=522
TOLERANCE=2

WORK=$(mktemp -d)
# shellcheck source=../support/xcheck.sh
source "$HERE/../support/xcheck.sh"

# --- X helpers -----------------------------------------------------------------------------------------------------
# shellcheck source=../support/xvfb.sh
source "$HERE/../support/xvfb.sh"

toplevels() { # ids of the mapped top-level windows
    local id
    for id in $(xwininfo -root -children | sed -n 's/^ *\(0x[0-9a-f]*\) .*/\1/p'); do
        shown "$id" && echo "$id"
    done
    return 0
}

title_bytes() { # the window's UTF-8 title as decimal bytes "77, 101, ..."
    xprop -id "$1" -notype -f _NET_WM_NAME 8c _NET_WM_NAME 2>/dev/null | sed -n 's/^_NET_WM_NAME = //p'
}

bytes_of() { printf '%s' "$1" | od -An -tu1 -v | xargs | sed 's/ /, /g'; }

wait_window() { # wait_window <title> <seconds>: prints the id of the mapped top-level window with exactly that title
    local want deadline id
    want=$(bytes_of "$1")
    deadline=$(($(now_ms) + $2 * 1000))
    while (($(now_ms) < deadline)); do
        for id in $(toplevels); do
            [[ $(title_bytes "$id") == "$want" ]] && echo "$id" && return 0
        done
        sleep 0.1
    done
    return 1
}

wait_new_window() { # wait_new_window "<ids before>" <seconds>: prints the id of a top-level window mapped since
    local deadline id
    deadline=$(($(now_ms) + $2 * 1000))
    while (($(now_ms) < deadline)); do
        for id in $(toplevels); do
            [[ " $1 " == *" $id "* ]] || { echo "$id" && return 0; }
        done
        sleep 0.1
    done
    return 1
}


grab() { # grab <id> <file>: the window's pixels once two dumps in a row agree (painting has settled)
    local i
    xwd -silent -id "$1" -out "$2"
    for i in {1..20}; do
        sleep 0.1
        xwd -silent -id "$1" -out "$2.next"
        cmp -s "$2" "$2.next" && return 0
        mv "$2.next" "$2"
    done
    return 0 # still changing: check what we have
}

pixel() { python3 "$HERE/xwd_pixel.py" "$1" pixel "$2,$3"; } # pixel <dump> <x> <y>: "R G B"

near() { # near "<R G B>" <R,G,B>: each channel within the tolerance
    local -a got want
    read -ra got <<<"$1"
    IFS=, read -ra want <<<"$2"
    local i
    for i in 0 1 2; do
        local d=$((got[i] - want[i]))
        ((d >= -TOLERANCE && d <= TOLERANCE)) || return 1
    done
}

check_pixel() { # check_pixel <description> <dump> <x> <y> <R,G,B>
    local rgb
    rgb=$(pixel "$2" "$3" "$4") || rgb='unreadable'
    if [[ $rgb =~ ^[0-9]+\ [0-9]+\ [0-9]+$ ]] && near "$rgb" "$5"; then pass "$1: ($3,$4) is ${rgb// /,}"; else fail "$1: ($3,$4) is ${rgb// /,}, want $5"; fi
}


# --- the run -------------------------------------------------------------------------------------------------------
needs Xvfb xdpyinfo xwininfo xprop xwd xdotool python3
[[ -x $PROGRAM ]] || give_up "program $PROGRAM is not an executable"
[[ -d $(dirname "$PROGRAM")/Sonido ]] || give_up "folder Sonido beside $PROGRAM"
welcome_ms=$(python3 -c 'import sys, wave; w = wave.open(sys.argv[1]); print(w.getnframes() * 1000 // w.getframerate())' \
    "$(dirname "$PROGRAM")/Sonido/VaritaMagica.wav" 2>/dev/null) || welcome_ms=''
start_xvfb || give_up "no free display among :90..:99 for Xvfb"
mkdir -m 700 "$WORK/run"
# No session bus: where there is none, libdbus runs dbus-launch to start one, whose daemon outlives the program. This
# stand-in, found on the PATH (where the machine has no dbus-launch of its own), records any call.
mkdir "$WORK/bin"
printf '#!/bin/sh\necho "$*" >>"%s/dbus-launch.log"\nexit 1\n' "$WORK" >"$WORK/bin/dbus-launch"
chmod +x "$WORK/bin/dbus-launch"

started=$(now_ms)
(cd "$WORK" && unset DBUS_SESSION_BUS_ADDRESS && PATH="$WORK/bin:$PATH" XDG_RUNTIME_DIR="$WORK/run" QT_QPA_PLATFORM=xcb \
    SDL_AUDIODRIVER=dummy exec "$PROGRAM" >"$WORK/app.log" 2>&1) &
APP_PID=$!

main=$(wait_window "$TITLE" 20) ||
    give_up "main window titled \"$TITLE\" within 20 s (mapped: $(for w in $(toplevels); do
        printf '%s ' "$(LC_ALL=C.UTF-8 xprop -id "$w" -notype _NET_WM_NAME 2>/dev/null | sed 's/^[^=]*= //')"; done))"
shown=$(($(now_ms) - started))
pass "main window titled \"$TITLE\" byte for byte, after $shown ms"
if [[ -n $welcome_ms ]]; then
    check "main window shown only after the welcome sound ($welcome_ms ms)" test "$shown" -ge "$welcome_ms"
fi

grab "$main" "$WORK/main.xwd"
read -r width height < <(python3 "$HERE/xwd_pixel.py" "$WORK/main.xwd" size)
bar=$((height - CLIENT_H))
((width == CLIENT_W && bar >= 10 && bar <= 40)) ||
    give_up "main window ${width}x$height is not a ${CLIENT_W}x$CLIENT_H client area below a menu bar"
pass "main window ${width}x$height: ${CLIENT_W}x$CLIENT_H client area below a $bar px menu bar"

# Captions are found against the bar's own background (its far right end), whatever its colour.
bar_back=$(pixel "$WORK/main.xwd" $((width - 3)) $((bar / 2)))
mapfile -t items < <(python3 "$HERE/xwd_pixel.py" "$WORK/main.xwd" ink 0 $((bar - 1)) "${bar_back// /,}")
((${#items[@]} == 3)) ||
    give_up "menu bar shows Vostremi, Ayuda and Finalizar: found ${#items[@]} captions at x = ${items[*]}"
read -r ayuda_x0 ayuda_x1 <<<"${items[1]}"
read -r fin_x0 fin_x1 <<<"${items[2]}"
pass "menu bar shows three captions (Ayuda at x $ayuda_x0-$ayuda_x1, Finalizar at x $fin_x0-$fin_x1)"

check_pixel "menu bar right of Finalizar" "$WORK/main.xwd" $(((fin_x1 + width) / 2)) $((bar / 2)) "$BAR_RGB"
check_pixel "client area, top left" "$WORK/main.xwd" 4 $((bar + 4)) "$CLIENT_RGB"
check_pixel "client area, bottom right" "$WORK/main.xwd" $((width - 5)) $((height - 5)) "$CLIENT_RGB"

# The Ayuda drop-down: its own window, in the bar's colour.
before=$(toplevels | xargs)
click "$main" $(((ayuda_x0 + ayuda_x1) / 2)) $((bar / 2))
if popup=$(wait_new_window "$before" 5); then
    pass "clicking Ayuda opens a drop-down"
    grab "$popup" "$WORK/popup.xwd"
    read -r pw ph < <(python3 "$HERE/xwd_pixel.py" "$WORK/popup.xwd" size)
    check_pixel "drop-down, top left" "$WORK/popup.xwd" 2 2 "$BAR_RGB"
    check_pixel "drop-down, bottom right" "$WORK/popup.xwd" $((pw - 3)) $((ph - 3)) "$BAR_RGB"
    share=$(python3 "$HERE/xwd_pixel.py" "$WORK/popup.xwd" share "$BAR_RGB" "$TOLERANCE") || share=0
    check "drop-down ${pw}x$ph: $share % of its pixels are $BAR_RGB (want at least 75 %)" test "$share" -ge 75
    xdotool key Escape
    check "Escape closes the drop-down" wait_gone "$popup" 3
else
    fail "clicking Ayuda opens a drop-down (no new window within 5 s)"
fi

# The way in by pictures: the start button opens the picture-button window, a picture button opens its category
# window, and "Salir" closes each. Places are the designs' twips / 15.
click "$main" 584 $((bar + 473))
if buttons=$(wait_window "Menú Vostremi" 10); then
    pass "¡¡COMENZAR!! opens the picture-button window"
    click "$buttons" 674 240
    if memorice=$(wait_window "Menú Memorice" 10); then
        pass "the Memorice picture button opens its category window"
        click "$memorice" 488 360
        check "Salir closes the category window" wait_gone "$memorice" 5
    else
        fail "the Memorice picture button opens \"Menú Memorice\" within 10 s"
    fi
    click "$buttons" 688 552
    check "Salir closes the picture-button window" wait_gone "$buttons" 5
else
    fail "¡¡COMENZAR!! opens \"Menú Vostremi\" within 10 s"
fi

# Finalizar plays its click and ends the program.
click "$main" $(((fin_x0 + fin_x1) / 2)) $((bar / 2))
if wait_exit "$APP_PID" 5; then
    APP_PID=''
    check "Finalizar ends the program with status 0 (got $EXIT_STATUS)" test "$EXIT_STATUS" -eq 0
else
    fail "Finalizar ends the program within 5 s"
fi
launches=$(wc -l <"$WORK/dbus-launch.log" 2>/dev/null) || launches=0
check "without a session bus the program started none (dbus-launch run $launches times)" test "$launches" -eq 0

finish
