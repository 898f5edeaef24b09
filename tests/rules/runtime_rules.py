#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-2.0-or-later
"""Prints what the Python tools say for a table of cases of the runtime rules they restate, one line per answer:

    <rule>\t<case>\t<answer>

The rule names the Python that answers (forms.has_border, formwriter.px, sunkenedge.border_rects, ...); the case and
the answer are words separated by blanks. RuntimeRulesTest.cpp holds every answer to what the runtime does.
"""

from __future__ import annotations

import sys
from pathlib import Path

TOOLS = Path(__file__).resolve().parents[2] / "tools"
sys.path[:0] = [str(TOOLS / "designs"), str(TOOLS / "playthrough")]

import forms  # noqa: E402
import gamewindow  # noqa: E402
from formwriter import natural_size, px, twips  # noqa: E402
from visualgames.differences import DIFF_LEVELS, right_rect  # noqa: E402
from visualgames.sunkenedge import border_rects  # noqa: E402

# Every kind of element a design may hold.
KINDS = ["PictureBox", "Image", "Label", "CommandButton", "TextBox", "Timer", "Line", "Shape", "OptionButton", "Frame",
         "Menu"]
# Twips on either side of a pixel's rounding, whole pixels, and places of the designs.
TWIPS = [0, 7, 8, 15, 22, 23, 37, 38, -7, -8, -22, -23, 6420, 7275, 10000]
PIXELS = [0, 1, 2, 428, -3]
PICTURES = [(74, 77), (63, 86), (1, 1), (410, 227)]
# The right pictures of spot the difference, and small elements whose inner lines nearly meet.
EDGES = sorted({right_rect(level)[2:] for level in DIFF_LEVELS}) + [(4, 4), (5, 9), (17, 6)]
COLOURS = [0x00000000, 0x00FFFFFF, 0x00C0E0FF, 0x000080FF, 0x00123456]


def say(rule: str, case, answer) -> None:
    print(f"{rule}\t{' '.join(str(v) for v in case)}\t{' '.join(str(v) for v in answer)}")


def main() -> int:
    for kind in KINDS:
        for style in (None, 0, 1, 2):
            fields = {} if style is None else {"BorderStyle": str(style)}
            case = (kind,) if style is None else (kind, f"BorderStyle={style}")
            say("forms.has_border", case, (int(forms.Element(kind, "E", fields).has_border),))
        say("gamewindow.WINDOWED", (kind,), (int(kind in gamewindow.WINDOWED),))
        say("gamewindow.NOT_HIT", (kind,), (int(kind in gamewindow.NOT_HIT),))
    for t in TWIPS:
        say("formwriter.px", (t,), (px(t),))
    for p in PIXELS:
        say("formwriter.twips", (p,), (twips(p),))
    for w, h in PICTURES:
        for border in (False, True):
            say("formwriter.natural_size", (w, h, int(border)), natural_size(w, h, border=border))
    for w, h in EDGES:
        for colour, rect in border_rects(w, h):
            say("sunkenedge.border_rects", (w, h), (colour, *rect))
    for ole in COLOURS:
        say("forms.rgb", (f"{ole:08X}",), forms.rgb(ole))
    bare = forms.Design("W", {"ClientSize": "3000, 2000"}, "", {}, {}, {})
    say("forms.back_colour", ("none given",), (f"{bare.back_colour:08X}",))
    return 0


if __name__ == "__main__":
    sys.exit(main())
