#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-2.0-or-later
"""Checks the Sonido folder against the sound table, for tools/sounds/generate.sh (its build and --check).

    python3 tools/sounds/check_folder.py FOLDER RATE "LITTLE:MUCH ..." NAME...

The folder must hold exactly the table's files (NAME...) and CREDITS.md, each a plain PCM WAV of the delivered
format (mono, RATE Hz, 16-bit) with a 44-byte header whose chunk sizes agree with the file's length; and every much
sound MUCH (more=LITTLE in the table) must be no shorter than its little sound LITTLE and at least as loud, over the
whole sound and over its loudest 0.1 s (RMS). Only the standard library, no sox: CI runs it. Exit 1 on any fault,
each said on stderr.
"""

from __future__ import annotations

import array
import math
import os
import struct
import sys

HEADER = 44
WINDOW = 0.1  # seconds: the stretch of "the loudest 0.1 s"


class Faults:
    def __init__(self):
        self.any = False

    def say(self, text: str) -> None:
        self.any = True
        print(text, file=sys.stderr)


def check_files(out: str, rate: int, names: list[str], faults: Faults) -> None:
    """Every file of the table is there with the delivered header, and nothing else is."""
    fmt = b"fmt " + struct.pack("<IHHIIHH", 16, 1, 1, rate, rate * 2, 2, 16)
    for name in names:
        path = os.path.join(out, name)
        if not os.path.isfile(path):
            faults.say("missing   " + name)
            continue
        size = os.path.getsize(path)
        with open(path, "rb") as f:
            head = f.read(HEADER)
        want = b"RIFF" + struct.pack("<I", size - 8) + b"WAVE" + fmt + b"data" + struct.pack("<I", size - HEADER)
        if head != want:
            faults.say("bad WAV   %s (want a 44-byte header, PCM, mono, %d Hz, 16-bit)" % (name, rate))
    listed = set(names) | {"CREDITS.md"}
    for entry in sorted(os.listdir(out)):
        if entry not in listed:
            faults.say("extra     " + entry)


def measure(out: str, rate: int, name: str) -> tuple[float, float, float]:
    """Length in seconds, RMS over the whole sound and over its loudest WINDOW, both in dBFS."""
    with open(os.path.join(out, name), "rb") as f:
        f.seek(HEADER)
        x = array.array("h", f.read())
    if sys.byteorder != "little":
        x.byteswap()
    sq = [v * v for v in x]
    win = max(1, int(rate * WINDOW))
    run = best = sum(sq[:win])
    for k in range(win, len(sq)):
        run += sq[k] - sq[k - win]
        if run > best:
            best = run

    def db(energy: float, n: int) -> float:
        return 10 * math.log10(max(energy, 1) / max(n, 1) / 32768**2)

    return len(x) / rate, db(sum(sq), len(sq)), db(best, min(win, len(sq)))


def check_amounts(out: str, rate: int, pairs: list[list[str]], faults: Faults) -> None:
    """Every much sound is heard as more sound than its little sound; each pair is reported either way."""
    for little, much in pairs:
        (l_len, l_rms, l_peak), (m_len, m_rms, m_peak) = measure(out, rate, little), measure(out, rate, much)
        fine = m_len >= l_len and m_rms >= l_rms and m_peak >= l_peak
        if not fine:
            faults.any = True
        print("%s %s: %.2f s, RMS %.1f dBFS, loudest 0.1 s %.1f dBFS; %s: %.2f s, %.1f dBFS, %.1f dBFS"
              % ("amounts  " if fine else "TOO QUIET", much, m_len, m_rms, m_peak, little, l_len, l_rms, l_peak),
              file=sys.stderr if not fine else sys.stdout)


def main(argv: list[str]) -> int:
    out, rate, names = argv[0], int(argv[1]), argv[3:]
    pairs = [p.split(":", 1) for p in argv[2].split()]
    faults = Faults()
    check_files(out, rate, names, faults)
    if faults.any:
        return 1
    print("generate.sh: %s holds the %d files of the table, all %d Hz mono 16-bit PCM" % (out, len(names), rate))
    check_amounts(out, rate, pairs, faults)
    if faults.any:
        print("a much sound is not heard as more sound than its little sound", file=sys.stderr)
    return 1 if faults.any else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
