#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-2.0-or-later
"""Prints what the Python tools say for a table of cases of the runtime rules they restate, one line per answer:

    <rule>\t<case>\t<answer>

The rule names the Python that answers (forms.has_border, formwriter.px, sunkenedge.border_rects, ...); the case and
the answer are words separated by blanks. RuntimeRulesTest.cpp holds every answer to what the runtime does.

Two rules come with a design of their own, which the test builds from the cases: forms.Element.size (an element that
may hold a picture, with its fields as Key=Value, answered by its width and height in pixels) and
gamewindow.GameWindow.in_front (a group of overlapping elements, one case each in the design's order: name, kind and
place in pixels, answered by the names of the elements in front of it).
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
# Elements that may hold a picture, each placed 100 x 80 pixels (1500 x 1200 twips) and, but for the last, given a
# picture of another size; fields as Key=Value, the place and the picture as WIDTHxHEIGHT.
SIZED = [
    ("Image", "Picture=63x86"), ("Image", "Picture=63x86", "BorderStyle=1"), ("Image", "Picture=63x86", "Stretch=True"),
    ("Image", "Picture=63x86", "Stretch=True", "BorderStyle=1"), ("PictureBox", "Picture=63x86"),
    ("PictureBox", "Picture=63x86", "BorderStyle=0"), ("PictureBox", "Picture=63x86", "AutoSize=True"),
    ("PictureBox", "Picture=63x86", "AutoSize=True", "BorderStyle=0"), ("CommandButton", "Picture=63x86"), ("Image",),
]
# Overlapping elements in the design's order, places in pixels: three bars across (ImagenA, BotonA, EtiquetaA, each
# overlapping the next) and three down (CajaA, CajaB, ImagenB, the same), so that each pair that meets has a part of
# its own; a hidden button and a shape over them all.
STACK = [
    ("Oculto", "CommandButton", (0, 0, 320, 140), {"Visible": "False"}),
    ("ImagenA", "Image", (0, 10, 300, 40), {}),
    ("CajaA", "PictureBox", (130, 0, 40, 130), {}),
    ("Forma", "Shape", (0, 0, 320, 140), {}),
    ("BotonA", "CommandButton", (0, 40, 300, 40), {}),
    ("ImagenB", "Image", (190, 0, 40, 130), {}),
    ("EtiquetaA", "Label", (0, 70, 300, 40), {}),
    ("CajaB", "PictureBox", (160, 0, 40, 130), {}),
]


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
    for kind, *given in SIZED:
        case = (kind, f"Place={twips(100)}x{twips(80)}", *given)
        fields = dict(word.split("=") for word in case[1:])
        fields["Place"] = f"0, 0, {fields['Place'].replace('x', ', ')}"
        if "Picture" in fields:
            fields["Picture"] = f"talla.bmp BMP {fields['Picture']}"
        say("forms.Element.size", case, forms.Element(kind, "E", fields).size)
    stack = {name: forms.Element(kind, name, {"Place": ", ".join(str(twips(v)) for v in place), **fields})
             for name, kind, place, fields in STACK}
    window = gamewindow.GameWindow(None, forms.Design("W", {}, "", {}, stack, {n.lower(): e for n, e in stack.items()}),
                                   None, None)  # a window of no session: in_front reads only the design
    for name, kind, place, fields in STACK:
        say("gamewindow.GameWindow.in_front", (name, kind, *place, *(f"{k}={v}" for k, v in fields.items())),
            [e.name for e in window.in_front(name)])
    return 0


if __name__ == "__main__":
    sys.exit(main())
